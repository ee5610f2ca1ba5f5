// NumberText and LeadingZeroText on any double bit pattern. For a finite value
// the text is rebuilt from the C library's "%.14e" (the value rounded to 15 significant digits)
// by the display rules, and must read back through ParseNumber as that rounded value.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_text.h"
#include "number_text.h"

namespace {

using brevando::fuzzing::Fail;

struct Rounded {
  double value;        // the C library's reading of the rounded digits
  std::string digits;  // 1 to 15 significant digits, no trailing zero
  int exponent;        // of the first digit
};

Rounded RoundTo15Digits(double magnitude) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);  // d.ddddddddddddddde[+-]XX
  Rounded r{std::strtod(buffer, nullptr), std::string(1, buffer[0]) + std::string(buffer + 2, 14),
            std::atoi(std::strchr(buffer, 'e') + 1)};
  while (r.digits.size() > 1 && r.digits.back() == '0') r.digits.pop_back();
  return r;
}

// The display rules: positional for an exponent from -4 to 14, else d.dddE+XX with at least two
// exponent digits; a blank or "-" in front.
std::u16string ExpectedNumberText(double value) {
  if (value == 0) return u" 0";
  const Rounded r = RoundTo15Digits(std::fabs(value));
  std::string body;
  if (r.exponent > -5 && r.exponent < 15) {
    if (r.exponent < 0) {
      body = "." + std::string(static_cast<std::size_t>(-r.exponent - 1), '0') + r.digits;
    } else {
      std::string all = r.digits;
      const auto integer_digits = static_cast<std::size_t>(r.exponent + 1);
      if (all.size() < integer_digits) all.append(integer_digits - all.size(), '0');
      body = all.substr(0, integer_digits);
      if (all.size() > integer_digits) body += "." + all.substr(integer_digits);
    }
  } else {
    char power[8];
    std::snprintf(power, sizeof power, "%c%02d", r.exponent < 0 ? '-' : '+', std::abs(r.exponent));
    body =
        r.digits.substr(0, 1) + (r.digits.size() > 1 ? "." + r.digits.substr(1) : "") + "E" + power;
  }
  std::u16string text(1, value < 0 ? u'-' : u' ');
  text.append(body.begin(), body.end());
  return text;
}

// Zero reads back as zero of either sign; any other value to the bit.
bool ReadsBackAs(const std::u16string& text, double expected) {
  const double read = brevando::ParseNumber(text);
  if (expected == 0) return read == 0;
  return std::bit_cast<std::uint64_t>(read) == std::bit_cast<std::uint64_t>(expected);
}

void CheckFinite(double value) {
  const std::u16string shown = brevando::NumberText(value);
  if (shown != ExpectedNumberText(value)) Fail("NumberText breaks the display rules", shown);
  const double rounded = value < 0 ? -RoundTo15Digits(-value).value : RoundTo15Digits(value).value;
  if (!ReadsBackAs(shown, rounded)) Fail("NumberText does not read back", shown);

  // The sign first, then a "0" before the digits of a magnitude below 1.
  const std::u16string leading = brevando::LeadingZeroText(value);
  const double magnitude = std::fabs(value);
  std::u16string expected = value < 0 ? u"-" : u"";
  if (magnitude < 1) expected += u"0";
  expected += brevando::NumberText(magnitude).substr(1);
  if (leading != expected) Fail("LeadingZeroText has the wrong shape", leading);
  if (!ReadsBackAs(leading, rounded)) Fail("LeadingZeroText does not read back", leading);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
  const double value = std::bit_cast<double>(bits);
  if (std::isfinite(value)) {
    CheckFinite(value);
  } else {
    // Only reached by a caller that lets a non-finite value through: a fixed text, no crash.
    const std::u16string shown = brevando::NumberText(value);
    if (shown != u" NaN" && shown != u" Inf" && shown != u"-Inf") {
      Fail("NumberText of a non-finite value", shown);
    }
    brevando::LeadingZeroText(value);
  }
  return 0;
}
