#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include "characters.h"

namespace brevando {
namespace {

int HexDigitValue(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

std::u16string WithoutBlanks(std::u16string_view text) {
  std::u16string kept;
  kept.reserve(text.size());
  for (char16_t c : text) {
    if (c != u' ' && c != u'\t' && c != u'\n') kept.push_back(c);
  }
  return kept;
}

// Up to eight hexadecimal digits; a ninth and later ones are not read. Four digits or fewer are a
// 16-bit two's-complement number, five to eight a 32-bit one.
double HexValue(std::u16string_view digits) {
  std::uint32_t value = 0;
  std::size_t count = 0;
  while (count < digits.size() && count < 8) {
    const int digit = HexDigitValue(digits[count]);
    if (digit < 0) break;
    value = value * 16 + static_cast<std::uint32_t>(digit);
    ++count;
  }
  if (count <= 4) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  return static_cast<std::int32_t>(value);
}

// The longest decimal prefix, rebuilt in the one form std::from_chars reads: no "+", "e" as the
// exponent marker, at least one digit on each side of the point.
struct DecimalPrefix {
  std::string text;
  bool negative = false;
  // Whether a digit other than 0 stands in the mantissa, and the power of ten of the first one:
  // tells overflow from underflow when from_chars refuses the value.
  bool nonzero = false;
  long long leading_power = 0;
};

std::string TakeDigits(std::u16string_view s, std::size_t& i) {
  std::string digits;
  while (i < s.size() && IsDigit(s[i])) digits.push_back(static_cast<char>(s[i++]));
  return digits;
}

bool ScanDecimal(std::u16string_view s, DecimalPrefix& prefix) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) prefix.negative = s[i++] == u'-';
  const std::string integer_digits = TakeDigits(s, i);
  std::string fraction_digits;
  if (i < s.size() && s[i] == u'.') fraction_digits = TakeDigits(s, ++i);
  if (integer_digits.empty() && fraction_digits.empty()) return false;

  std::string exponent_text;
  long long exponent = 0;
  if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
    std::size_t j = i + 1;
    const bool exponent_negative = j < s.size() && s[j] == u'-';
    if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) ++j;
    const std::string exponent_digits = TakeDigits(s, j);
    if (!exponent_digits.empty()) {
      exponent_text = (exponent_negative ? "e-" : "e") + exponent_digits;
      for (char c : exponent_digits) {
        // Saturates far beyond any exponent a double can take.
        exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000'000'000LL);
      }
      if (exponent_negative) exponent = -exponent;
    }
  }

  prefix.text = (prefix.negative ? "-" : "") + (integer_digits.empty() ? "0" : integer_digits) +
                "." + (fraction_digits.empty() ? "0" : fraction_digits) + exponent_text;
  const std::string mantissa = integer_digits + fraction_digits;
  const auto first = mantissa.find_first_not_of('0');
  if (first != std::string::npos) {
    prefix.nonzero = true;
    prefix.leading_power = static_cast<long long>(integer_digits.size()) - 1 -
                           static_cast<long long>(first) + exponent;
  }
  return true;
}

double DecimalValue(std::u16string_view s) {
  DecimalPrefix prefix;
  if (!ScanDecimal(s, prefix)) return 0.0;
  double value = 0.0;
  const char* begin = prefix.text.data();
  const char* end = begin + prefix.text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves value untouched here; it refuses only what rounds to zero or infinity.
    const double magnitude =
        prefix.nonzero && prefix.leading_power > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return prefix.negative ? -magnitude : magnitude;
  }
  if (ec != std::errc{} || ptr != end) return 0.0;
  return value;
}

// The magnitude rounded to 15 significant digits: the digits without trailing zeros, and the
// power of ten of the first one.
struct RoundedDigits {
  std::string digits;
  int exponent = 0;
};

RoundedDigits RoundTo15Digits(double magnitude) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
  const std::string text(buffer, result.ptr);  // "d.dddddddddddddde+XX"
  const auto e = text.find('e');
  RoundedDigits rounded;
  rounded.digits = text.substr(0, 1) + text.substr(2, e - 2);
  rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
  rounded.exponent = std::atoi(text.c_str() + e + 1);
  return rounded;
}

std::string Positional(const RoundedDigits& r) {
  if (r.exponent < 0)
    return "." + std::string(static_cast<std::size_t>(-r.exponent - 1), '0') + r.digits;
  const auto integer_count = static_cast<std::size_t>(r.exponent) + 1;
  if (r.digits.size() <= integer_count)
    return r.digits + std::string(integer_count - r.digits.size(), '0');
  return r.digits.substr(0, integer_count) + "." + r.digits.substr(integer_count);
}

std::string Scientific(const RoundedDigits& r) {
  std::string text = r.digits.substr(0, 1);
  if (r.digits.size() > 1) text += "." + r.digits.substr(1);
  std::string power = std::to_string(std::abs(r.exponent));
  if (power.size() < 2) power.insert(0, "0");
  return text + "E" + (r.exponent < 0 ? "-" : "+") + power;
}

std::u16string Widen(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace

double ParseNumber(std::u16string_view text) {
  const std::u16string s = WithoutBlanks(text);
  if (s.size() >= 2 && s[0] == u'&' && (s[1] == u'H' || s[1] == u'h')) {
    return HexValue(std::u16string_view(s).substr(2));
  }
  return DecimalValue(s);
}

std::u16string NumberText(double value) {
  if (value == 0) return u" 0";
  // Not reached from the window, whose handlers show only finite values.
  if (std::isnan(value)) return u" NaN";
  const char16_t* sign = value < 0 ? u"-" : u" ";
  if (std::isinf(value)) return sign + std::u16string(u"Inf");
  const RoundedDigits rounded = RoundTo15Digits(std::fabs(value));
  const bool positional = rounded.exponent > -5 && rounded.exponent < 15;
  return sign + Widen(positional ? Positional(rounded) : Scientific(rounded));
}

std::u16string TrimmedNumberText(double value) {
  return std::u16string(TrimmedBlanks(NumberText(value)));
}

std::u16string LeadingZeroText(double value) {
  // A negative value keeps its sign in front, so that the text reads back as the value shown.
  if (value < 0) return u"-" + LeadingZeroText(-value);
  if (value < 1) return u"0" + TrimmedNumberText(value);
  return TrimmedNumberText(value);
}

std::u16string IntegerText(std::int16_t value) {
  return Widen(std::to_string(value));
}

}  // namespace brevando
