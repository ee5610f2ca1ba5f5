#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "fake_window.h"
#include "utf8.h"
#include "window_operations.h"

namespace brevando::testing {

// Exactly one warning box was shown, with this title and text, and once it was closed the focus
// went to focus (nowhere, for std::nullopt).
inline void ExpectWarning(const FakeWindow& window, std::string_view title, std::string_view text,
                          std::optional<TextBox> focus) {
  ASSERT_EQ(window.warnings.size(), 1u);
  EXPECT_EQ(Utf8(window.warnings[0].title), title);
  EXPECT_EQ(Utf8(window.warnings[0].text), text);
  EXPECT_EQ(window.focus, focus);
}

}  // namespace brevando::testing
