/*
 * Follows one layer of a partition from typed texts into the register. The first tests call the
 * text functions alone: LayerLineText makes a line, SplitLayerLine takes it apart again and
 * LayerName has to agree with that split. The later ones drive Command4_Click against a FakeWindow
 * and a LayerRegister, with sizes it accepts, sizes it refuses and a register that is full. A
 * stored layer moves the material chooser back to entry 0 and empties the thickness, so a test
 * that wants another material next has to choose it before EnterLayer.
 */
#include "layer_register.h"

#include <gtest/gtest.h>

#include <vector>

#include "catalogue.h"
#include "expect_warning.h"
#include "fake_window.h"
#include "number_text.h"
#include "row_names.h"
#include "utf8.h"

namespace brevando {
namespace {

using testing::ExpectWarning;
using testing::FakeWindow;
using testing::RowName;
using testing::Utf8;

// Catalogue entry 6 without its unit: 4 letters, 25 blanks and the 7 characters of "- 0.050", 36
// in all. The expected lines add the marker and the thickness to it.
const std::string Cork = "Корк" + std::string(25, ' ') + "- 0.050";

TEST(LayerLineText, DropsTheUnitAndMarksTheThickness) {
  const std::u16string line = LayerLineText(MaterialCatalogue[6], u"12");
  EXPECT_EQ(Utf8(line), Cork + "    > 12  ");
  // Counted in UTF-16 units, where a Cyrillic letter is one: 36 for the material and 10 for "    >
  // 12  ". The UTF-8 text compared above is longer, at two bytes for such a letter.
  EXPECT_EQ(line.size(), 46u);
}

TEST(LayerLineText, KeepsTheThicknessAsTyped) {
  EXPECT_EQ(Utf8(LayerLineText(MaterialCatalogue[6], u"007")), Cork + "    > 007  ");
  // A text shorter than the five characters of "W/m.K" leaves nothing in front of the blanks and
  // the marker, so "abc" is gone from the line.
  EXPECT_EQ(Utf8(LayerLineText(u"abc", u"5")), "   > 5  ");
}

// The name read from the material is the one the block would read from the layer's line, for
// every material of the catalogue and for texts no chooser holds.
TEST(LayerName, IsTheNameOfTheLayersLine) {
  std::vector<std::u16string> materials(MaterialCatalogue.begin(), MaterialCatalogue.end());
  // These put a marker or an extra hyphen inside the material or leave the conductivity out, where
  // a name read directly could differ from one split out of the line.
  materials.insert(materials.end(), {u"", u"abc", u"Корк", u"a > b - 1 W/m.K", u"- x - 0.5 W/m.K",
                                     u"  blanks  W/m.K", u"a>b"});
  for (const std::u16string& material : materials) {
    // With "-3" a hyphen follows the marker, and it must not be taken for the one that ends the
    // name.
    for (std::u16string_view thickness : {u"12", u"", u"-3"}) {
      const LayerInput layer{material, std::u16string(thickness)};
      const std::u16string line = LayerLineText(layer);
      EXPECT_EQ(LayerName(layer), SplitLayerLine(line).name) << Utf8(material);
    }
  }
}

struct SplitCase {
  const char* name;
  std::u16string_view line;
  const char* material;
  const char* conductivity;
  const char* thickness;
};

class SplitLayerLineTest : public ::testing::TestWithParam<SplitCase> {};

// The separator is the last hyphen in front of the marker. In the row HyphenInName that passes
// over the hyphen of "р-р" and gives "Варо Перлитов р-р", " 0.180    " and " 10  ": the name loses
// its trailing blanks, the two number texts keep theirs.
TEST_P(SplitLayerLineTest, SplitsAtTheMarkerAndTheLastHyphenBeforeIt) {
  const LayerLineParts parts = SplitLayerLine(GetParam().line);
  EXPECT_EQ(Utf8(parts.name), GetParam().material);
  EXPECT_EQ(Utf8(parts.conductivity), GetParam().conductivity);
  EXPECT_EQ(Utf8(parts.thickness), GetParam().thickness);
}

// Without a marker the thickness is empty and the conductivity runs to the end of the line.
// Without a separator the conductivity is empty and the name is what stands before the marker.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitLayerLineTest,
    ::testing::Values(SplitCase{"Cork", u"Корк                         - 0.050    > 12  ", "Корк",
                                " 0.050    ", " 12  "},
                      SplitCase{"HyphenInName", u"Варо Перлитов р-р            - 0.180    > 10  ",
                                "Варо Перлитов р-р", " 0.180    ", " 10  "},
                      SplitCase{"HyphenAfterMarker", u"Корк - 0.050    > -3  ", "Корк",
                                " 0.050    ", " -3  "},
                      SplitCase{"NoMarker", u"Корк - 0.050", "Корк", " 0.050", ""},
                      SplitCase{"NoSeparator", u"Корк    > 12  ", "Корк", "", " 12  "},
                      SplitCase{"Empty", u"", "", "", ""}),
    RowName);

struct DimensionCase {
  const char* name;
  double L, W, D;
  const char* expected;
};

class DimensionLineTextTest : public ::testing::TestWithParam<DimensionCase> {};

TEST_P(DimensionLineTextTest, ShowsEachSizeWithALeadingZeroBelowOne) {
  const DimensionCase& c = GetParam();
  EXPECT_EQ(Utf8(DimensionLineText(c.L, c.W, c.D)), c.expected);
}

// D is written as centimetres over 100, so 12 cm is 0.12 m. The extra zero goes in front of 0 as
// well, hence "00 m" for no length, while 1 stays "1".
INSTANTIATE_TEST_SUITE_P(
    Sizes, DimensionLineTextTest,
    ::testing::Values(
        DimensionCase{"Cork", 5, 2.8, 12.0 / 100, "   L = 5 m,   W/H = 2.8 m,  D = 0.12m."},
        DimensionCase{"HalfCentimetre", 5, 2.8, 0.5 / 100,
                      "   L = 5 m,   W/H = 2.8 m,  D = 0.005m."},
        DimensionCase{"OneMetre", 5, 2.8, 100.0 / 100, "   L = 5 m,   W/H = 2.8 m,  D = 1m."},
        DimensionCase{"HalfMetreLength", 0.5, 2.8, 0.07,
                      "   L = 0.5 m,   W/H = 2.8 m,  D = 0.07m."},
        DimensionCase{"NoLength", 0, 2.5, 0.25, "   L = 00 m,   W/H = 2.5 m,  D = 0.25m."}),
    RowName);

// A window with a partition of 5 m by 2.8 m and Корк chosen.
class Command4ClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.SetText(TextBox::Text1, u"5");
    window.SetText(TextBox::Text2, u"2.8");
    window.SetComboText(MaterialCatalogue[6]);
  }

  // Leaves the chosen material as it is. Once a layer is stored that is entry 0, so a second call
  // without SetComboText enters Въздух.
  void EnterLayer(std::u16string_view thickness) {
    window.SetText(TextBox::Text3, thickness);
    Command4_Click(window, layers);
  }

  FakeWindow window;
  LayerRegister layers;
};

