#include "partition.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "catalogue.h"
#include "fake_window.h"
#include "losses_sum.h"
#include "number_text.h"
#include "utf8.h"

namespace brevando {
namespace {

using testing::FakeWindow;
using testing::Utf8;

constexpr std::size_t Asbestos = 17, Wool = 5, SolidBricks = 16, LimePerlite = 11;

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
  void EnterLayer(std::size_t material, std::u16string_view thickness) {
    window.SetComboText(MaterialCatalogue[material]);
    window.SetText(TextBox::Text3, thickness);
    Command4_Click(window, layers);
  }
  PartitionFigures Figures() {
    return CalculatePartition(
        layers, ParseNumber(window.Text(TextBox::Text1)), ParseNumber(window.Text(TextBox::Text2)),
        ParseNumber(window.Text(TextBox::Text4)), ParseNumber(window.Text(TextBox::Text5)));
  }
  std::vector<std::string> Results() { return Utf8Lines(window.List(ListBox::List2)); }

  FakeWindow window;
  LayerRegister layers;
};

TEST_F(PartitionTest, WorkedWallComesOutToTheLastBit) {
  Sizes(u"5", u"2.5");
  Temperatures(u"22", u"-12");
  EnterLayer(Asbestos, u"25");
  EnterLayer(Wool, u"10");

  const PartitionFigures figures = Figures();
  ASSERT_EQ(figures.resistances.size(), 2u);
  EXPECT_EQ(figures.resistances[0], 1.6666666666666667);
  EXPECT_EQ(figures.resistances[1], 2.3255813953488373);
  EXPECT_EQ(figures.total_resistance, 3.992248062015504);
  EXPECT_EQ(figures.U, 0.24044734389561975);
  EXPECT_EQ(figures.A, 12.5);
  EXPECT_EQ(figures.difference, 34);
  EXPECT_EQ(figures.Q, 102.1901211556384);
  EXPECT_TRUE(figures.finite);

  Command1_Click(window, layers);

  EXPECT_EQ(Results(), (std::vector<std::string>{" ", "-----Преграда-----", " ", "Азбестов картон:",
                                                 "   L = 5 m,   W/H = 2.5 m,  D = 0.25m.",
                                                 "Вата:", "   L = 5 m,   W/H = 2.5 m,  D = 0.1m.",
                                                 " ", "Загуби:  102 W"}));
  EXPECT_EQ(layers.LayerCount, 0);
  EXPECT_EQ(Utf8(window.captions[Label::Label13]), " 0");
  EXPECT_TRUE(window.List(ListBox::List3).empty());
  EXPECT_TRUE(window.warnings.empty());
}

struct BrickCase {
  const char* name;
  friend void PrintTo(const BrickCase& c, std::ostream* os) { *os << c.name; }
  std::u16string_view inside, outside;
  double Q;
  const char* loss_line;
};

class BrickWallTest : public PartitionTest, public ::testing::WithParamInterface<BrickCase> {};

TEST_P(BrickWallTest, LossIsFlooredToWholeWatts) {
  Sizes(u"4", u"2.7");
  Temperatures(GetParam().inside, GetParam().outside);
  EnterLayer(SolidBricks, u"38");

  const PartitionFigures figures = Figures();
  EXPECT_EQ(figures.U, 1.6981132075471697);
  EXPECT_EQ(figures.A, 10.8);
  EXPECT_EQ(figures.Q, GetParam().Q);

  Command1_Click(window, layers);
  const auto results = Results();
  ASSERT_EQ(results.size(), 7u);
  EXPECT_EQ(results[3], "Плътни тухли:");
  EXPECT_EQ(results[4], "   L = 4 m,   W/H = 2.7 m,  D = 0.38m.");
  EXPECT_EQ(results[6], GetParam().loss_line);
}

INSTANTIATE_TEST_SUITE_P(
    Temperatures, BrickWallTest,
    ::testing::Values(BrickCase{"Loss", u"22", u"-12", 623.5471698113207, "Загуби:  623 W"},
                      BrickCase{"Gain", u"10", u"22", -220.07547169811318, "Загуби: -221 W"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PartitionTest, HyphenatedNameKeepsItsConductivity) {
  Sizes(u"1", u"1");
  Temperatures(u"22", u"-12");
  EnterLayer(LimePerlite, u"10");
  const PartitionFigures figures = Figures();
  EXPECT_EQ(figures.resistances.at(0), 0.5555555555555556);
  EXPECT_EQ(Utf8(figures.layer_lines.at(0)), "Варо Перлитов р-р:");
}

TEST_F(PartitionTest, UsesTheSizesAtCalculationTime) {
  Sizes(u"5", u"2.5");
  Temperatures(u"22", u"-12");
  EnterLayer(Asbestos, u"25");
  Sizes(u"", u"0.5");

  Command1_Click(window, layers);

  const auto results = Results();
  ASSERT_EQ(results.size(), 7u);
  EXPECT_EQ(results[4], "   L = 00 m,   W/H = 0.5 m,  D = 0.25m.");
  EXPECT_EQ(results[6], "Загуби:  0 W");
}

TEST_F(PartitionTest, SmallThicknessesGetALeadingZero) {
  Sizes(u"1", u"1");
  Temperatures(u"22", u"-12");
  EnterLayer(Wool, u"5");
  EnterLayer(Wool, u"12.5");
  Command1_Click(window, layers);
  const auto results = Results();
  ASSERT_EQ(results.size(), 9u);
  EXPECT_EQ(results[4], "   L = 1 m,   W/H = 1 m,  D = 0.05m.");
  EXPECT_EQ(results[6], "   L = 1 m,   W/H = 1 m,  D = 0.125m.");
}

TEST_F(PartitionTest, AFullRegisterMakesTheLongestBlock) {
  Sizes(u"3", u"3");
  Temperatures(u"22", u"-12");
  for (int i = 0; i < MaxLayers; ++i) EnterLayer(static_cast<std::size_t>(i % 22), u"1");
  Command1_Click(window, layers);
  EXPECT_EQ(Results().size(), 405u);
  EXPECT_EQ(layers.LayerCount, 0);
}

TEST_F(PartitionTest, TwoPartitionsAppendTwoBlocksAndBothAreSummed) {
  Sizes(u"5", u"2.5");
  Temperatures(u"22", u"-12");
  EnterLayer(Asbestos, u"25");
  EnterLayer(Wool, u"10");
  Command1_Click(window, layers);
  Sizes(u"4", u"2.7");
  EnterLayer(SolidBricks, u"38");
  Command1_Click(window, layers);

  const auto results = Results();
  ASSERT_EQ(results.size(), 16u);
  EXPECT_EQ(results[8], "Загуби:  102 W");
  EXPECT_EQ(results[9], " ");
  EXPECT_EQ(results[10], "-----Преграда-----");
  EXPECT_EQ(results[15], "Загуби:  623 W");

  Command2_Click(window);
  EXPECT_EQ(Utf8(window.captions[Label::Label9]), "0.725 kW");
}

TEST_F(PartitionTest, WithoutLayersWarnsAndChangesNothing) {
  Temperatures(u"22", u"-12");
  window.List(ListBox::List2) = {u" ", u"Загуби:  5 W"};

  Command1_Click(window, layers);

  ASSERT_EQ(window.warnings.size(), 1u);
  EXPECT_EQ(Utf8(window.warnings[0].title), "Грешка:");
  EXPECT_EQ(Utf8(window.warnings[0].text),
            "Няма въведени данни поне за \r\n'Един' слой от преградата!");
  EXPECT_EQ(window.focus, TextBox::Text1);
  EXPECT_EQ(window.List(ListBox::List2).size(), 2u);
  EXPECT_FALSE(window.captions.contains(Label::Label13));
}

TEST_F(PartitionTest, ASecondPressMeetsTheLayerGuard) {
  Sizes(u"5", u"2.5");
  Temperatures(u"22", u"-12");
  EnterLayer(Asbestos, u"25");
  Command1_Click(window, layers);
  Command1_Click(window, layers);
  EXPECT_EQ(Results().size(), 7u);
  ASSERT_EQ(window.warnings.size(), 1u);
  EXPECT_EQ(Utf8(window.warnings[0].title), "Грешка:");
}

struct EqualCase {
  const char* name;
  friend void PrintTo(const EqualCase& c, std::ostream* os) { *os << c.name; }
  std::u16string_view inside, outside;
};

class EqualTemperaturesTest : public PartitionTest,
                              public ::testing::WithParamInterface<EqualCase> {};

TEST_P(EqualTemperaturesTest, WarnEmptyBothFieldsAndKeepTheLayers) {
  Sizes(u"5", u"2.5");
  EnterLayer(Asbestos, u"25");
  Temperatures(GetParam().inside, GetParam().outside);

  Command1_Click(window, layers);

  ASSERT_EQ(window.warnings.size(), 1u);
  EXPECT_EQ(Utf8(window.warnings[0].title), "Невалидни температути:");
  EXPECT_EQ(Utf8(window.warnings[0].text),
            "Вътрешната и външната температури\r\nне може да са РАВНИ !");
  EXPECT_EQ(window.Text(TextBox::Text4), u"");
  EXPECT_EQ(window.Text(TextBox::Text5), u"");
  EXPECT_EQ(window.focus, TextBox::Text4);
  EXPECT_EQ(layers.LayerCount, 1);
  EXPECT_EQ(window.List(ListBox::List3).size(), 2u);
  EXPECT_TRUE(window.List(ListBox::List2).empty());
}

INSTANTIATE_TEST_SUITE_P(Temperatures, EqualTemperaturesTest,
                         ::testing::Values(EqualCase{"Same", u"22", u"22"},
                                           EqualCase{"SameValue", u"22", u"22.0"},
                                           EqualCase{"BothEmpty", u"", u""},
                                           EqualCase{"ZeroAndMinus", u"0", u"-"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts that cannot be typed into the fields, stored as if they had been.
struct UnsoundCase {
  const char* name;
  friend void PrintTo(const UnsoundCase& c, std::ostream* os) { *os << c.name; }
  std::u16string_view length, width, inside, outside, layer_line;
};

class UnsoundPartitionTest : public PartitionTest,
                             public ::testing::WithParamInterface<UnsoundCase> {};

TEST_P(UnsoundPartitionTest, WarnsAppendsNothingAndKeepsTheLayers) {
  const UnsoundCase& c = GetParam();
  Sizes(c.length, c.width);
  Temperatures(c.inside, c.outside);
  EnterLayer(Asbestos, u"25");
  layers.LayerLines[1] = c.layer_line;
  window.List(ListBox::List2) = {u"Загуби:  5 W"};

  Command1_Click(window, layers);

  ASSERT_EQ(window.warnings.size(), 1u);
  EXPECT_EQ(Utf8(window.warnings[0].title), "Грешка:");
  EXPECT_EQ(Utf8(window.warnings[0].text),
            "Преградата не може да се пресметне:\r\nпроверете размерите и слоевете !");
  EXPECT_EQ(window.focus, TextBox::Text1);
  EXPECT_EQ(Results(), std::vector<std::string>{"Загуби:  5 W"});
  EXPECT_EQ(layers.LayerCount, 1);
  EXPECT_EQ(window.List(ListBox::List3).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnsoundPartitionTest,
    ::testing::Values(
        UnsoundCase{"ZeroConductivity", u"5", u"2.5", u"22", u"-12", u"Корк - 0.000    > 12  "},
        UnsoundCase{"ConductivityBeyondRange", u"5", u"2.5", u"22", u"-12",
                    u"Корк - 1E+400    > 12  "},
        UnsoundCase{"NoConductivity", u"5", u"2.5", u"22", u"-12", u"Корк    > 12  "},
        UnsoundCase{"NegativeThickness", u"5", u"2.5", u"22", u"-12", u"Корк - 0.050    > -12  "},
        UnsoundCase{"ZeroThickness", u"5", u"2.5", u"22", u"-12", u"Корк - 0.050    > 0  "},
        UnsoundCase{"AreaBeyondRange", u"1E200", u"1E200", u"22", u"-12",
                    u"Корк - 0.050    > 12  "},
        UnsoundCase{"InfiniteLength", u"1E400", u"2.5", u"22", u"-12", u"Корк - 0.050    > 12  "},
        UnsoundCase{"DifferenceBeyondRange", u"5", u"2.5", u"1E308", u"-1E308",
                    u"Корк - 0.050    > 12  "},
        UnsoundCase{"LossBeyondRange", u"1E154", u"1E154", u"1E300", u"-12",
                    u"Корк - 0.050    > 12  "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brevando
