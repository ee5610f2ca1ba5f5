/*
 * Tests a building shown from a list of partition inputs, partitions removed by the lines chosen,
 * and partition names. The expected list is mostly not written out: CalculatedOneByOne enters the
 * same partitions through the window's click handlers, and both ways must give equal lines. The
 * tests for faults and cancelling fill the window first, to show that a refused or stopped run
 * leaves it alone. Tables of cases drive the faults, removals and names, with each case's name
 * passed on through RowName.
 */
#include "building.h"
#include "partition_entry.h"
#include "shown_building.h"
#include "worked_building.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue.h"
#include "fake_window.h"
#include "row_names.h"
#include "utf8.h"

namespace brevando {
namespace {

using testing::BuildingShown;
using testing::FakeWindow;
using testing::RemovePartitions;
using testing::RowName;
using testing::ShowBuilding;
using testing::Utf8;

// Positions in MaterialCatalogue. Reordering the catalogue would change the materials used here,
// and with them the expected figures.
constexpr std::size_t Asbestos = 17, Wool = 5, SolidBricks = 16;

// Sizes, thicknesses and temperatures stay text, as a user would type them, so that cases can hold
// "", "0.00" or "22.0". The default temperatures lie 34 degrees apart: 22 - (-12).
PartitionInput Partition(std::u16string length, std::u16string height,
                         std::vector<std::pair<std::size_t, std::u16string>> layers,
                         std::u16string inside = u"22", std::u16string outside = u"-12") {
  PartitionInput partition{
      {std::move(length), std::move(height), std::move(inside), std::move(outside)}, {}};
  for (auto& [material, thickness] : layers) {
    partition.layers.push_back({std::u16string(MaterialCatalogue[material]), thickness});
  }
  return partition;
}

// A block in the list has five lines and two more for each layer: Worked with two layers takes 9,
// Bricks with one takes 7. The line numbers in the removal cases rest on this.
const PartitionInput Worked = Partition(u"5", u"2.5", {{Asbestos, u"25"}, {Wool, u"10"}});
const PartitionInput Bricks = Partition(u"4", u"2.7", {{SolidBricks, u"38"}});

// The first check matters: std::get would throw if the result held a fault.
bool Whole(const std::variant<BuildingShown, BuildingFault>& shown) {
  return std::holds_alternative<BuildingShown>(shown) &&
         std::get<BuildingShown>(shown) == BuildingShown::Whole;
}

// The results list as "Пресметни" leaves it after entering each partition in turn.
std::vector<std::u16string> CalculatedOneByOne(const std::vector<PartitionInput>& partitions) {
  FakeWindow window;
  // One register serves all the partitions, so the comparisons hold only if a calculation leaves
  // no layers behind for the next partition.
  LayerRegister layers;
  Building building;
  for (const PartitionInput& partition : partitions) {
    // Layers are entered with sizes other than zero; the sizes may change before the calculation.
    window.SetText(TextBox::Text1, u"1");
    window.SetText(TextBox::Text2, u"1");
    for (const LayerInput& layer : partition.layers) {
      window.SetComboText(layer.material);
      window.SetText(TextBox::Text3, layer.thickness);
      Command4_Click(window, layers);
    }
    // The real sizes replace the "1" typed above, which also lets a partition with an empty length
    // through the entry of its layers.
    window.SetText(TextBox::Text1, partition.texts.length);
    window.SetText(TextBox::Text2, partition.texts.height);
    window.SetText(TextBox::Text4, partition.texts.inside);
    window.SetText(TextBox::Text5, partition.texts.outside);
    Command1_Click(window, layers, building);
  }
  return window.List(ListBox::List2);
}

TEST(ShowBuilding, ShowsEveryBlockAsTheCalculationMadeIt) {
  // The third partition has no length and is colder inside than outside; both are shown and are
  // not faults.
  const std::vector<PartitionInput> partitions = {
      Worked, Bricks, Partition(u"", u"2.7", {{SolidBricks, u"38"}}, u"10", u"22")};
  FakeWindow window;
  // What the window held before tells replaced from kept: the earlier line must go and the total
  // become a blank, while the length box keeps its "7".
  window.List(ListBox::List2) = {u"an earlier line"};
  window.captions[Label::Label9] = u"1.5 kW";
  window.texts[TextBox::Text1] = u"7";
  Building building;

  EXPECT_TRUE(Whole(ShowBuilding(window, building, partitions)));

  EXPECT_EQ(window.List(ListBox::List2), CalculatedOneByOne(partitions));
  EXPECT_EQ(Utf8(window.captions[Label::Label9]), " ");
  EXPECT_EQ(window.Text(TextBox::Text1), u"7");
  ASSERT_EQ(building.Partitions().size(), 3u);
  // Compared exactly, not within a tolerance, so even a change in the order of the arithmetic may
  // fail here.
  EXPECT_EQ(building.Partitions()[0].figures.U, 0.24044734389561975);
  EXPECT_EQ(building.Partitions()[1].figures.U, 1.6981132075471697);
  for (std::size_t i = 0; i < partitions.size(); ++i) {
    EXPECT_EQ(building.Partitions()[i].layers, partitions[i].layers);
    EXPECT_EQ(building.Partitions()[i].texts.length, partitions[i].texts.length);
  }
}

// One bad partition and the fault expected for it. The fault field is None unless what is
// Partition, and layer counts from 0; it is also 0 where the fault belongs to no single layer.
struct FaultCase {
  const char* name;
  PartitionInput bad;
  BuildingFault::What what;
  PartitionFault fault;
  std::size_t layer;
};

class ShowBuildingFault : public ::testing::TestWithParam<FaultCase> {};

// The bad partition stands second: the first is computed, and still nothing changes.
TEST_P(ShowBuildingFault, NamesThePartitionAndChangesNothing) {
  const FaultCase& c = GetParam();
  FakeWindow window;
  const std::vector<std::u16string> lines = {u" ", u"Загуби:  5 W"};
  window.List(ListBox::List2) = lines;
  window.captions[Label::Label9] = u"0.005 kW";
  Building building;
  // The building starts with a partition, so that its change count would show a replacement or a
  // clearing.
  building.Add({});
  const auto changes = building.Changes();

  const std::vector<PartitionInput> partitions = {Worked, c.bad};
  const auto shown = ShowBuilding(window, building, partitions);

  const auto* fault = std::get_if<BuildingFault>(&shown);
  // Stops the test here when there is no fault, before the null pointer is read below.
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->partition, 1u);
  EXPECT_EQ(fault->what, c.what);
  EXPECT_EQ(fault->fault, c.fault);
  EXPECT_EQ(fault->layer, c.layer);
  EXPECT_EQ(window.List(ListBox::List2), lines);
  EXPECT_EQ(Utf8(window.captions[Label::Label9]), "0.005 kW");
  EXPECT_EQ(building.Changes(), changes);
  // The fault is handed back to the caller; no warning goes to the window.
  EXPECT_TRUE(window.warnings.empty());
}

// Repeats the one layer of Bricks, to reach both sides of the limit: 200 layers are accepted, 201
// refused. With 0 the partition has no layer.
PartitionInput WithLayers(std::size_t count) {
  PartitionInput partition = Bricks;
  partition.layers.assign(count, Bricks.layers[0]);
  return partition;
}

// Changes the second layer, so a fault in the material is expected at layer 1.
PartitionInput WithMaterial(std::u16string material) {
  PartitionInput partition = Worked;
  partition.layers[1].material = std::move(material);
  return partition;
}

using What = BuildingFault::What;
// Materials must match the catalogue's text exactly, blanks included. Numbers are compared by
// value: "0.00" and an empty thickness both count as zero, and "22" equals "22.0". A length of 400
// nines is past the largest double, about 1.8e308, and so cannot be calculated.
INSTANTIATE_TEST_SUITE_P(
    Faults, ShowBuildingFault,
    ::testing::Values(
        FaultCase{"NoLayer", WithLayers(0), What::Partition, PartitionFault::NoLayer, 0},
        FaultCase{"TooManyLayers", WithLayers(201), What::Partition, PartitionFault::TooManyLayers,
                  0},
        FaultCase{"UnknownMaterial", WithMaterial(u"Злато - 0.100 W/m.K"), What::UnknownMaterial,
                  PartitionFault::None, 1},
        FaultCase{"MaterialWithoutItsBlanks", WithMaterial(u"Вата - 0.043 W/m.K"),
                  What::UnknownMaterial, PartitionFault::None, 1},
        FaultCase{"ZeroThickness", Partition(u"5", u"2.5", {{Wool, u"10"}, {Wool, u"0.00"}}),
                  What::ZeroThickness, PartitionFault::None, 1},
        FaultCase{"EmptyThickness", Partition(u"5", u"2.5", {{Wool, u""}}), What::ZeroThickness,
                  PartitionFault::None, 0},
        FaultCase{"EqualTemperatures", Partition(u"5", u"2.5", {{Wool, u"10"}}, u"22", u"22.0"),
                  What::Partition, PartitionFault::EqualTemperatures, 0},
        FaultCase{"LengthBeyondADouble",
                  Partition(std::u16string(400, u'9'), u"2.5", {{Wool, u"10"}}), What::Partition,
                  PartitionFault::NotCalculable, 0}),
    RowName);

TEST(ShowBuilding, TwoHundredLayersAreAPartition) {
  FakeWindow window;
  Building building;
  const std::vector<PartitionInput> partitions = {WithLayers(200)};
  EXPECT_TRUE(Whole(ShowBuilding(window, building, partitions)));
  // 5 + 2 * 200 lines.
  EXPECT_EQ(window.List(ListBox::List2).size(), 405u);
}

TEST(ShowBuilding, CancelledChangesNothing) {
  FakeWindow window;
  window.List(ListBox::List2) = {u"kept"};
  Building building;
  // With 600 partitions the callback is heard before the first and then after every 256. Its false
  // at 512 stops the run with 88 still to compute, and the 512 already computed must not reach the
  // list or the building.
  const std::vector<PartitionInput> partitions(600, Worked);
  std::vector<std::size_t> heard;
  const auto shown = ShowBuilding(window, building, partitions, [&](std::size_t computed) {
    heard.push_back(computed);
    return computed < 512;
  });
  EXPECT_EQ(std::get<BuildingShown>(shown), BuildingShown::Cancelled);
  EXPECT_EQ(heard, (std::vector<std::size_t>{0, 256, 512}));
  EXPECT_EQ(window.List(ListBox::List2), std::vector<std::u16string>{u"kept"});
  EXPECT_TRUE(building.Empty());
}

struct RemoveCase {
  const char* name;
  // Rows of the list, counted from 0, in any order and possibly several in one block.
  std::vector<int> lines;
  std::vector<std::size_t> kept;  // of the three partitions
  const char* total_after;        // with "0.1 kW" shown before
};

class RemovePartitionsTest : public ::testing::TestWithParam<RemoveCase> {};

// Three partitions of 9, 7 and 9 lines: lines 0-8, 9-15 and 16-24.
TEST_P(RemovePartitionsTest, TakesOutWholeBlocks) {
  const RemoveCase& c = GetParam();
  const std::vector<PartitionInput> all = {Worked, Bricks, Worked};
  FakeWindow window;
  Building building;
  ASSERT_TRUE(Whole(ShowBuilding(window, building, all)));
  // Showing the building leaves the total blank, and a blank total is not filled in by a removal,
  // so one is set here.
  window.captions[Label::Label9] = u"0.1 kW";

  RemovePartitions(window, building, c.lines);

  std::vector<PartitionInput> kept;
  for (std::size_t i : c.kept) kept.push_back(all[i]);
  // What remains must look as if the removed partitions had never been entered.
  EXPECT_EQ(window.List(ListBox::List2), CalculatedOneByOne(kept));
  EXPECT_EQ(building.Partitions().size(), kept.size());
  EXPECT_EQ(Utf8(window.captions[Label::Label9]), c.total_after);
}

// The total is worked out anew from the partitions kept, not from the "0.1 kW" shown. Worked loses
// 5 * 2.5 * 0.24045 * 34 = 102.19 W and Bricks 4 * 2.7 * 1.69811 * 34 = 623.55 W. Bricks alone
// thus gives "0.623 kW", cut and not rounded, and both together "0.725 kW". With nothing left the
// total is a blank; with nothing removed it stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Lines, RemovePartitionsTest,
    ::testing::Values(RemoveCase{"FirstLineOfTheFirst", {0}, {1, 2}, "0.725 kW"},
                      RemoveCase{"LossLineOfTheMiddle", {15}, {0, 2}, "0.204 kW"},
                      RemoveCase{"FirstLineOfTheLast", {16}, {0, 1}, "0.725 kW"},
                      RemoveCase{"TwoLinesOfOneBlock", {10, 12}, {0, 2}, "0.204 kW"},
                      RemoveCase{"TwoBlocks", {24, 3}, {1}, "0.623 kW"},
                      RemoveCase{"Everything", {0, 9, 16}, {}, " "},
                      RemoveCase{"BeyondTheLastLine", {25}, {0, 1, 2}, "0.1 kW"},
                      RemoveCase{"NoLine", {}, {0, 1, 2}, "0.1 kW"}),
    RowName);

