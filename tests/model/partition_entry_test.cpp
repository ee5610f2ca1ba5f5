/*
 * Checks FillEntry, which puts a PartitionInput into the window and the register, and
 * EntryInProgress, which tells whether the entry holds more than the last partition left there.
 * FillEntry is measured against TypePartition: for 1, 7 and 200 layers both have to end with the
 * same texts, lines, inputs and list.
 */
#include "partition_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_window.h"
#include "row_names.h"
#include "typed_partition.h"
#include "worked_building.h"

namespace brevando {
namespace {

using testing::FakeWindow;
using testing::RowName;

// Filling the entry from a partition leaves the register and the window as typing it did.
TEST(FillEntry, LeavesWhatTypingThePartitionLeft) {
  for (std::size_t count : {1u, 7u, 200u}) {
    const PartitionInput partition = testing::ManyLayeredInput(count);
    FakeWindow typed;
    LayerRegister typed_layers;
    testing::TypePartition(typed, typed_layers, partition);
    FakeWindow filled;
    LayerRegister filled_layers;
    // Leftovers of another entry. FillEntry has to drop this row and start again at slot 1, or the
    // new layers would come after them and the lists would differ.
    filled.List(ListBox::List3) = {u"an earlier layer"};
    filled_layers.LayerCount = 3;

    FillEntry(filled, filled_layers, partition);

    ASSERT_EQ(filled_layers.LayerCount, typed_layers.LayerCount);
    // Slots in use run from 1 to LayerCount; what lies beyond is not compared.
    for (int i = 1; i <= typed_layers.LayerCount; ++i) {
      const auto slot = static_cast<std::size_t>(i);
      EXPECT_EQ(filled_layers.LayerLines[slot], typed_layers.LayerLines[slot]);
      EXPECT_EQ(filled_layers.LayerInputs[slot], typed_layers.LayerInputs[slot]);
    }
    EXPECT_EQ(filled.List(ListBox::List3), typed.List(ListBox::List3));
    EXPECT_EQ(filled.captions[Label::Label13], typed.captions[Label::Label13]);
    EXPECT_EQ(filled.texts, typed.texts);
    EXPECT_EQ(filled.combo_text, typed.combo_text);
    EXPECT_EQ(filled.focus, TextBox::Text1);
    EXPECT_TRUE(filled.warnings.empty());
  }
}

// A partition whose length was emptied after its layers: "Въведи Слоя..." refuses its first layer
// once, and no other is tried.
TEST(FillEntry, StopsAtALayerTheEntryRefuses) {
  PartitionInput partition = testing::WorkedPartitionInput();
  partition.texts.length.clear();
  FakeWindow window;
  LayerRegister layers;

  FillEntry(window, layers, partition);

  // An empty length reads as 0, which layer entry refuses. Going on after that would add a warning
  // for each further layer.
  EXPECT_EQ(window.warnings.size(), 1u);
  EXPECT_EQ(layers.LayerCount, 0);
  EXPECT_TRUE(window.List(ListBox::List3).empty());
  // The height is there although no layer went in, so the sizes are filled in before the layers.
  EXPECT_EQ(window.Text(TextBox::Text2), u"2.5");
}

struct InProgressCase {
  const char* name;
  std::u16string length, height, thickness;
  int layers;
  bool in_progress;
};

class EntryInProgressTest : public ::testing::TestWithParam<InProgressCase> {};

// What the last partition left is no entry of its own: sizes "5" by "2.5".
TEST_P(EntryInProgressTest, AsksOnlyForWhatTheUserEntered) {
  const InProgressCase& c = GetParam();
  FakeWindow window;
  window.SetText(TextBox::Text1, c.length);
  window.SetText(TextBox::Text2, c.height);
  window.SetText(TextBox::Text3, c.thickness);
  LayerRegister layers;
  layers.LayerCount = static_cast<std::int16_t>(c.layers);
  EXPECT_EQ(EntryInProgress(window, layers, {u"5", u"2.5", u"22", u"-12"}), c.in_progress);
}

// Each row after the first changes one thing from what the last partition left, so each change has
// to count by itself.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryInProgressTest,
    ::testing::Values(InProgressCase{"SizesLeft", u"5", u"2.5", u"", 0, false},
                      InProgressCase{"LengthTyped", u"6", u"2.5", u"", 0, true},
                      InProgressCase{"HeightEmptied", u"5", u"", u"", 0, true},
                      InProgressCase{"ThicknessTyped", u"5", u"2.5", u"3", 0, true},
                      InProgressCase{"LayerEntered", u"5", u"2.5", u"", 1, true}),
    RowName);

}  // namespace
}  // namespace brevando
