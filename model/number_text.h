#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brevando {

// Reads the number at the start of text, leniently and independently of the locale: blanks, tabs
// and line feeds are dropped wherever they stand, "&H" introduces a hexadecimal integer, and
// anything that is not a number reads as 0. Beyond the range of a double: +-infinity on overflow,
// the correctly rounded (possibly zero) value on underflow.
double ParseNumber(std::u16string_view text);

// The value rounded to 15 significant digits, with a blank or "-" in front: " .25", "-1234",
// " 1E-05", " 1.23456789012346E+15", " 0".
std::u16string NumberText(double value);

// NumberText without its leading blank, and with a "0" before the digits of a magnitude below 1:
// "0.25", "00", "-0.5".
std::u16string LeadingZeroText(double value);

// NumberText and LeadingZeroText put at the end of text, which needs no room of its own for them.
void AppendNumberText(std::u16string& text, double value);
void AppendLeadingZeroText(std::u16string& text, double value);

// The integer in decimal, "-" in front of a negative one, no blank.
std::u16string IntegerText(std::int16_t value);

}  // namespace brevando