// An empty caption and a single blank both mean that no total is shown, and each is kept as it is.
// The 7 lines left are the block of Bricks.
TEST(RemovePartitions, LeavesATotalNotShownAlone) {
  for (const char16_t* caption : {u"", u" "}) {
    FakeWindow window;
    Building building;
    const std::vector<PartitionInput> all = {Worked, Bricks};
    ASSERT_TRUE(Whole(ShowBuilding(window, building, all)));
    window.captions[Label::Label9] = caption;
    const std::vector<int> lines = {0};
    RemovePartitions(window, building, lines);
    EXPECT_EQ(window.captions[Label::Label9], caption);
    EXPECT_EQ(window.List(ListBox::List2).size(), 7u);
  }
}

struct NameCase {
  const char* name;
  std::u16string given;
  std::u16string kept;
};

class SetNameTest : public ::testing::TestWithParam<NameCase> {};

// Names the second partition, so the first shows that no other is touched. The list must stay the
// same, as names do not appear in it.
TEST_P(SetNameTest, KeepsTheNameAndCountsTheChange) {
  const NameCase& c = GetParam();
  FakeWindow window;
  Building building;
  const std::vector<PartitionInput> all = {Worked, Bricks};
  ASSERT_TRUE(Whole(ShowBuilding(window, building, all)));
  const std::vector<std::u16string> lines = window.List(ListBox::List2);
  const std::uint64_t before = building.Changes();
  building.SetName(1, c.given);
  EXPECT_EQ(Utf8(building.Partitions()[1].name), Utf8(c.kept));
  EXPECT_EQ(building.Partitions()[0].name, u"");
  // A name of blanks comes out empty, as it was before, and so is no change to count.
  EXPECT_EQ(building.Changes(), before + (c.kept.empty() ? 0 : 1));
  EXPECT_EQ(window.List(ListBox::List2), lines);
}

