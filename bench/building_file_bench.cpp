// A building of 10,000 partitions of 3 layers saved and opened, beside floors of Qt's JSON alone.
// Saving: the building's file made and written in its place, against the same document built from
// texts made beforehand and written with QFile. Opening: the file opened by Form1 (read, checked,
// every partition computed again, List2 filled and drawn, on Qt's offscreen platform), against the
// same file parsed by QJsonDocument and the same partitions calculated by Command1_Click on the
// fake window of the tests.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <variant>
#include <vector>

#include "building.h"
#include "building_file.h"
#include "building_files.h"
#include "fake_window.h"
#include "figure_table.h"
#include "form1.h"
#include "large_building.h"
#include "layer_register.h"
#include "offscreen.h"
#include "partition.h"
#include "qt_text.h"

namespace brevando::bench {
namespace {

constexpr std::size_t Partitions = 10'000;
constexpr std::size_t Layers = 3;

// The building's texts as Qt strings, and as the register's layer lines.
struct Prepared {
  struct Layer {
    QString material, thickness;
    std::u16string line;
  };
  struct Partition {
    QString length, height, inside, outside;
    std::vector<Layer> layers;
    PartitionTexts texts;
  };
  explicit Prepared(const std::vector<PartitionInput>& inputs) {
    for (const PartitionInput& input : inputs) {
      Partition& partition = partitions.emplace_back();
      partition.length = ToQString(input.texts.length);
      partition.height = ToQString(input.texts.height);
      partition.inside = ToQString(input.texts.inside);
      partition.outside = ToQString(input.texts.outside);
      partition.texts = input.texts;
      for (const LayerInput& layer : input.layers) {
        partition.layers.push_back({ToQString(layer.material), ToQString(layer.thickness),
                                    LayerLineText(layer.material, layer.thickness)});
      }
    }
  }
  std::vector<Partition> partitions;
};

void Save(benchmark::State& state, const Building& building, const QString& path) {
  for (auto _ : state) {
    const auto bytes = BuildingBytes(building);
    if (!std::holds_alternative<Done>(WriteBuildingFile(path, **std::get_if<0>(&bytes)))) {
      state.SkipWithError("not saved");
    }
  }
}

void SaveFloor(benchmark::State& state, const Prepared& prepared, const QString& path) {
  for (auto _ : state) {
    QJsonArray partitions;
    for (const Prepared::Partition& p : prepared.partitions) {
      QJsonArray layers;
      for (const Prepared::Layer& layer : p.layers) {
        layers.append(QJsonObject{{QStringLiteral("material"), layer.material},
                                  {QStringLiteral("thickness"), layer.thickness}});
      }
      partitions.append(QJsonObject{{QStringLiteral("length"), p.length},
                                    {QStringLiteral("height"), p.height},
                                    {QStringLiteral("inside"), p.inside},
                                    {QStringLiteral("outside"), p.outside},
                                    {QStringLiteral("layers"), layers}});
    }
    const QJsonObject root{{QStringLiteral("format"), QStringLiteral("brevando-building")},
                           {QStringLiteral("version"), 1},
                           {QStringLiteral("partitions"), partitions}};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(root).toJson(QJsonDocument::Indented)) < 0) {
      state.SkipWithError("not written");
    }
  }
}

void Open(benchmark::State& state, Form1& form, const QString& path) {
  for (auto _ : state) {
    if (!form.Files().OpenFile(path)) state.SkipWithError("not opened");
    QApplication::processEvents();
  }
}

void OpenFloor(benchmark::State& state, const Prepared& prepared, const QString& path) {
  testing::FakeWindow window;
  LayerRegister layers;
  Building building;
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("not read");
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    benchmark::DoNotOptimize(document.object().size());
    window.ClearList(ListBox::List2);
    building.Clear();
    for (const Prepared::Partition& p : prepared.partitions) {
      window.SetText(TextBox::Text1, p.texts.length);
      window.SetText(TextBox::Text2, p.texts.height);
      window.SetText(TextBox::Text4, p.texts.inside);
      window.SetText(TextBox::Text5, p.texts.outside);
      for (std::size_t i = 0; i < p.layers.size(); ++i) layers.LayerLines[i + 1] = p.layers[i].line;
      layers.LayerCount = static_cast<std::int16_t>(p.layers.size());
      Command1_Click(window, layers, building);
    }
  }
}

}  // namespace
}  // namespace brevando::bench

int main(int argc, char** argv) {
  using namespace brevando;
  using namespace brevando::bench;
  ChooseOffscreen();
  QApplication application(argc, argv);
  Form1 form;
  ShowAndSettle(form);

  const std::vector<PartitionInput> inputs = testing::LargeBuilding(Partitions, Layers);
  testing::FakeWindow shown;
  Building building;
  if (!std::holds_alternative<BuildingShown>(ShowBuilding(shown, building, inputs))) return 1;
  const Prepared prepared(inputs);
  QTemporaryDir folder;
  const QString saved = QDir(folder.path()).filePath(QStringLiteral("saved.brevando"));
  const QString floor = QDir(folder.path()).filePath(QStringLiteral("floor.brevando"));
  const QString opened = QDir(folder.path()).filePath(QStringLiteral("opened.brevando"));
  const auto bytes = BuildingBytes(building);
  if (!std::holds_alternative<Done>(WriteBuildingFile(opened, **std::get_if<0>(&bytes)))) return 1;

  AddPair(
      "save 10,000 partitions of 3 layers, against QJsonDocument and QFile", 1.5,
      [&](benchmark::State& state) { Save(state, building, saved); },
      [&](benchmark::State& state) { SaveFloor(state, prepared, floor); }, 3);
  AddPair(
      "open 10,000 partitions of 3 layers, against QJsonDocument and Command1_Click", 2,
      [&](benchmark::State& state) { Open(state, form, opened); },
      [&](benchmark::State& state) { OpenFloor(state, prepared, opened); }, 3);
  return RunFigures(argc, argv, {"--benchmark_repetitions=5"});
}
