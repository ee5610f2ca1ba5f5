/*
 * Checks the total of the losses, which can be reached in two ways. Command2_Click reads the loss
 * lines of the results list, adds their watts and shows kilowatts in a caption, and
 * BuildingTotalText works from the partitions of a Building. The first tests put lines straight
 * into the list; the last suite feeds the same losses to both ways and expects the same text.
 */
#include "losses_sum.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "building.h"

#include "expect_warning.h"
#include "fake_window.h"
#include "row_names.h"
#include "utf8.h"

namespace brevando {
namespace {

using testing::ExpectWarning;
using testing::FakeWindow;
using testing::RowName;
using testing::Utf8;

// The results are complete list lines. Only those with the mark Загуби: count, and the number is
// read from behind it.
struct SumCase {
  const char* name;
  std::vector<std::u16string> results;
  const char* caption;
};

class SumTest : public ::testing::TestWithParam<SumCase> {};

TEST_P(SumTest, ShowsTheWattTotalInKilowatts) {
  FakeWindow window;
  window.List(ListBox::List2) = GetParam().results;
  Command2_Click(window);
  EXPECT_EQ(Utf8(window.captions[Label::Label9]), GetParam().caption);
  EXPECT_EQ(window.List(ListBox::List2), GetParam().results);
  EXPECT_TRUE(window.warnings.empty());
}

// The total must not be held in an integer type: 40000 W passes 16 bits and 1E+19 W passes 64.
// Halves go to the even neighbour, so 2.5 W counts as 2 and 3.5 W as 4. The sizes in a whole block
// are ignored, and a mark with no number behind it adds 0, which shows as 00 kW.
INSTANTIATE_TEST_SUITE_P(
    Totals, SumTest,
    ::testing::Values(
        SumCase{"One", {u"Загуби:  1234 W"}, "1.234 kW"},
        SumCase{"Two", {u"Загуби:  1234 W", u"Загуби:  500 W"}, "1.734 kW"},
        SumCase{"Half", {u"Загуби:  500 W"}, "0.5 kW"},
        SumCase{"Fifty", {u"Загуби:  50 W"}, "0.05 kW"},
        SumCase{"OneWatt", {u"Загуби:  1 W"}, "0.001 kW"},
        SumCase{"Thousand", {u"Загуби:  1000 W"}, "1 kW"},
        SumCase{"Twelve", {u"Загуби:  12000 W"}, "12 kW"},
        SumCase{"Zero", {u"Загуби:  0 W"}, "00 kW"},
        SumCase{"NegativeHalf", {u"Загуби: -500 W"}, "-0.5 kW"},
        SumCase{"NegativeOneAndAHalf", {u"Загуби: -1500 W"}, "-1.5 kW"},
        SumCase{"GainAndLoss", {u"Загуби:  623 W", u"Загуби: -221 W"}, "0.402 kW"},
        SumCase{"Largest16Bit", {u"Загуби:  32767 W"}, "32.767 kW"},
        SumCase{"Beyond16Bit", {u"Загуби:  40000 W"}, "40 kW"},
        SumCase{"FarBeyond16Bit", {u"Загуби:  100000 W", u"Загуби:  23456 W"}, "123.456 kW"},
        SumCase{"Below16Bit", {u"Загуби: -40000 W"}, "-40 kW"},
        SumCase{"Beyond64Bit", {u"Загуби:  1E+19 W"}, "1E+16 kW"},
        SumCase{"HalfRoundsToEven", {u"Загуби:  2.5 W"}, "0.002 kW"},
        SumCase{"OtherHalfRoundsToEven", {u"Загуби:  3.5 W"}, "0.004 kW"},
        SumCase{"WholeBlockOnlyLossCounts",
                {u" ", u"-----Преграда-----", u" ", u"Вата:",
                 u"   L = 5 m,   W/H = 2.5 m,  D = 0.1m.", u" ", u"Загуби:  102 W"},
                "0.102 kW"},
        SumCase{"MarkAnywhereInTheLine", {u"xЗагуби:  7 W"}, "0.007 kW"},
        SumCase{"ShortLossLine", {u"Загуби:"}, "00 kW"}),
    RowName);

// With no lines there is no total, which is not the same as a total of 0 W.
TEST(Sum, AnEmptyListLeavesTheCaption) {
  FakeWindow window;
  window.captions[Label::Label9] = u" ";
  Command2_Click(window);
  EXPECT_EQ(Utf8(window.captions[Label::Label9]), " ");
}

// The sum starts from zero at each click and does not build on the caption.
TEST(Sum, RunTwiceShowsTheSame) {
  FakeWindow window;
  window.List(ListBox::List2) = {u"Загуби:  1234 W", u"Загуби:  500 W"};
  Command2_Click(window);
  Command2_Click(window);
  EXPECT_EQ(Utf8(window.captions[Label::Label9]), "1.734 kW");
}

// Each loss fits a double, but 3.4E+308 does not. The old total stays on show, and closing the
// warning moves no focus.
TEST(Sum, ATotalBeyondTheRangeOfADoubleIsNotShown) {
  FakeWindow window;
  window.captions[Label::Label9] = u"0.5 kW";
  window.List(ListBox::List2) = {u"Загуби:  1.7E+308 W", u"Загуби:  1.7E+308 W"};
  Command2_Click(window);
  EXPECT_EQ(Utf8(window.captions[Label::Label9]), "0.5 kW");
  ExpectWarning(window, "Грешка:", "Общите загуби са извън\r\nобхвата на числата !", std::nullopt);
}

// The report's total: what the button shows after the blocks of the same partitions.
struct BuildingTotalCase {
  const char* name;
  std::vector<double> losses;  // Q of each partition, W
  // Without a value where there is no total to show: no partition, or a sum out of range.
  std::optional<std::string> total;
};

class BuildingTotalTest : public ::testing::TestWithParam<BuildingTotalCase> {};

TEST_P(BuildingTotalTest, IsWhatTheButtonShows) {
  Building building;
  FakeWindow window;
  window.captions[Label::Label9] = u" ";
  for (const double Q : GetParam().losses) {
    PartitionRecord partition;
    // Only Q is filled in, since the total depends on no other figure.
    partition.figures.Q = Q;
    building.Add(partition);
    std::u16string line;
    // The line is written by the same function as in a calculation, so its rounding reaches the
    // button's total too.
    AppendLossLine(line, Q);
    window.List(ListBox::List2).push_back(line);
  }
  const std::optional<std::u16string> total = BuildingTotalText(building);
  Command2_Click(window);
  ASSERT_EQ(total.has_value(), GetParam().total.has_value());
  // When neither way gives a total there is no text to compare, and the optional must not be
  // dereferenced.
  if (!total) return;
  EXPECT_EQ(Utf8(*total), *GetParam().total);
  EXPECT_EQ(*total, window.captions[Label::Label9]);
}

// Losses are rounded down one by one before they are added: 623.55, -220.07 and 47.9 become 623,
// -221 and 47, which makes 449 W. Rounding only the sum, 451.38, would give 451.
INSTANTIATE_TEST_SUITE_P(
    Buildings, BuildingTotalTest,
    ::testing::Values(
        BuildingTotalCase{"WorkedWall", {102.1901211556384}, "0.102 kW"},
        BuildingTotalCase{"LossesAndAGainFloored", {623.55, -220.07, 47.9}, "0.449 kW"},
        // The loss line rounds to 15 digits, and the total follows the line.
        BuildingTotalCase{
            "LossBeyondFifteenDigits", {1234567890123456789.0}, "1.23456789012346E+15 kW"},
        BuildingTotalCase{"BeyondTheRangeOfADouble", {1.7e308, 1.7e308}, std::nullopt},
        BuildingTotalCase{"NoPartition", {}, std::nullopt}),
    RowName);

}  // namespace
}  // namespace brevando
