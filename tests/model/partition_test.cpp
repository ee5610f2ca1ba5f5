/*
 * Follows a partition from its layers to the summed loss. Command4_Click puts layers into the
 * register; Command1_Click reads the fields and the layer lines, appends a block to List2, records
 * the partition in the Building and empties the register; Command2_Click adds up the losses in
 * List2. CalculatePartition is also called directly, for digits the block does not show. When
 * there are no layers, the temperatures are equal or a figure is not finite, Command1_Click warns
 * once and leaves the results and the building alone. Sizes must be set before layers, as
 * Command4_Click refuses a size of 0.
 */
#include "partition.h"
#include "partition_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "building.h"
#include "catalogue.h"
#include "expect_warning.h"
#include "fake_window.h"
#include "losses_sum.h"
#include "number_text.h"
#include "row_names.h"
#include "utf8.h"

namespace brevando {
namespace {

using testing::ExpectWarning;
using testing::FakeWindow;
using testing::RowName;
using testing::Utf8;

// Positions in MaterialCatalogue. The expected names and resistances rest on them, so a change in
// the order of the catalogue has to be followed here.
constexpr std::size_t Air = 0, Asbestos = 17, Wool = 5, SolidBricks = 16, LimePerlite = 11,
                      Cork = 6, ReinforcedConcrete = 14;
constexpr std::string_view NoLayerText =
    "Няма въведени данни поне за \r\n'Един' слой от преградата!";

// Texts at the limits of the fields, set directly as pasting would.
const std::u16string MillionCharacterThird = u"0." + std::u16string(999'998, u'3');
const std::u16string HexOfManyDigits = u"&H" + std::u16string(1000, u'F');
// "123456." lifts the six-character stop, and Home lets digits in front of the point.
const std::u16string LengthTypedPastTheStop = std::u16string(320, u'9') + u"123456.";
const std::u16string MillionDigitInside = u"2" + std::u16string(999'999, u'0');
// 4.9E-324 cm, whose D in metres comes to 0.
const std::u16string LayerWhoseDComesToZero =
    u"Корк - 0.050    > ." + std::u16string(323, u'0') + u"5  ";

std::vector<std::string> Utf8Lines(const std::vector<std::u16string>& lines) {
  std::vector<std::string> utf8;
  for (const auto& line : lines) utf8.push_back(Utf8(line));
  return utf8;
}

class PartitionTest : public ::testing::Test {
 protected:
  void Sizes(std::u16string_view length, std::u16string_view width) {
    window.SetText(TextBox::Text1, length);
    window.SetText(TextBox::Text2, width);
  }
  void Temperatures(std::u16string_view inside, std::u16string_view outside) {
    window.SetText(TextBox::Text4, inside);
    window.SetText(TextBox::Text5, outside);
  }
  // Chooses the material on each call, because a stored layer sets the chooser back to entry 0.
  // The sizes must already be in the window: with a length or width of 0 the press only warns and
  // no layer is stored.
  void EnterLayer(std::size_t material, std::u16string_view thickness) {
    window.SetComboText(MaterialCatalogue[material]);
    window.SetText(TextBox::Text3, thickness);
    Command4_Click(window, layers);
  }
  // Computes from the register and the fields as they stand. It has to run before Command1_Click,
  // which sets LayerCount to 0 and so leaves no layers to compute from.
  PartitionFigures Figures() {
    return CalculatePartition(
        layers, ParseNumber(window.Text(TextBox::Text1)), ParseNumber(window.Text(TextBox::Text2)),
        ParseNumber(window.Text(TextBox::Text4)), ParseNumber(window.Text(TextBox::Text5)));
  }
  std::vector<std::string> Results() { return Utf8Lines(window.List(ListBox::List2)); }

  FakeWindow window;
  LayerRegister layers;
  // Takes a record from each successful calculation; a press that is refused must add none.
  Building building;
};

// The material is an index into MaterialCatalogue and the thickness is in centimetres as typed, so
// "25" becomes a D of 0.25 m.
struct LayerEntry {
  std::size_t material;
  std::u16string_view thickness;
};

// D is the thickness in metres and R is D over the conductivity in the layer's line: 12 cm of cork
// at 0.050 gives 0.12 / 0.050 = 2.4.
struct ExpectedLayer {
  double D, R;
};

struct ExpectedFigures {
  std::vector<ExpectedLayer> layers;
  double total_resistance, U, A, temperature_difference, Q;
};

struct SizeTexts {
  std::u16string_view length, width;
};

// A row without figures skips the exact comparison, but its block and the record in the building
// are still checked.
struct PartitionCase {
  const char* name;
  SizeTexts sizes;
  std::u16string_view inside, outside;
  std::vector<LayerEntry> layers;
  std::optional<ExpectedFigures> figures;                 // to the last bit
  std::vector<std::string> block;                         // appended to the results list
  std::optional<SizeTexts> sizes_changed = std::nullopt;  // after the layers, before calculating
};

class CalculatePartitionTest : public PartitionTest,
                               public ::testing::WithParamInterface<PartitionCase> {};

TEST_P(CalculatePartitionTest, FiguresAndBlock) {
  const PartitionCase& c = GetParam();
  Sizes(c.sizes.length, c.sizes.width);
  Temperatures(c.inside, c.outside);
  for (const LayerEntry& layer : c.layers) EnterLayer(layer.material, layer.thickness);
  // Changed once the layers are in, so the press has to use the fields of that moment and not the
  // sizes the layers were entered with. An emptied length then counts as 0: layer entry would
  // refuse it, but the calculation takes it and gives an area and a loss of 0.
  if (c.sizes_changed) Sizes(c.sizes_changed->length, c.sizes_changed->width);

  if (c.figures) {
    const PartitionFigures figures = Figures();
    ASSERT_EQ(figures.layers.size(), c.figures->layers.size());
    for (std::size_t i = 0; i < figures.layers.size(); ++i) {
      // EXPECT_EQ wants the very same double, where EXPECT_DOUBLE_EQ would let a few last bits
      // pass. A change in the order of the additions can therefore fail here.
      EXPECT_EQ(figures.layers[i].D, c.figures->layers[i].D) << "layer " << i + 1;
      EXPECT_EQ(figures.layers[i].R, c.figures->layers[i].R) << "layer " << i + 1;
    }
    EXPECT_EQ(figures.total_resistance, c.figures->total_resistance);
    EXPECT_EQ(figures.U, c.figures->U);
    EXPECT_EQ(figures.A, c.figures->A);
    EXPECT_EQ(figures.temperature_difference, c.figures->temperature_difference);
    EXPECT_EQ(figures.Q, c.figures->Q);
    EXPECT_TRUE(figures.calculable);
  }

  // Both copies are taken before the press, which empties the register. Slot 0 is no layer, so the
  // layers are the LayerCount elements from begin() + 1.
  const PartitionFigures expected = Figures();
  const std::vector<LayerInput> layers_entered(layers.LayerInputs.begin() + 1,
                                               layers.LayerInputs.begin() + 1 + layers.LayerCount);
  Command1_Click(window, layers, building);

  EXPECT_EQ(Results(), c.block);
  EXPECT_EQ(layers.LayerCount, 0);
  EXPECT_EQ(Utf8(window.captions[Label::Label13]), " 0");
  EXPECT_TRUE(window.List(ListBox::List3).empty());
  EXPECT_TRUE(window.warnings.empty());

  // The building keeps the partition as it was read and computed.
  ASSERT_EQ(building.Partitions().size(), 1u);
  const PartitionRecord& record = building.Partitions()[0];
  // Compared with the window and not with the row, since sizes_changed may have replaced the row's
  // sizes.
  EXPECT_EQ(record.texts.length, window.Text(TextBox::Text1));
  EXPECT_EQ(record.texts.height, window.Text(TextBox::Text2));
  EXPECT_EQ(record.texts.inside, c.inside);
  EXPECT_EQ(record.texts.outside, c.outside);
  EXPECT_EQ(record.layers, layers_entered);
  // The record has to know how many lines of List2 are its own: three of header, two for each
  // layer, a blank and the loss, so 7 for one layer and 9 for two.
  EXPECT_EQ(record.LineCount(), static_cast<int>(c.block.size()));
  EXPECT_EQ(record.figures.U, expected.U);
  EXPECT_EQ(record.figures.Q, expected.Q);
}

// The lines a calculation appends: the header, the two lines of each layer, a blank and the loss.
std::vector<std::string> Block(std::vector<std::string> layer_lines, const char* loss_line) {
  std::vector<std::string> block = {" ", "-----Преграда-----", " "};
  block.insert(block.end(), layer_lines.begin(), layer_lines.end());
  block.insert(block.end(), {" ", loss_line});
  return block;
}

// The two lines of a layer, count times.
std::vector<std::string> SameLayers(int count, const char* name_line, const char* dimension_line) {
  // Serves the row of 200 layers of .00001 cm. Each is 1E-07 m thick, and together they add so
  // little resistance that the loss stays just under the 2550 W the surfaces alone would let
  // through, which is floored to 2549.
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.insert(lines.end(), {name_line, dimension_line});
  return lines;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Partitions, CalculatePartitionTest,
    ::testing::Values(
        PartitionCase{"WorkedWall", {u"5", u"2.5"}, u"22", u"-12", {{Asbestos, u"25"}, {Wool, u"10"}},
                      ExpectedFigures{{{0.25, 1.6666666666666667}, {0.1, 2.3255813953488373}},
                                      3.992248062015504, 0.24044734389561975, 12.5, 34, 102.1901211556384},
                      Block({"Азбестов картон:", "   L = 5 m,   W/H = 2.5 m,  D = 0.25m.",
                             "Вата:", "   L = 5 m,   W/H = 2.5 m,  D = 0.1m."}, "Загуби:  102 W")},
        PartitionCase{"BrickWallLoss", {u"4", u"2.7"}, u"22", u"-12", {{SolidBricks, u"38"}},
                      ExpectedFigures{{{0.38, 0.4222222222222222}},
                                      0.4222222222222222, 1.6981132075471697, 10.8, 34, 623.5471698113207},
                      Block({"Плътни тухли:", "   L = 4 m,   W/H = 2.7 m,  D = 0.38m."}, "Загуби:  623 W")},
        // A gain is floored too, and its sign takes the sign position.
        PartitionCase{"BrickWallGain", {u"4", u"2.7"}, u"10", u"22", {{SolidBricks, u"38"}},
                      ExpectedFigures{{{0.38, 0.4222222222222222}},
                                      0.4222222222222222, 1.6981132075471697, 10.8, -12, -220.07547169811318},
                      Block({"Плътни тухли:", "   L = 4 m,   W/H = 2.7 m,  D = 0.38m."}, "Загуби: -221 W")},
        PartitionCase{"HyphenatedNameKeepsItsConductivity", {u"1", u"1"}, u"22", u"-12", {{LimePerlite, u"10"}},
                      ExpectedFigures{{{0.1, 0.5555555555555556}},
                                      0.5555555555555556, 1.3846153846153846, 1, 34, 47.07692307692307},
                      Block({"Варо Перлитов р-р:", "   L = 1 m,   W/H = 1 m,  D = 0.1m."}, "Загуби:  47 W")},
        // Summed as (1/24 + ΣR) + 1/8: 1/24 + (ΣR + 1/8) would change the last bits of U.
        PartitionCase{"SurfaceResistancesInTheirOrder", {u"1", u"1"}, u"22", u"-12", {{Air, u"1"}},
                      ExpectedFigures{{{0.01, 0.4545454545454546}},
                                      0.4545454545454546, 1.6097560975609753, 1, 34, 54.73170731707316},
                      Block({"Въздух:", "   L = 1 m,   W/H = 1 m,  D = 0.01m."}, "Загуби:  54 W")},
        PartitionCase{"SmallThicknessesGetALeadingZero", {u"1", u"1"}, u"22", u"-12", {{Wool, u"5"}, {Wool, u"12.5"}},
                      std::nullopt,
                      Block({"Вата:", "   L = 1 m,   W/H = 1 m,  D = 0.05m.",
                             "Вата:", "   L = 1 m,   W/H = 1 m,  D = 0.125m."}, "Загуби:  8 W")},
        PartitionCase{"UsesTheSizesAtCalculationTime", {u"5", u"2.5"}, u"22", u"-12", {{Asbestos, u"25"}},
                      std::nullopt,
                      Block({"Азбестов картон:", "   L = 00 m,   W/H = 0.5 m,  D = 0.25m."}, "Загуби:  0 W"),
                      SizeTexts{u"", u"0.5"}},
        PartitionCase{"MillionCharacterLength", {MillionCharacterThird, u"2.5"}, u"22", u"-12", {{Wool, u"10"}},
                      std::nullopt,
                      Block({"Вата:", "   L = 0.333333333333333 m,   W/H = 2.5 m,  D = 0.1m."}, "Загуби:  11 W")},
        // Up to eight hexadecimal digits are read: a width of -1.
        PartitionCase{"HexWidthOfManyDigits", {u"5", HexOfManyDigits}, u"22", u"-12", {{Wool, u"10"}},
                      std::nullopt,
                      Block({"Вата:", "   L = 5 m,   W/H = -1 m,  D = 0.1m."}, "Загуби: -69 W")},
        // 1E-310 is read as the nearest subnormal, which shows with its 15 digits.
        PartitionCase{"DenormalSizes", {u"1E-310", u"1E-310"}, u"22", u"-12", {{Cork, u"12"}},
                      std::nullopt,
                      Block({"Корк:", "   L = 09.99999999999997E-311 m,   W/H = 09.99999999999997E-311 m,  D = 0.12m."},
                            "Загуби:  0 W")},
        PartitionCase{"FullRegisterOfTheThinnestMostConductiveLayers", {u"5", u"2.5"}, u"22", u"-12",
                      std::vector<LayerEntry>(MaxLayers, {ReinforcedConcrete, u".00001"}),
                      std::nullopt,
                      Block(SameLayers(MaxLayers, "ЖелязоБетон:", "   L = 5 m,   W/H = 2.5 m,  D = 01E-07m."),
                            "Загуби:  2549 W")}),
    RowName);
// clang-format on

TEST_F(PartitionTest, AFullRegisterMakesTheLongestBlock) {
  Sizes(u"3", u"3");
  Temperatures(u"22", u"-12");
  // Goes round the first 22 materials until the 200 slots are full. The block then has 3 + 2 * 200
  // + 2 = 405 lines, and no partition can make more, as layer entry stops at 200.
  for (int i = 0; i < MaxLayers; ++i) EnterLayer(static_cast<std::size_t>(i % 22), u"1");
  Command1_Click(window, layers, building);
  EXPECT_EQ(Results().size(), 405u);
  EXPECT_EQ(layers.LayerCount, 0);
}

// The first block fills rows 0 to 8 and the second, with one layer, rows 9 to 15. The temperatures
// are set once, because a successful press leaves them in their fields. The total is that of the
// floored losses, 102 + 623 = 725 W; the full figures would come to 725.74 W.
TEST_F(PartitionTest, TwoPartitionsAppendTwoBlocksAndBothAreSummed) {
  Sizes(u"5", u"2.5");
  Temperatures(u"22", u"-12");
  EnterLayer(Asbestos, u"25");
  EnterLayer(Wool, u"10");
  Command1_Click(window, layers, building);
  Sizes(u"4", u"2.7");
  EnterLayer(SolidBricks, u"38");
  Command1_Click(window, layers, building);

  const auto results = Results();
  ASSERT_EQ(results.size(), 16u);
  EXPECT_EQ(results[8], "Загуби:  102 W");
  EXPECT_EQ(results[9], " ");
  EXPECT_EQ(results[10], "-----Преграда-----");
  EXPECT_EQ(results[15], "Загуби:  623 W");

  Command2_Click(window);
  EXPECT_EQ(Utf8(window.captions[Label::Label9]), "0.725 kW");
}

// Losses of about 10^19 W, beyond every integer type the total could be held in.
TEST_F(PartitionTest, LossesBeyond64BitsAreSummedAsShown) {
  // An area of 1E18 loses 1.32E19 W, past the 9.2E18 of a signed 64-bit integer, and two of them
  // pass the 1.8E19 of an unsigned one. The last digit of the total shows what is summed: twice
  // the listed 1.32467532467532 is 2.64935064935064, while the unshortened losses would round to
  // 2.64935064935065.
  Sizes(u"1E9", u"1E9");
  Temperatures(u"22", u"-12");
  for (int partition = 0; partition < 2; ++partition) {
    EnterLayer(Cork, u"12");
    Command1_Click(window, layers, building);
  }
  ASSERT_EQ(Results().size(), 14u);
  EXPECT_EQ(Results()[6], "Загуби:  1.32467532467532E+19 W");
  EXPECT_EQ(Results()[13], "Загуби:  1.32467532467532E+19 W");

  Command2_Click(window);
  EXPECT_EQ(Utf8(window.captions[Label::Label9]), "2.64935064935064E+16 kW");
  // Pressing again gives the same figure, because the total is worked out anew from the list and
  // not added to the one before.
  Command2_Click(window);
  EXPECT_EQ(Utf8(window.captions[Label::Label9]), "2.64935064935064E+16 kW");
  EXPECT_TRUE(window.warnings.empty());
}

TEST_F(PartitionTest, WithoutLayersWarnsAndChangesNothing) {
  Temperatures(u"22", u"-12");
  // An earlier loss stands in the list, so the check below sees both a line added and a line
  // cleared by mistake.
  window.List(ListBox::List2) = {u" ", u"Загуби:  5 W"};

  Command1_Click(window, layers, building);

  ExpectWarning(window, "Грешка:", NoLayerText, TextBox::Text1);
  EXPECT_EQ(window.List(ListBox::List2).size(), 2u);
  // The label has no entry at all, so the refused press did not even write " 0" to it.
  EXPECT_FALSE(window.captions.contains(Label::Label13));
  EXPECT_TRUE(building.Empty());
}

// The first press sets LayerCount to 0, so the second finds no layers and warns. That keeps a
// double press from adding the same partition twice: the 7 lines of its block stay as they were.
TEST_F(PartitionTest, ASecondPressMeetsTheLayerGuard) {
  Sizes(u"5", u"2.5");
  Temperatures(u"22", u"-12");
  EnterLayer(Asbestos, u"25");
  Command1_Click(window, layers, building);
  Command1_Click(window, layers, building);
  EXPECT_EQ(Results().size(), 7u);
  ExpectWarning(window, "Грешка:", NoLayerText, TextBox::Text1);
}

struct EqualCase {
  const char* name;
  std::u16string_view inside, outside;
};

class EqualTemperaturesTest : public PartitionTest,
                              public ::testing::WithParamInterface<EqualCase> {};

// Numbers are compared, not texts: "22" and "22.0" are equal, an empty field and "-" both read as
// 0, and -0 equals 0. The two fields are emptied while the layer stays in the register and in
// List3, so only the temperatures have to be typed again.
TEST_P(EqualTemperaturesTest, WarnEmptyBothFieldsAndKeepTheLayers) {
  Sizes(u"5", u"2.5");
  EnterLayer(Asbestos, u"25");
  Temperatures(GetParam().inside, GetParam().outside);

  Command1_Click(window, layers, building);

  ExpectWarning(window, "Невалидни температути:",
                "Вътрешната и външната температури\r\nне може да са РАВНИ !", TextBox::Text4);
  EXPECT_EQ(window.Text(TextBox::Text4), u"");
  EXPECT_EQ(window.Text(TextBox::Text5), u"");
  EXPECT_EQ(layers.LayerCount, 1);
  EXPECT_EQ(window.List(ListBox::List3).size(), 2u);
  EXPECT_TRUE(window.List(ListBox::List2).empty());
  EXPECT_TRUE(building.Empty());
}

INSTANTIATE_TEST_SUITE_P(Temperatures, EqualTemperaturesTest,
                         ::testing::Values(EqualCase{"Same", u"22", u"22"},
                                           EqualCase{"SameValue", u"22", u"22.0"},
                                           EqualCase{"BothEmpty", u"", u""},
                                           EqualCase{"ZeroAndMinus", u"0", u"-"},
                                           EqualCase{"NegativeZeroAndZero", u"-0", u"0"}),
                         RowName);

// Texts that cannot be typed into the fields, stored as if they had been.
struct UnsoundCase {
  const char* name;
  std::u16string_view length, width, inside, outside, layer_line;
};

class UnsoundPartitionTest : public PartitionTest,
                             public ::testing::WithParamInterface<UnsoundCase> {};

// The layer goes in with ordinary sizes first, because Command4_Click would refuse some of these
// rows. The texts are replaced afterwards, so it is Command1_Click that meets them. The layer must
// survive the warning, so that the sizes can be corrected and the button pressed again.
TEST_P(UnsoundPartitionTest, WarnsAppendsNothingAndKeepsTheLayers) {
  const UnsoundCase& c = GetParam();
  Sizes(u"5", u"2.5");
  EnterLayer(Asbestos, u"25");
  ASSERT_EQ(layers.LayerCount, 1);
  Sizes(c.length, c.width);
  Temperatures(c.inside, c.outside);
  // Replaces the line alone, from which the calculation takes its numbers; LayerInputs still holds
  // the asbestos layer.
  layers.LayerLines[1] = c.layer_line;
  window.List(ListBox::List2) = {u"Загуби:  5 W"};

  Command1_Click(window, layers, building);

  ExpectWarning(
      window, "Грешка:", "Преградата не може да се пресметне:\r\nпроверете размерите и слоевете !",
      TextBox::Text1);
  EXPECT_EQ(Results(), std::vector<std::string>{"Загуби:  5 W"});
  EXPECT_EQ(layers.LayerCount, 1);
  EXPECT_EQ(window.List(ListBox::List3).size(), 2u);
  EXPECT_TRUE(building.Empty());
}

// Some texts are out of range by themselves, others only once combined. 1E200 by 1E200 is an area
// of 1E400, and 1E308 less -1E308 is 2E308, above the 1.8E308 a double can hold. In
// LossBeyondRange the area of 1E308 and the difference of 1E300 both fit, but their product does
// not. A conductivity that is 0 or absent means dividing by zero, and without a thickness as well
// it is 0 / 0, which is not a number.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnsoundPartitionTest,
    ::testing::Values(
        UnsoundCase{"ZeroConductivity", u"5", u"2.5", u"22", u"-12", u"Корк - 0.000    > 12  "},
        UnsoundCase{"ConductivityBeyondRange", u"5", u"2.5", u"22", u"-12",
                    u"Корк - 1E+400    > 12  "},
        UnsoundCase{"NoConductivity", u"5", u"2.5", u"22", u"-12", u"Корк    > 12  "},
        UnsoundCase{"NeitherMarkerNorSeparator", u"5", u"2.5", u"22", u"-12", u"Корк"},
        UnsoundCase{"AreaBeyondRange", u"1E200", u"1E200", u"22", u"-12",
                    u"Корк - 0.050    > 12  "},
        UnsoundCase{"InfiniteLength", u"1E400", u"2.5", u"22", u"-12", u"Корк - 0.050    > 12  "},
        UnsoundCase{"DifferenceBeyondRange", u"5", u"2.5", u"1E308", u"-1E308",
                    u"Корк - 0.050    > 12  "},
        UnsoundCase{"LossBeyondRange", u"1E154", u"1E154", u"1E300", u"-12",
                    u"Корк - 0.050    > 12  "},
        UnsoundCase{"LengthTypedPastTheStopAfterTheLayers", LengthTypedPastTheStop, u"2.5", u"22",
                    u"-12", u"Корк - 0.050    > 12  "},
        UnsoundCase{"InsideBeyondRange", u"5", u"2.5", u"1E400", u"-12", u"Корк - 0.050    > 12  "},
        UnsoundCase{"MillionDigitInside", u"5", u"2.5", MillionDigitInside, u"-12",
                    u"Корк - 0.050    > 12  "}),
    RowName);

// Layer lines no layer entry makes, whose figures are all finite: a block like any other.
struct FiniteLineCase {
  const char* name;
  std::u16string_view layer_line;
  const char* dimension_line;
  const char* loss_line;
};

class FiniteLayerLineTest : public PartitionTest,
                            public ::testing::WithParamInterface<FiniteLineCase> {};

// Layer entry refuses a thickness of 0, but the calculation asks only that the figures be finite,
// so such a line put straight into the register still makes a block.
TEST_P(FiniteLayerLineTest, MakesABlock) {
  const FiniteLineCase& c = GetParam();
  Sizes(u"5", u"2.5");
  Temperatures(u"22", u"-12");
  EnterLayer(Asbestos, u"25");
  layers.LayerLines[1] = c.layer_line;
  // The block names the material typed; the figures come from the line.
  layers.LayerInputs[1].material = u"Корк - 0.050 W/m.K";

  Command1_Click(window, layers, building);

  EXPECT_TRUE(window.warnings.empty());
  EXPECT_EQ(Results(), Block({"Корк:", c.dimension_line}, c.loss_line));
  EXPECT_EQ(layers.LayerCount, 0);
}

// For -12 cm D is -0.12 and R is -2.4, so U is 1 / (-2.4 + 0.1667) = -0.4478 and the loss is
// -190.3 W, floored to -191. The other rows all come to R = 0, which leaves the surfaces alone: U
// is 1 / (1/24 + 1/8) = 6, and 6 times 12.5 times 34 is 2550 W.
INSTANTIATE_TEST_SUITE_P(
    Lines, FiniteLayerLineTest,
    ::testing::Values(FiniteLineCase{"NegativeThickness", u"Корк - 0.050    > -12  ",
                                     "   L = 5 m,   W/H = 2.5 m,  D = -0.12m.", "Загуби: -191 W"},
                      FiniteLineCase{"ZeroThickness", u"Корк - 0.050    > 0  ",
                                     "   L = 5 m,   W/H = 2.5 m,  D = 00m.", "Загуби:  2550 W"},
                      FiniteLineCase{"NoMarker", u"Корк - 0.050",
                                     "   L = 5 m,   W/H = 2.5 m,  D = 00m.", "Загуби:  2550 W"},
                      FiniteLineCase{"DComesToZero", LayerWhoseDComesToZero,
                                     "   L = 5 m,   W/H = 2.5 m,  D = 00m.", "Загуби:  2550 W"}),
    RowName);

}  // namespace
}  // namespace brevando