TEST_F(Command4ClickTest, StoresAndListsTheLayer) {
  EnterLayer(u"12");

  EXPECT_EQ(layers.LayerCount, 1);
  // Slots count from 1, so LayerCount is also the index of the last layer.
  EXPECT_EQ(Utf8(layers.LayerLines[1]), Cork + "    > 12  ");
  EXPECT_EQ(Utf8(window.captions[Label::Label13]), " 1");
  ASSERT_EQ(window.List(ListBox::List3).size(), 2u);
  EXPECT_EQ(Utf8(window.List(ListBox::List3)[0]), "Корк:");
  EXPECT_EQ(Utf8(window.List(ListBox::List3)[1]), "   L = 5 m,   W/H = 2.8 m,  D = 0.12m.");
  EXPECT_EQ(window.combo_text, MaterialCatalogue[0]);
  EXPECT_EQ(window.Text(TextBox::Text3), u"");
  EXPECT_EQ(window.focus, TextBox::Text3);
  EXPECT_TRUE(window.warnings.empty());
}

// The sizes are read at the press and listed as text: after the length changes to 0.5 the first
// layer's row still says 5 m. A thickness of "007" counts as 7 cm and is listed as 0.07 m.
TEST_F(Command4ClickTest, EachLayerShowsTheSizesOfItsMoment) {
  EnterLayer(u"12");
  window.SetText(TextBox::Text1, u".5");
  window.SetComboText(MaterialCatalogue[11]);
  EnterLayer(u"007");

  EXPECT_EQ(layers.LayerCount, 2);
  EXPECT_EQ(Utf8(window.captions[Label::Label13]), " 2");
  ASSERT_EQ(window.List(ListBox::List3).size(), 4u);
  EXPECT_EQ(Utf8(window.List(ListBox::List3)[2]), "Варо Перлитов р-р:");
  EXPECT_EQ(Utf8(window.List(ListBox::List3)[3]), "   L = 0.5 m,   W/H = 2.8 m,  D = 0.07m.");
  EXPECT_EQ(Utf8(window.List(ListBox::List3)[1]), "   L = 5 m,   W/H = 2.8 m,  D = 0.12m.");
}

