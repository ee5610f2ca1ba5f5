/*
 * Checks the two directions between numbers and text. ParseNumber reads the number at the start of
 * a text and gives 0 where there is none. NumberText writes a value rounded to 15 digits behind a
 * place for the sign, and LeadingZeroText, TrimmedNumberText and IntegerText are its variants for
 * display. Tables of cases pin the borders of each function, and the last test joins both
 * directions on random values and compares the result with an independent rounding.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

#include "number_oracle.h"
#include "row_names.h"
#include "utf8.h"

namespace brevando {
namespace {

using testing::RowName;
using testing::Utf8;

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct ParseCase {
  const char* name;
  std::u16string_view text;
  // Compared bit by bit, so the sign of a zero matters here.
  double expected;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheNumberAtTheStart) {
  const ParseCase& c = GetParam();
  const double value = ParseNumber(c.text);
  // With == a result of 0.0 would pass for -0.0, which is what -1E-400 has to give.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(c.expected))
      << Utf8(c.text) << " read as " << value;
}

// Blanks, tabs and line feeds are skipped even between digits, so "1 5" is 15, while a carriage
// return or a comma ends the number. D marks an exponent as E does. Hexadecimal values that fit 16
// bits are signed, so &HFFFF is -1 but &H10000 is 65536; of nine digits the first eight count.
// 9007199254740993 lies midway between two doubles and goes to the even one, yet a single 1 far
// behind the point tips it up, so no digit may be dropped while reading.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    ::testing::Values(
        ParseCase{"Empty", u"", 0.0}, ParseCase{"Integer", u"22", 22.0},
        ParseCase{"Negative", u"-12", -12.0}, ParseCase{"LeadingPoint", u".5", 0.5},
        ParseCase{"TrailingPoint", u"5.", 5.0}, ParseCase{"LonePoint", u".", 0.0},
        ParseCase{"LoneMinus", u"-", 0.0}, ParseCase{"LonePlus", u"+", 0.0},
        ParseCase{"PlusSign", u"+5", 5.0}, ParseCase{"ConductivityPiece", u" 0.022    ", 0.022},
        ParseCase{"BlanksAround", u" 5  ", 5.0}, ParseCase{"LossPiece", u" 1234 ", 1234.0},
        ParseCase{"NegativeLossPiece", u"-1234 ", -1234.0}, ParseCase{"BlankInside", u"1 5", 15.0},
        ParseCase{"TabAndLineFeed", u"\t1\n2", 12.0}, ParseCase{"CarriageReturnEnds", u"1\r2", 1.0},
        ParseCase{"Exponent", u" 1.5E+16 ", 1.5e16}, ParseCase{"LowerExponent", u"2e3", 2000.0},
        ParseCase{"DoubleExponent", u"2D-2", 0.02}, ParseCase{"LowerDoubleExponent", u"2d2", 200.0},
        ParseCase{"MarkerWithoutDigits", u"7E", 7.0},
        ParseCase{"MarkerAndSignWithoutDigits", u"7E+", 7.0}, ParseCase{"Comma", u"12,5", 12.0},
        ParseCase{"SecondPoint", u"12.5.3", 12.5}, ParseCase{"UnitBehind", u"1234 W", 1234.0},
        ParseCase{"Letters", u"W/m.K", 0.0}, ParseCase{"Infinity", u"inf", 0.0},
        ParseCase{"NotANumber", u"nan", 0.0}, ParseCase{"HexPrefixWord", u"0x10", 0.0},
        ParseCase{"Hex", u"&H3A", 58.0}, ParseCase{"LowerHex", u"&hff", 255.0},
        ParseCase{"HexWithoutDigits", u"&H", 0.0},
        ParseCase{"HexWithBlanksInside", u" & h 3 A", 58.0},
        ParseCase{"AmpersandAlone", u"&3", 0.0}, ParseCase{"HexStopsAtNonDigit", u"&H1G", 1.0},
        ParseCase{"Hex16BitNegative", u"&HFFFF", -1.0},
        ParseCase{"Hex16BitMinimum", u"&H8000", -32768.0},
        ParseCase{"Hex32Bit", u"&H10000", 65536.0},
        ParseCase{"Hex32BitNegative", u"&HFFFFFFFF", -1.0},
        // Digits after the eighth are not read.
        ParseCase{"HexNineDigits", u"&H123456789", 305419896.0},
        ParseCase{"ManyDigits", u"0.1000000000000000055511151231257827021181583404541015625", 0.1},
        ParseCase{"HalfwayRoundsToEven", u"9007199254740993", 9007199254740992.0},
        ParseCase{"AboveHalfwayRoundsUp", u"9007199254740993.0000000000000000001",
                  9007199254740994.0},
        ParseCase{
            "LongerThanAnyStackBuffer",
            u"0.10000000000000000555111512312578270211815834045410156250000000000000000000001",
            0.1},
        ParseCase{"Overflow", u"1E400", Infinity}, ParseCase{"DoubleOverflow", u"1D400", Infinity},
        ParseCase{"NegativeOverflow", u"-1E400", -Infinity},
        ParseCase{"OverflowByRounding", u"1.7976931348623159E308", Infinity},
        ParseCase{"Largest", u"1.7976931348623157E308", std::numeric_limits<double>::max()},
        ParseCase{"HugeExponent", u"1E99999999999999999999999", Infinity},
        ParseCase{"Underflow", u"1E-400", 0.0}, ParseCase{"NegativeUnderflow", u"-1E-400", -0.0},
        ParseCase{"HugeNegativeExponent", u"1E-99999999999999999999999", 0.0},
        ParseCase{"ZeroWithHugeExponent", u"0E99999", 0.0},
        ParseCase{"Subnormal", u"1E-310", 1e-310},
        ParseCase{"BelowHalfTheSmallest", u"2.4703282292062327E-324", 0.0},
        ParseCase{"AboveHalfTheSmallest", u"2.4703282292062328E-324",
                  std::numeric_limits<double>::denorm_min()}),
    RowName);

// Used by both the NumberText and the LeadingZeroText suites.
struct TextCase {
  const char* name;
  double value;
  const char* expected;
};

class NumberTextTest : public ::testing::TestWithParam<TextCase> {};

// The first character is a blank or a minus, so texts of either sign line up.
TEST_P(NumberTextTest, RoundsTo15DigitsBehindASignPosition) {
  EXPECT_EQ(Utf8(NumberText(GetParam().value)), GetParam().expected);
}

// No zero stands before the point: 0.25 is .25. Values from 0.0001 up to 15 whole digits are
// written out, others with an exponent of at least two digits. The rounding comes before this
// choice, so 999999999999999.9 becomes 1E+15 and 0.000099999999999999999 becomes .0001. Rounding
// also hides the error in 0.1 + 0.2, which shows as .3. A negative zero shows no minus.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(
        TextCase{"Zero", 0.0, " 0"}, TextCase{"NegativeZero", -0.0, " 0"},
        TextCase{"Seven", 7.0, " 7"}, TextCase{"Quarter", 0.25, " .25"},
        TextCase{"Thousands", 1234.0, " 1234"}, TextCase{"NegativeThousands", -1234.0, "-1234"},
        TextCase{"OneAndAHalf", 1.5, " 1.5"}, TextCase{"NegativeHalf", -0.5, "-.5"},
        TextCase{"NegativeTwoAndAHalf", -2.5, "-2.5"},
        TextCase{"SumAbsorbsRepresentationError", 0.1 + 0.2, " .3"},
        TextCase{"OneThird", 1.0 / 3, " .333333333333333"},
        TextCase{"TwoThirds", 2.0 / 3, " .666666666666667"},
        TextCase{"SmallestPositional", 0.0001, " .0001"},
        TextCase{"LargestPositional", 123456789012345.0, " 123456789012345"},
        TextCase{"SmallScientific", 1e-5, " 1E-05"}, TextCase{"LargeScientific", 1e15, " 1E+15"},
        TextCase{"SixteenDigits", 1234567890123456.0, " 1.23456789012346E+15"},
        TextCase{"RoundsUpToNextPower", 999999999999999.9, " 1E+15"},
        TextCase{"RoundsUpIntoPositional", 0.000099999999999999999, " .0001"},
        TextCase{"ThreeDigitExponent", 1e300, " 1E+300"},
        TextCase{"NegativeScientific", -1.5e-300, "-1.5E-300"},
        TextCase{"Smallest", std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324"},
        TextCase{"Largest", std::numeric_limits<double>::max(), " 1.79769313486232E+308"},
        TextCase{"Infinity", Infinity, " Inf"}, TextCase{"NegativeInfinity", -Infinity, "-Inf"},
        TextCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), " NaN"},
        TextCase{"LayerCount", 200.0, " 200"}, TextCase{"Loss", 102.0, " 102"},
        TextCase{"NegativeLoss", -221.0, "-221"}),
    RowName);

class LeadingZeroTextTest : public ::testing::TestWithParam<TextCase> {};

// The zero goes in front of whatever NumberText gives for a magnitude below one. That text is
// already 0 for zero itself, hence 00, and 1E-05 for a small value, hence 01E-05.
TEST_P(LeadingZeroTextTest, PutsAZeroBeforeAMagnitudeBelowOne) {
  EXPECT_EQ(Utf8(LeadingZeroText(GetParam().value)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LeadingZeroTextTest,
    ::testing::Values(TextCase{"Quarter", 0.25, "0.25"}, TextCase{"FiveHundredths", 0.05, "0.05"},
                      TextCase{"AlmostOne", 0.999, "0.999"}, TextCase{"One", 1.0, "1"},
                      TextCase{"TwoAndAHalf", 2.5, "2.5"}, TextCase{"Twelve", 12.0, "12"},
                      TextCase{"Zero", 0.0, "00"}, TextCase{"NegativeZero", -0.0, "00"},
                      TextCase{"Small", 1e-5, "01E-05"},
                      // The sign stands first, so that the text reads back as the value shown.
                      TextCase{"NegativeHalf", -0.5, "-0.5"}, TextCase{"NegativeThree", -3.0, "-3"},
                      TextCase{"NegativeOneAndAHalf", -1.5, "-1.5"},
                      TextCase{"NegativeSmall", -1e-5, "-01E-05"}),
    RowName);

// These values need far fewer than 15 digits, so nothing is lost and the comparison can be exact.
// A zero placed before the minus, as in 0-.5, would read back as 0.
TEST(LeadingZeroText, ReadsBackAsTheValueShown) {
  for (double value : {-0.5, -3.0, -1.5, -0.001, -12.75, 0.25, 0.0, 2.5}) {
    EXPECT_EQ(ParseNumber(LeadingZeroText(value)), value) << value;
  }
}

// Unlike LeadingZeroText it adds nothing: .25 stays without its zero, and a minus is kept.
TEST(TrimmedNumberText, DropsTheSignPositionOnly) {
  EXPECT_EQ(Utf8(TrimmedNumberText(0.25)), ".25");
  EXPECT_EQ(Utf8(TrimmedNumberText(1234)), "1234");
  EXPECT_EQ(Utf8(TrimmedNumberText(-0.5)), "-.5");
  EXPECT_EQ(Utf8(TrimmedNumberText(0)), "0");
}

// The last two cases are the ends of the 16-bit range.
TEST(IntegerText, HasNoSignPosition) {
  EXPECT_EQ(Utf8(IntegerText(22)), "22");
  EXPECT_EQ(Utf8(IntegerText(-12)), "-12");
  EXPECT_EQ(Utf8(IntegerText(0)), "0");
  EXPECT_EQ(Utf8(IntegerText(-32768)), "-32768");
  EXPECT_EQ(Utf8(IntegerText(32767)), "32767");
}

TEST(NumberTextRoundTrip, ReadsBackAsTheValueRoundedTo15Digits) {
  // The fixed seed gives the same samples in each run, so a failure can be repeated.
  std::mt19937_64 random(20261218);
  std::uniform_real_distribution<double> everyday(-1e6, 1e6);
  for (int i = 0; i < 200000; ++i) {
    // Every other sample is an arbitrary bit pattern, reaching subnormals and the extremes.
    double x = i % 2 == 0 ? everyday(random) : std::bit_cast<double>(random());
    // About one bit pattern in 2000 is an infinity or a NaN. Their texts, Inf and NaN, do not read
    // back as numbers.
    if (!std::isfinite(x)) continue;
    const std::u16string text = NumberText(x);
    // The expected value is x rounded to 15 digits, not x itself, since a double can need 17
    // digits to come back unchanged.
    ASSERT_EQ(ParseNumber(text), testing::RoundedTo15Digits(x)) << Utf8(text) << " from " << x;
  }
}

}  // namespace
}  // namespace brevando
