/*
 * Checks how a quantity and a value become the text on screen and the number format of a
 * spreadsheet cell. A table fixes exact results for chosen figures. A random sweep then reads
 * fixed texts back with ParseNumber and bounds the error by the decimals shown, and a last test
 * repeats one figure under a locale with a decimal comma. Texts pass through Utf8 before they are
 * compared, so expectations stand as plain strings.
 */
#include "quantity_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>

#include "number_text.h"
#include "row_names.h"
#include "utf8.h"

namespace brevando {
namespace {

using testing::RowName;
using testing::Utf8;

// The name becomes part of the test's own name through RowName, so it has to be unique in the
// table and made of letters, digits and underscores.
struct QuantityCase {
  const char* name;
  Quantity quantity;
  double value;
  const char* text;
  const char* cell_format;
};

class QuantityTextTest : public ::testing::TestWithParam<QuantityCase> {};

TEST_P(QuantityTextTest, ShowsTheFigureInItsForm) {
  const QuantityCase& c = GetParam();
  EXPECT_EQ(Utf8(QuantityText(c.quantity, c.value)), c.text);
  // The format depends on the value as well as the quantity: a temperature of 22.0 takes "0.0",
  // while 0.04 takes "0.00" so that it does not show as zero.
  EXPECT_EQ(QuantityCellFormat(c.quantity, c.value), c.cell_format);
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Rows sit at the edges where the form changes. An area of 545368 keeps two decimals but 1e6 goes
// over to a power of ten, and 9.996e7 rounds its mantissa up to 10, so the carry gives 1·10⁸.
INSTANTIATE_TEST_SUITE_P(
    Figures, QuantityTextTest,
    ::testing::Values(
        // Every digit of an area a building has: 3 significant digits once showed 1230.
        QuantityCase{"AreaOfALongWall", Quantity::Area, 50 * 24.69, "1234.50", "0.00"},
        QuantityCase{"LargeArea", Quantity::Area, 545368.0, "545368.00", "0.00"},
        QuantityCase{"AreaFromAMillion", Quantity::Area, 1e6, "1·10⁶", "0.00E+00"},
        QuantityCase{"AreaOfTheWorkedWall", Quantity::Area, 2.5 * 4, "10.00", "0.00"},
        QuantityCase{"ThicknessOfAQuarterMetre", Quantity::Thickness, 0.25, "0.25", "0.00##"},
        QuantityCase{"ThicknessInMillimetres", Quantity::Thickness, 0.025, "0.025", "0.000#"},
        QuantityCase{"ThicknessToFourDecimals", Quantity::Thickness, 0.00125, "0.0013", "0.0000"},
        QuantityCase{"ThicknessOfAMetre", Quantity::Thickness, 1.0, "1.00", "0.00##"},
        QuantityCase{"ThicknessUnderATenthOfAMillimetre", Quantity::Thickness, 5e-5, "5·10⁻⁵",
                     "0.00E+00"},
        QuantityCase{"ResistanceOfTheInsideSurface", Quantity::Resistance, 1.0 / 8, "0.125",
                     "0.000"},
        QuantityCase{"ResistanceOfTheOutsideSurface", Quantity::Resistance, 1.0 / 24, "0.042",
                     "0.000"},
        QuantityCase{"ResistanceThatAddsUp", Quantity::Resistance, 1.666, "1.666", "0.000"},
        QuantityCase{"TransmittanceOfTheWorkedWall", Quantity::Transmittance, 0.24044734389561975,
                     "0.240", "0.000"},
        QuantityCase{"HeatFlux", Quantity::HeatFlux, 8.177, "8.18", "0.00"},
        QuantityCase{"TemperatureInside", Quantity::Temperature, 22.0, "22.0", "0.0"},
        QuantityCase{"TemperatureBelowZero", Quantity::Temperature, -11.659366262814538, "-11.7",
                     "0.0"},
        QuantityCase{"SmallDifferenceIsNotNone", Quantity::Temperature, 0.04, "0.04", "0.00"},
        QuantityCase{"SmallNegativeDifference", Quantity::Temperature, -0.04, "-0.04", "0.00"},
        QuantityCase{"NoMinusBeforeZero", Quantity::Temperature, -0.004, "0.00", "0.00"},
        QuantityCase{"ZeroTemperature", Quantity::Temperature, 0.0, "0.0", "0.0"},
        QuantityCase{"NegativeZero", Quantity::Temperature, -0.0, "0.0", "0.0"},
        QuantityCase{"TinyDifference", Quantity::Temperature, 3e-6, "3·10⁻⁶", "0.00E+00"},
        QuantityCase{"BeyondABuilding", Quantity::Area, 3.68e24, "3.68·10²⁴", "0.00E+00"},
        QuantityCase{"NegativeBeyondABuilding", Quantity::HeatFlux, -1.2e300, "-1.2·10³⁰⁰",
                     "0.00E+00"},
        QuantityCase{"PowerRoundsUp", Quantity::Area, 9.996e7, "1·10⁸", "0.00E+00"},
        QuantityCase{"SmallestDouble", Quantity::Thickness, 4.9406564584124654e-324, "4.94·10⁻³²⁴",
                     "0.00E+00"},
        QuantityCase{"Share", Quantity::Share, 100.0 / 3, "33.3", "0.0"},
        QuantityCase{"Infinite", Quantity::Area, Infinity, "∞", "0.00E+00"}),
    RowName);

// Over many values of every magnitude: a fixed text reads back within half its last decimal, and
// no text has more than 15 significant digits or a "-" before a zero.
TEST(QuantityTextReadBack, WithinItsDecimals) {
  // A fixed seed makes a failure repeatable from run to run.
  std::mt19937_64 random(25);
  // Drawing the exponent rather than the value gives each power of ten an equal share, on both
  // sides of 1e-4 and 1e6.
  std::uniform_real_distribution<double> exponent(-8, 9);
  const Quantity quantities[] = {
      Quantity::Area,     Quantity::Thickness,   Quantity::Resistance, Quantity::Transmittance,
      Quantity::HeatFlux, Quantity::Temperature, Quantity::Share};
  for (int i = 0; i < 20'000; ++i) {
    const double value = (random() % 2 ? -1 : 1) * std::pow(10.0, exponent(random));
    // The index runs through the seven quantities in turn, so each meets about 2,857 of the 20,000
    // values.
    const Quantity quantity = quantities[i % std::size(quantities)];
    const std::string text = Utf8(QuantityText(quantity, value));
    std::size_t digits = 0;
    // Without a "·" find returns npos and substr keeps the whole text; with one, the digits of the
    // "10" are left out. Leading zeros count too, which makes the bound slightly stricter.
    for (const char c : text.substr(0, text.find("·"))) digits += c >= '0' && c <= '9';
    ASSERT_LE(digits, 15u) << text;
    // Fails on texts such as "-0.00", made only of minus, zeros and point; "-0.04" passes because
    // of its 4.
    ASSERT_NE(text.rfind("-0", 0) == 0 && text.find_first_not_of("-0.") == std::string::npos, true)
        << text;
    if (text.find("·") != std::string::npos) {
      // A power of ten is accepted only below 1e-4 or from 1e6 up, and such a text skips the
      // reading back.
      ASSERT_TRUE(std::fabs(value) < 1e-4 || std::fabs(value) >= 1e6) << value << " " << text;
      continue;
    }
    const std::size_t point = text.find('.');
    // For "12.75" the point is at 2 and the size is 5, so there are 2 decimals and the error may
    // reach 0.005.
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    const double read = ParseNumber(QuantityText(quantity, value));
    // The small factor leaves room for binary rounding when a value lies almost exactly halfway
    // between two texts.
    ASSERT_LE(std::fabs(read - value), 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9))
        << value << " " << text;
  }
}

// The C library's locale does not reach the figures.
TEST(QuantityTextLocaleTest, DecimalPointWhateverTheLocale) {
  // A null locale only asks for the current one. The answer is copied because a later setlocale
  // may overwrite the string it points to.
  const char* const before = std::setlocale(LC_ALL, nullptr);
  const std::string kept = before ? before : "C";
  // Both locales write a decimal comma. The second is tried only if the first is not installed,
  // and with neither the test passes without checking a figure.
  if (std::setlocale(LC_ALL, "bg_BG.UTF-8") || std::setlocale(LC_ALL, "de_DE.UTF-8")) {
    EXPECT_EQ(Utf8(QuantityText(Quantity::Area, 1234.5)), "1234.50");
  }
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_ALL, kept.c_str());
}

}  // namespace
}  // namespace brevando
