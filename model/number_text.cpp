#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "characters.h"

namespace brevando {
namespace {

// Blanks, tabs and line feeds do not count wherever they stand.
constexpr bool IsDropped(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n';
}

int HexDigitValue(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// Up to eight hexadecimal digits; a ninth and later ones are not read. Four digits or fewer are a
// 16-bit two's-complement number, five to eight a 32-bit one.
double HexValue(std::u16string_view digits) {
  std::uint32_t value = 0;
  int count = 0;
  for (char16_t c : digits) {
    if (IsDropped(c)) continue;
    const int digit = HexDigitValue(c);
    if (digit < 0 || count == 8) break;
    value = value * 16 + static_cast<std::uint32_t>(digit);
    ++count;
  }
  if (count <= 4) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  return static_cast<std::int32_t>(value);
}

// The character as std::from_chars spells it within a decimal number, or 0 for one that cannot
// stand in a number: "D" and "d" mark the exponent as "e" does.
constexpr char DecimalCharacter(char16_t c) {
  if (IsDigit(c) || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E') {
    return static_cast<char>(c);
  }
  if (c == u'D' || c == u'd') return 'e';
  return 0;
}

// Hands each character that can stand in a decimal number to keep, from the start of text and in
// from_chars's spelling, until one cannot or keep returns false; returns false in that case.
template <typename Keep>
bool NarrowDecimal(std::u16string_view text, Keep keep) {
  for (char16_t c : text) {
    if (IsDropped(c)) continue;
    const char narrow = DecimalCharacter(c);
    if (narrow == 0) return true;
    if (!keep(narrow)) return false;
  }
  return true;
}

// A prefix that from_chars refuses as out of range rounds to zero or to infinity: infinity when
// its first digit other than 0 stands above the units.
double OutOfRange(std::string_view prefix, bool negative) {
  std::size_t i = 0;
  long long integer_digits = 0, first_nonzero = -1, mantissa_digits = 0;
  auto take_digits = [&](bool integer) {
    for (; i < prefix.size() && prefix[i] >= '0' && prefix[i] <= '9'; ++i, ++mantissa_digits) {
      if (prefix[i] != '0' && first_nonzero < 0) first_nonzero = mantissa_digits;
      if (integer) ++integer_digits;
    }
  };
  take_digits(true);
  if (i < prefix.size() && prefix[i] == '.') {
    ++i;
    take_digits(false);
  }
  long long exponent = 0;
  if (i < prefix.size() && (prefix[i] == 'e' || prefix[i] == 'E')) {
    ++i;
    const bool exponent_negative = i < prefix.size() && prefix[i] == '-';
    if (i < prefix.size() && (prefix[i] == '+' || prefix[i] == '-')) ++i;
    for (; i < prefix.size(); ++i) {
      // Saturates far beyond any exponent a double can take.
      exponent = std::min<long long>(exponent * 10 + (prefix[i] - '0'), 1'000'000'000'000LL);
    }
    if (exponent_negative) exponent = -exponent;
  }
  const bool huge = first_nonzero >= 0 && integer_digits - 1 - first_nonzero + exponent > 0;
  const double magnitude = huge ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -magnitude : magnitude;
}

// The longest decimal prefix of text, which holds only characters from_chars may read.
double DecimalValue(std::string_view text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes no "+"; one sign at most.
  if (begin != end && *begin == '+') {
    ++begin;
    if (begin != end && (*begin == '+' || *begin == '-')) return 0.0;
  }
  const bool negative = begin != end && *begin == '-';
  double value = 0.0;
  const auto [read_to, error] = std::from_chars(begin, end, value);
  if (error == std::errc::result_out_of_range) {
    const char* digits = negative ? begin + 1 : begin;
    return OutOfRange(std::string_view(digits, static_cast<std::size_t>(read_to - digits)),
                      negative);
  }
  return error == std::errc{} ? value : 0.0;
}

// The powers of ten that a double holds exactly.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxExactPower = 22;
constexpr int MaxExactDigits = 15;

// Reads the common decimal numbers directly, as from_chars would: with at most 15 significant
// digits and a power of ten of at most 22 either way, the digits and the power are both exact
// doubles, so one multiplication or division rounds the value correctly. Returns false, having
// read nothing, for every other number. text starts at its first character that counts.
bool ReadShortDecimal(std::u16string_view text, double& value) {
  const char16_t* at = text.data();
  const char16_t* const end = at + text.size();
  bool negative = false;
  if (at != end && (*at == u'+' || *at == u'-')) negative = *at++ == u'-';

  std::uint64_t mantissa = 0;
  int digits = 0, significant = 0, power = 0;
  bool point = false;
  for (; at != end; ++at) {
    const char16_t c = *at;
    if (IsDigit(c)) {
      ++digits;
      if (mantissa != 0 || c != u'0') {
        if (++significant > MaxExactDigits) return false;
      }
      mantissa = mantissa * 10 + (c - u'0');
      if (point) --power;
    } else if (c == u'.' && !point) {
      point = true;
    } else if (!IsDropped(c)) {
      break;
    }
  }
  if (digits == 0) {
    value = 0.0;
    return true;
  }

  if (at != end && (*at == u'E' || *at == u'e' || *at == u'D' || *at == u'd')) {
    bool exponent_negative = false, exponent_digits = false;
    int exponent = 0;
    for (++at; at != end && IsDropped(*at);) ++at;
    if (at != end && (*at == u'+' || *at == u'-')) exponent_negative = *at++ == u'-';
    for (; at != end; ++at) {
      if (IsDigit(*at)) {
        exponent_digits = true;
        exponent = std::min(exponent * 10 + (*at - u'0'), 10'000);
      } else if (!IsDropped(*at)) {
        break;
      }
    }
    // A marker without digits behind it is not part of the number.
    if (exponent_digits) power += exponent_negative ? -exponent : exponent;
  }

  if (mantissa == 0) {
    value = negative ? -0.0 : 0.0;
    return true;
  }
  if (power < -MaxExactPower || power > MaxExactPower) return false;
  const auto exact = static_cast<double>(mantissa);
  const double magnitude =
      power >= 0 ? exact * ExactPowersOfTen[power] : exact / ExactPowersOfTen[-power];
  value = negative ? -magnitude : magnitude;
  return true;
}

// A decimal number of more characters than this is read from a copy on the heap.
constexpr std::size_t StackRoom = 64;

double ParseDecimal(std::u16string_view text) {
  char narrow[StackRoom];
  std::size_t size = 0;
  const bool fits = NarrowDecimal(text, [&](char c) {
    if (size == StackRoom) return false;
    narrow[size++] = c;
    return true;
  });
  if (fits) return DecimalValue(std::string_view(narrow, size));
  std::string long_number;
  NarrowDecimal(text, [&](char c) {
    long_number.push_back(c);
    return true;
  });
  return DecimalValue(long_number);
}

// Room for the longest text of the functions below: "-1.23456789012346E-308" and a "0".
class ShortText {
 public:
  void Put(char16_t c) { chars_[size_++] = c; }
  void Put(const char* ascii, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Put(static_cast<char16_t>(ascii[i]));
  }
  std::u16string_view View() const { return {chars_, size_}; }

 private:
  char16_t chars_[32];
  std::size_t size_ = 0;
};

// The digits of a magnitude that is finite and above zero, rounded to 15 significant digits.
void PutDigits(double magnitude, ShortText& text) {
  // "d.dddddddddddddde+XX": the first digit, the point, 14 digits, the exponent from index 16.
  char scientific[32];
  const char* end = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                                  std::chars_format::scientific, 14)
                        .ptr;
  // The first digit over the point: the 15 digits stand together from index 1.
  scientific[1] = scientific[0];
  const char* const digits = scientific + 1;
  std::size_t count = 15;
  while (count > 1 && digits[count - 1] == '0') --count;
  int exponent = 0;
  for (const char* c = scientific + 18; c < end; ++c) exponent = exponent * 10 + (*c - '0');
  const bool exponent_negative = scientific[17] == '-';
  if (exponent_negative) exponent = -exponent;

  if (exponent > -5 && exponent < 15) {
    if (exponent < 0) {
      text.Put(u'.');
      for (int i = -1; i > exponent; --i) text.Put(u'0');
      text.Put(digits, count);
      return;
    }
    const auto integer_count = static_cast<std::size_t>(exponent) + 1;
    if (count <= integer_count) {
      text.Put(digits, count);
      for (std::size_t i = count; i < integer_count; ++i) text.Put(u'0');
      return;
    }
    text.Put(digits, integer_count);
    text.Put(u'.');
    text.Put(digits + integer_count, count - integer_count);
    return;
  }
  text.Put(digits[0]);
  if (count > 1) {
    text.Put(u'.');
    text.Put(digits + 1, count - 1);
  }
  text.Put(u'E');
  text.Put(exponent_negative ? u'-' : u'+');
  // to_chars writes two exponent digits at least, as many as the text shows.
  text.Put(scientific + 18, static_cast<std::size_t>(end - (scientific + 18)));
}

// NumberText of a magnitude, zero or above, without its sign position.
void PutMagnitude(double magnitude, ShortText& text) {
  if (magnitude == 0) {
    text.Put(u'0');
  } else if (std::isinf(magnitude)) {
    text.Put("Inf", 3);
  } else {
    PutDigits(magnitude, text);
  }
}

ShortText NumberChars(double value) {
  ShortText text;
  // Not reached from the window, whose handlers show only finite values.
  if (std::isnan(value)) {
    text.Put(" NaN", 4);
    return text;
  }
  text.Put(value < 0 ? u'-' : u' ');
  PutMagnitude(std::fabs(value), text);
  return text;
}

ShortText LeadingZeroChars(double value) {
  // A negative value keeps its sign in front, so that the text reads back as the value shown.
  ShortText text;
  if (std::isnan(value)) {
    text.Put("NaN", 3);
    return text;
  }
  if (value < 0) text.Put(u'-');
  const double magnitude = std::fabs(value);
  if (magnitude < 1) text.Put(u'0');
  PutMagnitude(magnitude, text);
  return text;
}

}  // namespace

double ParseNumber(std::u16string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsDropped(text[first])) ++first;
  if (first < text.size() && text[first] == u'&') {
    std::size_t next = first + 1;
    while (next < text.size() && IsDropped(text[next])) ++next;
    if (next < text.size() && (text[next] == u'H' || text[next] == u'h')) {
      return HexValue(text.substr(next + 1));
    }
    return 0.0;
  }
  double value = 0.0;
  if (ReadShortDecimal(text.substr(first), value)) return value;
  return ParseDecimal(text.substr(first));
}

std::u16string NumberText(double value) {
  return std::u16string(NumberChars(value).View());
}

std::u16string TrimmedNumberText(double value) {
  return std::u16string(TrimmedBlanks(NumberChars(value).View()));
}

std::u16string LeadingZeroText(double value) {
  return std::u16string(LeadingZeroChars(value).View());
}

void AppendNumberText(std::u16string& text, double value) {
  text += NumberChars(value).View();
}

void AppendLeadingZeroText(std::u16string& text, double value) {
  text += LeadingZeroChars(value).View();
}

std::u16string IntegerText(std::int16_t value) {
  char digits[8];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::u16string(digits, end);
}

}  // namespace brevando
