/*
 * Pins the order, names and conductivities of the catalogue and the exact layout of its lines.
 * Layer lines are made by cutting the unit off such a line and are split again by looking for the
 * hyphen and the >, so each material is also sent through LayerLineText, SplitLayerLine and
 * ParseNumber and must come back whole.
 */
#include "catalogue.h"

#include <gtest/gtest.h>

#include "layer_register.h"
#include "number_text.h"
#include "utf8.h"

namespace brevando {
namespace {

using testing::Utf8;

// The name filled to 29 characters, "- ", the conductivity and " W/m.K".
constexpr std::size_t MaterialLineLength = 42;

// The name stands here without its filling blanks, as SplitLayerLine gives it back.
struct Material {
  const char* name;
  double conductivity;
};

// In catalogue order, which is neither by name nor by conductivity.
constexpr Material Expected[] = {
    {"Въздух", 0.022},
    {"Полиуретан", 0.028},
    {"Екструдиран стирофом, XPS", 0.028},
    {"Експандиран стиропор, EPS", 0.035},
    {"Вата минерална", 0.035},
    {"Вата", 0.043},
    {"Корк", 0.050},
    {"Дървесина /ПДЧ, Масив/", 0.140},
    {"Пресовано дърво", 0.060},
    {"YTONG, плътност 500kg/m2", 0.160},
    {"Перлит", 0.055},
    {"Варо Перлитов р-р", 0.180},
    {"Сгурия (насипна)", 0.210},
    {"Стъкло", 1.050},
    {"ЖелязоБетон", 1.650},
    {"Куха тухла, тип 'Четворка'", 0.580},
    {"Плътни тухли", 0.900},
    {"Азбестов картон", 0.150},
    {"Циментова мазилка", 0.870},
    {"Варо Циментова мазилка", 0.700},
    {"Шпакловка Цимент:Теракол 3:1", 0.350},
    {"Гипсокартон", 0.300},
};

TEST(MaterialCatalogue, HoldsTheMaterialsInOrder) {
  // This has to stop the test, since the loop uses the same index for Expected.
  ASSERT_EQ(MaterialCatalogue.size(), std::size(Expected));
  for (std::size_t i = 0; i < MaterialCatalogue.size(); ++i) {
    const std::u16string_view line = MaterialCatalogue[i];
    SCOPED_TRACE(Utf8(line));
    EXPECT_EQ(line.size(), MaterialLineLength);
    EXPECT_EQ(Utf8(line.substr(29, 2)), "- ");
    EXPECT_EQ(Utf8(line.substr(36)), " W/m.K");
    // A name may have 28 characters at most, which the longest, Шпакловка Цимент:Теракол 3:1, uses
    // up.
    EXPECT_EQ(line[28], u' ');
    // The > marks the thickness in a layer line, so a material must not bring one of its own.
    EXPECT_EQ(line.find(u'>'), std::u16string_view::npos);
    EXPECT_EQ(line.rfind(u'-'), 29u);
    // What a layer line made from it splits back into.
    const std::u16string layer_line = LayerLineText(line, u"10");
    const LayerLineParts parts = SplitLayerLine(layer_line);
    EXPECT_EQ(Utf8(parts.name), Expected[i].name);
    EXPECT_EQ(ParseNumber(parts.conductivity), Expected[i].conductivity);
  }
}

// Cutting the five characters W/m.K leaves 42 - 5 = 37, the last of them a blank. With the three
// that LayerLineText adds, four blanks stand before the >.
TEST(MaterialCatalogue, WithoutTheUnitALineEndsWithABlank) {
  const std::u16string_view cork = MaterialCatalogue[6];
  EXPECT_EQ(Utf8(cork.substr(0, 37)), "Корк" + std::string(25, ' ') + "- 0.050 ");
}

TEST(MaterialCatalogue, AHyphenInANameIsNotTheSeparator) {
  const std::u16string_view line = MaterialCatalogue[11];
  EXPECT_EQ(line.find(u'-'), 15u);
  EXPECT_EQ(line.rfind(u'-'), 29u);
}

}  // namespace
}  // namespace brevando
