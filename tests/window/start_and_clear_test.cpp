/*
 * Runs the start-up and clearing commands against a fake window and checks the state they leave in
 * it, in the layer count and in the building. Each test first fills these with leftovers, then
 * calls one command and compares texts, lists, captions, focus and warnings. The clearing test
 * runs once per command from a table, whose flag says whether the results and the building must go
 * too or stay untouched.
 */
#include "start_and_clear.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building.h"
#include "catalogue.h"
#include "fake_window.h"
#include "row_names.h"
#include "shown_building.h"
#include "utf8.h"

namespace brevando {
namespace {

using testing::FakeWindow;
using testing::RowName;
using testing::Utf8;

TEST(FormLoad, GivesTheWindowItsStartingState) {
  FakeWindow window;
  // Leftovers that differ from the expected start, so a load that skips one of them fails: the
  // count must fall from 3 to 0 and the list must lose its line.
  window.combo_text = u"Combo1";
  window.List(ListBox::List3) = {u"Корк:"};
  LayerRegister layers;
  layers.LayerCount = 3;

  Form_Load(window, layers);

  EXPECT_EQ(window.Text(TextBox::Text4), u"22");
  EXPECT_EQ(window.Text(TextBox::Text5), u"-12");
  EXPECT_EQ(layers.LayerCount, 0);
  EXPECT_EQ(Utf8(window.captions[Label::Label13]), " 0");
  EXPECT_TRUE(window.List(ListBox::List3).empty());
  EXPECT_EQ(Utf8(window.captions[Label::Label1]),
            "Brevando — топлинни загуби през преградите на сграда");
  EXPECT_EQ(window.combo_text, MaterialCatalogue[0]);
  EXPECT_EQ(window.combo_items,
            std::vector<std::u16string>(MaterialCatalogue.begin(), MaterialCatalogue.end()));
  EXPECT_FALSE(window.focus.has_value());
  EXPECT_TRUE(window.warnings.empty());
}

// The commands take different arguments, so each is wrapped to one signature. A plain function
// pointer holds the wrapper, which therefore must capture nothing.
struct ClearCase {
  const char* name;
  void (*command)(WindowOperations&, LayerRegister&, Building&);
  bool clears_results;
};

class ClearTest : public ::testing::TestWithParam<ClearCase> {};

// A partition of three layers being entered over one calculated block and its total.
TEST_P(ClearTest, AbandonsThePartitionBeingEntered) {
  FakeWindow window;
  window.texts = {{TextBox::Text1, u"3"},
                  {TextBox::Text2, u"1.2"},
                  {TextBox::Text3, u"7"},
                  {TextBox::Text4, u"20"},
                  {TextBox::Text5, u"-5"}};
  // Any entry but the first would do: the check below expects entry 0, so starting there would
  // prove nothing.
  window.combo_text = MaterialCatalogue[21];
  window.List(ListBox::List3) = {u"Корк:", u"   L = 3 m,   W/H = 1.2 m,  D = 0.04m."};
  const std::vector<std::u16string> results = {u" ", u"Загуби:  102 W"};
  window.List(ListBox::List2) = results;
  window.captions[Label::Label9] = u"0.102 kW";
  LayerRegister layers;
  layers.LayerCount = 3;

  Building building;
  // One default partition is enough, since only its presence is checked: the count stays 1 or the
  // building becomes empty.
  building.Add({});

  GetParam().command(window, layers, building);

  EXPECT_EQ(layers.LayerCount, 0);
  EXPECT_EQ(Utf8(window.captions[Label::Label13]), " 0");
  EXPECT_EQ(window.combo_text, MaterialCatalogue[0]);
  EXPECT_EQ(window.Text(TextBox::Text1), u"");
  EXPECT_EQ(window.Text(TextBox::Text2), u"");
  EXPECT_EQ(window.Text(TextBox::Text3), u"");
  EXPECT_TRUE(window.List(ListBox::List3).empty());
  EXPECT_EQ(window.focus, TextBox::Text1);
  // 20 and -5 differ from the 22 and -12 set at load, so a command that restored the starting
  // values would fail here.
  EXPECT_EQ(window.Text(TextBox::Text4), u"20");
  EXPECT_EQ(window.Text(TextBox::Text5), u"-5");
  if (GetParam().clears_results) {
    EXPECT_TRUE(window.List(ListBox::List2).empty());
    EXPECT_TRUE(building.Empty());
    EXPECT_EQ(Utf8(window.captions[Label::Label9]), " ");
  } else {
    EXPECT_EQ(window.List(ListBox::List2), results);
    EXPECT_EQ(building.Partitions().size(), 1u);
    EXPECT_EQ(Utf8(window.captions[Label::Label9]), "0.102 kW");
  }
  // The test puts no items in the combo box, so any found here would mean the command had refilled
  // it.
  EXPECT_TRUE(window.combo_items.empty());
  EXPECT_TRUE(window.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ClearTest,
    ::testing::Values(ClearCase{"Command5",
                                [](WindowOperations& window, LayerRegister& layers, Building&) {
                                  Command5_Click(window, layers);
                                },
                                false},
                      ClearCase{
                          "Command3",
                          [](WindowOperations& window, LayerRegister& layers, Building& building) {
                            // The clearing of results is passed in as a callback, and the building
                            // is reached only through it.
                            Command3_Click(window, layers, [&] { ClearResults(window, building); });
                          },
                          true}),
    RowName);

}  // namespace
}  // namespace brevando
