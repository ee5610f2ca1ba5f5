#pragma once

// Numbers read from text and shown in text by the rules, written without the model's code: the
// reference the fuzz targets hold the model to.

#include <locale.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace brevando::testing {

inline bool IsDecimalDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

inline int HexDigitValue(char16_t c) {
  if (IsDecimalDigit(c)) return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Up to four digits: a 16-bit two's-complement number; five to eight: a 32-bit one. Digits after
// the eighth are not read.
inline double ExpectedHex(std::u16string_view digits) {
  std::int64_t value = 0;
  int count = 0;
  for (char16_t c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0 || count == 8) break;
    value = value * 16 + digit;
    ++count;
  }
  if (count <= 4) return static_cast<double>(value >= 0x8000 ? value - 0x10000 : value);
  return static_cast<double>(value >= 0x80000000 ? value - 0x100000000 : value);
}

// [+-] digits [. digits] [marker [+-] digits], with at least one mantissa digit, copied to ASCII
// with "e" as the marker; a marker without digits behind it is left out.
inline double ExpectedDecimal(std::u16string_view s) {
  std::string ascii;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ascii += static_cast<char>(s[i++]);
  std::size_t mantissa_digits = 0;
  while (i < s.size() && IsDecimalDigit(s[i])) {
    ascii += static_cast<char>(s[i++]);
    ++mantissa_digits;
  }
  if (i < s.size() && s[i] == u'.') {
    ascii += '.';
    ++i;
    while (i < s.size() && IsDecimalDigit(s[i])) {
      ascii += static_cast<char>(s[i++]);
      ++mantissa_digits;
    }
  }
  if (mantissa_digits == 0) return 0.0;
  if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exponent += static_cast<char>(s[j++]);
    const std::size_t first_digit = j;
    while (j < s.size() && IsDecimalDigit(s[j])) exponent += static_cast<char>(s[j++]);
    if (j > first_digit) ascii += exponent;
  }
  // In the C locale whatever locale the test's application set.
#ifdef _WIN32
  static const _locale_t c_locale = _create_locale(LC_ALL, "C");
  return _strtod_l(ascii.c_str(), nullptr, c_locale);
#else
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(ascii.c_str(), nullptr, c_locale);
#endif
}

// ParseNumber by the rules, for any text.
inline double ExpectedNumber(std::u16string_view text) {
  std::u16string s;
  for (char16_t c : text) {
    if (c != u' ' && c != u'\t' && c != u'\n') s.push_back(c);
  }
  if (s.size() >= 2 && s[0] == u'&' && (s[1] == u'H' || s[1] == u'h')) {
    return ExpectedHex(std::u16string_view(s).substr(2));
  }
  return ExpectedDecimal(s);
}

// The value rounded to 15 significant digits, as the number texts show it: printf and strtod
// round correctly in the C locale.
inline double RoundedTo15Digits(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  return std::strtod(buffer, nullptr);
}

}  // namespace brevando::testing
