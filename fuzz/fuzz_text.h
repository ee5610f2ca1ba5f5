#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brevando::fuzzing {

// Fuzz input as UTF-16 texts. Each byte is the character of that code, so that ASCII seeds and
// dictionaries read as written, except two: 0xFF takes the next two bytes as one code unit (high
// byte first), which reaches every character; and '|' ends one text and starts the next.
inline std::vector<std::u16string> Texts(const std::uint8_t* data, std::size_t size) {
  std::vector<std::u16string> texts(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '|') {
      texts.emplace_back();
    } else if (data[i] == 0xFF && i + 2 < size) {
      texts.back().push_back(static_cast<char16_t>(data[i + 1] << 8 | data[i + 2]));
      i += 2;
    } else {
      texts.back().push_back(data[i]);
    }
  }
  return texts;
}

// The text of the whole input, '|' included.
inline std::u16string Text(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFF && i + 2 < size) {
      text.push_back(static_cast<char16_t>(data[i + 1] << 8 | data[i + 2]));
      i += 2;
    } else {
      text.push_back(data[i]);
    }
  }
  return text;
}

// Stops the run with the message: libFuzzer keeps the input that led here.
[[noreturn]] void Fail(const char* what, const std::u16string& text);

}  // namespace brevando::fuzzing
