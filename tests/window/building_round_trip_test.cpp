// Random buildings, entered as a user enters them, saved and opened again: the results list shows
// every line as it was first shown, and saving the opened building gives the same file.

#include <gtest/gtest.h>

#include <QFile>
#include <random>
#include <string>
#include <vector>

#include "building_file.h"
#include "catalogue.h"
#include "fake_window.h"
#include "outcomes.h"
#include "partition_entry.h"
#include "shown_building.h"
#include "worked_building.h"

namespace brevando {
namespace {

using testing::FakeWindow;
using testing::ShowBuilding;

class Typist {
 public:
  explicit Typist(unsigned seed) : random_(seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // Digits and at most one ".", as the size fields take them: "2.5", ".75", "007", "12.", and
  // now and then a long one typed past the six-character stop.
  std::u16string Size() {
    std::u16string text;
    const int digits = Below(10) == 0 ? 6 + Below(12) : 1 + Below(4);
    for (int i = 0; i < digits; ++i) text += static_cast<char16_t>(u'0' + Below(10));
    if (Below(3) == 0) text.insert(static_cast<std::size_t>(Below(digits + 1)), 1, u'.');
    return text;
  }

  std::u16string Temperature() {
    std::u16string text = Below(3) == 0 ? u"-" : u"";
    text += Below(8) == 0 ? Size()
                          : std::u16string(1, static_cast<char16_t>(u'0' + Below(10))) +
                                (Below(2) ? u"" : u"5");
    return text;
  }

  std::u16string_view Material() {
    return MaterialCatalogue[static_cast<std::size_t>(Below(MaterialCatalogue.size()))];
  }

 private:
  std::mt19937 random_;
};

// Enters one to four partitions more, each of 1 to 200 layers, through the window's
// commands on the fake window; partitions the commands refuse are left out, as on screen.
void EnterBuilding(Typist& typist, FakeWindow& window, Building& building) {
  LayerRegister layers;
  const std::size_t partitions = building.Partitions().size() + 1 + typist.Below(4);
  while (building.Partitions().size() < partitions) {
    window.SetText(TextBox::Text1, typist.Size());
    window.SetText(TextBox::Text2, typist.Size());
    const int layer_count = typist.Below(4) == 0 ? 1 + typist.Below(200) : 1 + typist.Below(6);
    for (int i = 0; i < layer_count; ++i) {
      window.SetComboText(typist.Material());
      window.SetText(TextBox::Text3, typist.Size());
      Command4_Click(window, layers);
    }
    // Sizes may change after the layers, and may even be emptied.
    if (typist.Below(5) == 0) window.SetText(TextBox::Text1, typist.Below(2) ? u"" : typist.Size());
    window.SetText(TextBox::Text4, typist.Temperature());
    window.SetText(TextBox::Text5, typist.Temperature());
    Command1_Click(window, layers, building);
    layers.LayerCount = 0;
  }
}

TEST(BuildingRoundTrip, ThousandRandomBuildingsOpenAsTheyWereShown) {
  for (unsigned seed = 1; seed <= 1000; ++seed) {
    Typist typist(seed);
    FakeWindow entered;
    Building building;
    EnterBuilding(typist, entered, building);
    const auto bytes = BuildingBytes(building);
    ASSERT_EQ(bytes.index(), 0u) << "seed " << seed;
    const QByteArray file = testing::WholeBytes(bytes);

    const auto parsed = ParseBuilding(file);
    ASSERT_EQ(parsed.index(), 0u) << "seed " << seed << ": "
                                  << testing::ReasonOf(parsed).toStdString();
    FakeWindow opened;
    Building reopened;
    const auto shown =
        ShowBuilding(opened, reopened, std::get<std::vector<PartitionInput>>(parsed));
    ASSERT_EQ(shown.index(), 0u) << "seed " << seed;
    ASSERT_EQ(opened.List(ListBox::List2), entered.List(ListBox::List2)) << "seed " << seed;
    ASSERT_EQ(testing::WholeBytes(BuildingBytes(reopened)), file) << "seed " << seed;
  }
}

// Names are kept through a file, which then says that a Brevando without names cannot read it;
// a building without names stays a file of the first version.
TEST(BuildingRoundTrip, NamesComeBackAndRaiseTheVersion) {
  Typist typist(3);
  FakeWindow entered;
  Building building;
  EnterBuilding(typist, entered, building);
  EXPECT_TRUE(testing::WholeBytes(BuildingBytes(building)).contains("\"version\": 1\n"));
  building.SetName(0, u"Северна стена „А“ \\ 2");
  const QByteArray file = testing::WholeBytes(BuildingBytes(building));
  EXPECT_TRUE(file.contains("\"version\": 2\n"));

  const auto parsed = ParseBuilding(file);
  ASSERT_EQ(parsed.index(), 0u) << testing::ReasonOf(parsed).toStdString();
  FakeWindow opened;
  Building reopened;
  ASSERT_EQ(ShowBuilding(opened, reopened, std::get<std::vector<PartitionInput>>(parsed)).index(),
            0u);
  EXPECT_EQ(opened.List(ListBox::List2), entered.List(ListBox::List2));
  EXPECT_EQ(reopened.Partitions()[0].name, u"Северна стена „А“ \\ 2");
  for (std::size_t p = 1; p < reopened.Partitions().size(); ++p) {
    EXPECT_EQ(reopened.Partitions()[p].name, u"");
  }
  EXPECT_EQ(testing::WholeBytes(BuildingBytes(reopened)), file);
}

// A file saved before the building kept what was typed opens and saves back to the same bytes.
TEST(BuildingRoundTrip, TheExampleFileSavesBackByteForByte) {
  QFile example(QStringLiteral("worked.brevando"));
  ASSERT_TRUE(example.open(QIODevice::ReadOnly));
  const QByteArray file = example.readAll();
  const auto parsed = ParseBuilding(file);
  ASSERT_EQ(parsed.index(), 0u);
  FakeWindow window;
  Building building;
  ASSERT_EQ(ShowBuilding(window, building, std::get<std::vector<PartitionInput>>(parsed)).index(),
            0u);
  ASSERT_FALSE(building.Empty());
  EXPECT_EQ(testing::WholeBytes(BuildingBytes(building)), file);
}

// Every file saved can be opened: a building of more partitions than a file may hold is not saved.
TEST(BuildingBytes, RefusesMorePartitionsThanAFileHolds) {
  Building building;
  std::vector<PartitionRecord> records(static_cast<std::size_t>(MaxBuildingPartitions) + 1);
  building.Replace(std::move(records));
  const auto bytes = BuildingBytes(building);
  EXPECT_EQ(testing::ReasonOf(bytes).toStdString(),
            "сградата има 100001 прегради, а един файл може да побере най-много 100000.");
}

TEST(BuildingBytes, CancelledWritesNothing) {
  Typist typist(7);
  FakeWindow window;
  Building building;
  while (building.Partitions().size() < 600) EnterBuilding(typist, window, building);
  std::vector<std::size_t> heard;
  const auto bytes = BuildingBytes(building, [&heard](std::size_t written) {
    heard.push_back(written);
    return written < 512;
  });
  ASSERT_EQ(bytes.index(), 0u);
  EXPECT_FALSE(std::get<0>(bytes).has_value());
  EXPECT_EQ(heard, (std::vector<std::size_t>{0, 256, 512}));
}

// The example file of the tests and the README is what the program saves for the worked partition.
TEST(BuildingRoundTrip, TheExampleFileIsWhatTheProgramSaves) {
  FakeWindow window;
  LayerRegister layers;
  Building building;
  window.SetText(TextBox::Text1, u"5");
  window.SetText(TextBox::Text2, u"2.5");
  window.SetText(TextBox::Text4, u"22");
  window.SetText(TextBox::Text5, u"-12");
  for (auto [material, thickness] : {std::pair{17, u"25"}, std::pair{5, u"10"}}) {
    window.SetComboText(MaterialCatalogue[static_cast<std::size_t>(material)]);
    window.SetText(TextBox::Text3, thickness);
    Command4_Click(window, layers);
  }
  Command1_Click(window, layers, building);
  QFile example(QStringLiteral("worked.brevando"));
  ASSERT_TRUE(example.open(QIODevice::ReadOnly));
  EXPECT_EQ(testing::WholeBytes(BuildingBytes(building)).toStdString(),
            example.readAll().toStdString());
}

}  // namespace
}  // namespace brevando