// LayerCount alone tells which slots are in use. Setting it to 0 clears no text: the new layer
// overwrites slot 1, and slot 2 still holds Въздух from before, so a reader has to stop at
// LayerCount.
TEST_F(Command4ClickTest, ANewPartitionWritesFromTheFirstSlotAgain) {
  EnterLayer(u"12");
  EnterLayer(u"5");
  layers.LayerCount = 0;
  window.SetComboText(MaterialCatalogue[13]);
  EnterLayer(u"1");

  EXPECT_EQ(layers.LayerCount, 1);
  EXPECT_EQ(SplitLayerLine(layers.LayerLines[1]).name, u"Стъкло");
  EXPECT_EQ(SplitLayerLine(layers.LayerLines[2]).name, u"Въздух");
}

struct SizeCase {
  const char* name;
  // These are views, so the long texts they point to have to be constants that outlive the tests.
  std::u16string_view length, width, thickness;
};

// After one layer of 12 cm, a second one whose sizes are refused: only the focus moves.
class RefusedSizeTest : public Command4ClickTest, public ::testing::WithParamInterface<SizeCase> {
 protected:
  void ExpectRefused(std::string_view second_line) {
    EnterLayer(u"12");
    const LayerRegister before = layers;
    const auto list_before = window.List(ListBox::List3);
    window.SetText(TextBox::Text1, GetParam().length);
    window.SetText(TextBox::Text2, GetParam().width);
    window.SetComboText(MaterialCatalogue[5]);
    window.SetText(TextBox::Text3, GetParam().thickness);
    // The focus starts away from Text1, so its arrival there is the work of the refused press.
    window.focus = TextBox::Text3;

    Command4_Click(window, layers);

    ExpectWarning(window, "Неправилни размери:",
                  "Дължината, Ширината, Дебелината на преградата\r\n" + std::string(second_line),
                  TextBox::Text1);
    EXPECT_EQ(layers.LayerCount, before.LayerCount);
    EXPECT_EQ(layers.LayerLines, before.LayerLines);
    EXPECT_EQ(window.List(ListBox::List3), list_before);
    EXPECT_EQ(Utf8(window.captions[Label::Label13]), " 1");
    // A stored layer would have emptied the thickness and reset the material; a refused one keeps
    // both, ready to be corrected.
    EXPECT_EQ(window.Text(TextBox::Text3), GetParam().thickness);
    EXPECT_EQ(window.combo_text, MaterialCatalogue[5]);
  }
};

// The smallest thickness there is, 4.9E-324 cm, whose D in metres comes to 0.
const std::u16string ThicknessBelowTheSmallestD = u"." + std::u16string(323, u'0') + u"5";

class ZeroSizeTest : public RefusedSizeTest {};

TEST_P(ZeroSizeTest, WarnsAndChangesNothingButTheFocus) {
  ExpectRefused("не може да са НУЛА !");
}