// Blanks at the ends are dropped and the rest is cut to 100 characters, not 100 char16_t units. In
// the last case the pair and 99 letters make 100 characters in 101 units, so only the "b" goes.
INSTANTIATE_TEST_SUITE_P(
    Names, SetNameTest,
    ::testing::Values(NameCase{"Plain", u"Северна стена", u"Северна стена"},
                      NameCase{"BlanksAtTheEnds", u"  Покрив ", u"Покрив"},
                      NameCase{"OnlyBlanksIsNone", u"   ", u""},
                      NameCase{"CutToAHundred", std::u16string(130, u'я'),
                               std::u16string(100, u'я')},
                      // A character outside the basic plane counts once and is not split.
                      NameCase{"PairsCountOnce", u"😀" + std::u16string(99, u'a') + u"b",
                               u"😀" + std::u16string(99, u'a')}),
    RowName);

TEST(ShowBuilding, KeepsTheNamesOfTheFile) {
  FakeWindow window;
  Building building;
  PartitionInput named = Worked;
  named.name = u"Северна стена";
  const std::vector<PartitionInput> all = {named, Bricks};
  ASSERT_TRUE(Whole(ShowBuilding(window, building, all)));
  EXPECT_EQ(building.Partitions()[0].name, u"Северна стена");
  EXPECT_EQ(building.Partitions()[1].name, u"");
  // The expected list is made from the unnamed Worked: a name given with the input adds nothing to
  // the lines.
  EXPECT_EQ(window.List(ListBox::List2), CalculatedOneByOne({Worked, Bricks}));
}

}  // namespace
}  // namespace brevando
