/*
 * Writes a figure as text and builds the matching cell format, both from one table of decimals per
 * quantity. Non-finite values are answered first, values outside the ordinary range go to powers
 * of ten, and the rest are rounded in fixed notation. The cell format repeats these tests and
 * counts the decimals of the text shown, so the two have to change together.
 */
#include "quantity_text.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace brevando {
namespace {

struct Decimals {
  int least;
  int most;
};

Decimals DecimalsOf(Quantity quantity) {
  switch (quantity) {
    case Quantity::Area:
    case Quantity::HeatFlux:
      return {2, 2};
    case Quantity::Thickness:
      return {2, 4};
    case Quantity::Resistance:
    case Quantity::Transmittance:
      return {3, 3};
    case Quantity::Temperature:
    case Quantity::Share:
      break;
  }
  return {1, 1};
}

// Zero is ordinary, 0.0001 is in and 1000000 is out. NaN fails both comparisons and so is not
// ordinary.
bool Ordinary(double value) {
  const double magnitude = std::fabs(value);
  return value == 0 || (magnitude >= 1e-4 && magnitude < 1e6);
}

std::string Fixed(double value, int decimals) {
  char digits[64];
  const auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  return error == std::errc() ? std::string(digits, end) : std::string();
}

bool ShowsZero(std::string_view text) {
  return text.find_first_not_of("-0.") == std::string_view::npos;
}

// Rounded to the most decimals, then the zeros beyond the least dropped.
std::string FixedText(Quantity quantity, double value) {
  const Decimals decimals = DecimalsOf(quantity);
  std::string text = Fixed(value, decimals.most);
  // A small temperature difference is not shown as none.
  if (quantity == Quantity::Temperature && value != 0 && ShowsZero(text)) {
    text = Fixed(value, 2);
  }
  // A thickness of 0.3 gives "0.3000" and is cut to "0.30"; 0.025 gives "0.0250" and is cut to
  // "0.025". The other quantities have equal limits, so nothing is cut.
  std::size_t keep = text.size() - static_cast<std::size_t>(decimals.most - decimals.least);
  while (text.size() > keep && text.back() == '0') text.pop_back();
  if (ShowsZero(text) && text.front() == '-') text.erase(0, 1);
  return text;
}

// Each character is one UTF-16 unit, so a digit's value is its index.
constexpr std::u16string_view Superscripts = u"⁰¹²³⁴⁵⁶⁷⁸⁹";

// "3.68·10²⁴": three significant digits, the zeros at their end dropped.
std::u16string PowerOfTenText(double value) {
  char digits[64];
  const auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, 2);
  if (error != std::errc()) return u"?";
  const std::string_view text(digits, static_cast<std::size_t>(end - digits));
  const std::size_t e = text.find('e');
  std::string_view mantissa = text.substr(0, e);
  while (mantissa.ends_with('0')) mantissa.remove_suffix(1);
  if (mantissa.ends_with('.')) mantissa.remove_suffix(1);
  std::u16string shown(mantissa.begin(), mantissa.end());
  shown += u"·10";
  int exponent = 0;
  // from_chars takes a minus but not a plus, so a "+" is stepped over. Reading "-05" as a number
  // also drops the padding zero: 0.00005 ends as "5·10⁻⁵".
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  exponent);
  if (exponent < 0) shown += u'⁻';
  for (const char digit : std::to_string(std::abs(exponent))) {
    shown += Superscripts[static_cast<std::size_t>(digit - '0')];
  }
  return shown;
}

}  // namespace

std::u16string QuantityText(Quantity quantity, double value) {
  // NaN and infinity have to leave here, since their to_chars text has no exponent for
  // PowerOfTenText to find.
  if (std::isnan(value)) return u"—";
  if (std::isinf(value)) return value > 0 ? u"∞" : u"-∞";
  if (!Ordinary(value)) return PowerOfTenText(value);
  const std::string text = FixedText(quantity, value);
  return std::u16string(text.begin(), text.end());
}

std::string QuantityCellFormat(Quantity quantity, double value) {
  if (!std::isfinite(value) || !Ordinary(value)) return "0.00E+00";
  const Decimals decimals = DecimalsOf(quantity);
  const std::string text = FixedText(quantity, value);
  const std::size_t point = text.find('.');
  const int shown = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  // More decimals in the text win over the quantity's least: a temperature of 0.04 gives "0.00", a
  // thickness of 0.025 gives "0.000#".
  const int least = std::max(decimals.least, shown);
  std::string format = "0.";
  format.append(static_cast<std::size_t>(least), '0');
  if (decimals.most > least) format.append(static_cast<std::size_t>(decimals.most - least), '#');
  return format;
}

}  // namespace brevando
