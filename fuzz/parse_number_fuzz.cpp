// ParseNumber on any text, against a reader written from the rules: blanks, tabs and line feeds
// dropped; "&H" and up to eight hexadecimal digits; otherwise the longest decimal prefix, read by
// the C library in the "C" locale. Both results must agree to the bit.
#include <locale.h>
#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_text.h"
#include "number_text.h"

namespace {

bool IsDecimalDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

int HexDigitValue(char16_t c) {
  if (IsDecimalDigit(c)) return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Up to four digits: a 16-bit two's-complement number; five to eight: a 32-bit one. Digits after
// the eighth are not read.
double ExpectedHex(std::u16string_view digits) {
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
double ExpectedDecimal(std::u16string_view s) {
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
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(ascii.c_str(), nullptr, c_locale);
}

double Expected(std::u16string_view text) {
  std::u16string s;
  for (char16_t c : text) {
    if (c != u' ' && c != u'\t' && c != u'\n') s.push_back(c);
  }
  if (s.size() >= 2 && s[0] == u'&' && (s[1] == u'H' || s[1] == u'h')) {
    return ExpectedHex(std::u16string_view(s).substr(2));
  }
  return ExpectedDecimal(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = brevando::fuzzing::Text(data, size);
  const double value = brevando::ParseNumber(text);
  if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(Expected(text))) {
    brevando::fuzzing::Fail("ParseNumber differs from the rules", text);
  }
  return 0;
}
