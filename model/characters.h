#pragma once

#include <string_view>

namespace brevando {

constexpr bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// The text without the blanks (character 32) at both ends; other white space stays.
constexpr std::u16string_view TrimmedBlanks(std::u16string_view text) {
  const auto first = text.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

}  // namespace brevando