// An empty text and "." read as 0, and "-0" equals 0, so the value decides and not the way it was
// typed.
INSTANTIATE_TEST_SUITE_P(Sizes, ZeroSizeTest,
                         ::testing::Values(SizeCase{"EmptyThickness", u"5", u"2.8", u""},
                                           SizeCase{"PointThickness", u"5", u"2.8", u"."},
                                           SizeCase{"ZeroThickness", u"5", u"2.8", u"0"},
                                           SizeCase{"DoubleZeroThickness", u"5", u"2.8", u"00"},
                                           SizeCase{"ZeroLength", u"0", u"2.8", u"12"},
                                           SizeCase{"EmptyLength", u"", u"2.8", u"12"},
                                           SizeCase{"ZeroPointZeroWidth", u"5", u"0.00", u"12"},
                                           SizeCase{"NegativeZeroThickness", u"5", u"2.8", u"-0"},
                                           SizeCase{"ThicknessWhoseDComesToZero", u"5", u"2.8",
                                                    ThicknessBelowTheSmallestD},
                                           // A zero is reported first, whatever else is wrong.
                                           SizeCase{"ZeroWidthAndLengthBeyondRange", u"1E400", u"0",
                                                    u"12"}),
                         RowName);

// "123456." lifts the six-character stop, and Home lets digits in front of the point.
const std::u16string LengthTypedPastTheStop = std::u16string(320, u'9') + u"123456.";
const std::u16string MillionDigits = std::u16string(1'000'000, u'9');

class OutOfRangeSizeTest : public RefusedSizeTest {};

TEST_P(OutOfRangeSizeTest, WarnsAndChangesNothingButTheFocus) {
  ExpectRefused("са извън обхвата на числата !");
}

// A double ends near 1.8E308, so 1E400, 326 digits or a million nines go beyond it. The last row
// shows that the range is checked below zero too.
INSTANTIATE_TEST_SUITE_P(
    Sizes, OutOfRangeSizeTest,
    ::testing::Values(SizeCase{"LengthTypedPastTheStop", LengthTypedPastTheStop, u"2.8", u"12"},
                      SizeCase{"MillionDigitWidth", u"5", MillionDigits, u"12"},
                      SizeCase{"WidthBeyondRange", u"5", u"1E400", u"12"},
                      SizeCase{"ThicknessBeyondRange", u"5", u"2.8", u"1e309"},
                      SizeCase{"NegativeThicknessBeyondRange", u"5", u"2.8", u"-1e309"}),
    RowName);

// 1E-300 cm is 1E-302 m, tiny but not 0, so the layer is stored. The check asks whether a size
// comes to 0, not whether it is plausible.
TEST_F(Command4ClickTest, TheSmallestSizeIsNotZero) {
  EnterLayer(u"1E-300");
  EXPECT_EQ(layers.LayerCount, 1);
  EXPECT_TRUE(window.warnings.empty());
}

TEST_F(Command4ClickTest, RefusesAFurtherLayerBeyondTheTable) {
  for (int i = 0; i < MaxLayers; ++i) EnterLayer(u"1");
  ASSERT_EQ(layers.LayerCount, 200);
  ASSERT_TRUE(window.warnings.empty());
  EXPECT_EQ(Utf8(window.captions[Label::Label13]), " 200");
  // Neither this material nor the focus on Text1 is what a stored layer leaves behind, so the
  // checks below can tell a refusal from a layer that went in.
  window.SetComboText(MaterialCatalogue[6]);
  window.focus = TextBox::Text1;

  EnterLayer(u"3");

  ExpectWarning(window, "Твърде много слоеве:", "Една преграда може да има\r\nнай-много 200 слоя !",
                TextBox::Text3);
  EXPECT_EQ(layers.LayerCount, 200);
  EXPECT_EQ(window.List(ListBox::List3).size(), 400u);
  EXPECT_EQ(Utf8(window.captions[Label::Label13]), " 200");
  EXPECT_EQ(window.Text(TextBox::Text3), u"3");
  EXPECT_EQ(window.combo_text, MaterialCatalogue[6]);
}

}  // namespace
}  // namespace brevando
