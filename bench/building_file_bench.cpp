// A building of 10,000 partitions of 3 layers saved and opened, beside floors of Qt's JSON alone.
// Saving: the building's file made and written in its place, against the same document built from
// texts made beforehand and written with QFile. Opening: the file opened by Form1 (read, checked,
// every partition computed again, List2 filled and drawn, on Qt's offscreen platform), against the
// same file parsed by QJsonDocument and the same partitions calculated by Command1_Click on the
// fake window of the tests.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>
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
#include "partition_entry.h"
#include "peak_heap.h"
#include "qt_text.h"
#include "shown_building.h"
#include "worked_building.h"

namespace brevando::bench {
namespace {

// The building behind the timed pairs and the heap figure. The event-loop figures use a larger one
// of 100,000 partitions, made in main.
constexpr std::size_t Partitions = 10'000;
constexpr std::size_t Layers = 3;

// The building's texts as Qt strings, and as the register's layer lines.
struct Prepared {
  // The same layer in two forms: the strings go into SaveFloor's JSON, the line into the register
  // in OpenFloor.
  struct Layer {
    QString material, thickness;
    std::u16string line;
  };
  struct Partition {
    QString length, height, inside, outside;
    std::vector<Layer> layers;
    PartitionTexts texts;
  };
  // All conversions happen here, outside the timed loops, so that the floors do not pay for them.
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
    // The bytes are made again in each turn, so the time covers both building the document and
    // writing it.
    const auto bytes = BuildingBytes(building);
    // The first star follows get_if's pointer and the second opens the alternative it points to,
    // so this counts on BuildingBytes having given its first alternative.
    if (!std::holds_alternative<Done>(WriteBuildingFile(path, **std::get_if<0>(&bytes)))) {
      state.SkipWithError("not saved");
    }
  }
}

void SaveFloor(benchmark::State& state, const Prepared& prepared, const QString& path) {
  for (auto _ : state) {
    // The JSON tree is also built anew in each turn, to match what Save does; only its texts are
    // ready beforehand.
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
    // Declared inside the loop, so that closing the file, which flushes what is still buffered,
    // falls within the measured turn.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(root).toJson(QJsonDocument::Indented)) < 0) {
      state.SkipWithError("not written");
    }
  }
}

void Open(benchmark::State& state, Form1& form, const QString& path) {
  for (auto _ : state) {
    // The same form serves every turn, so from the second turn on an open also replaces the
    // building already shown.
    if (!form.Files().OpenFile(path)) state.SkipWithError("not opened");
    // Delivers the pending paint events, so that drawing the list is part of the time.
    QApplication::processEvents();
  }
}

void OpenFloor(benchmark::State& state, const Prepared& prepared, const QString& path) {
  // The window, the register and the building are made once and reused; the list and the building
  // are emptied in each turn so that results do not pile up.
  testing::FakeWindow window;
  LayerRegister layers;
  Building building;
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("not read");
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // Nothing below uses the parsed document, as the partitions come from the prepared texts. This
    // keeps the compiler from dropping the work.
    benchmark::DoNotOptimize(document.object().size());
    window.ClearList(ListBox::List2);
    building.Clear();
    for (const Prepared::Partition& p : prepared.partitions) {
      // Command1_Click is handed the window and the register, so both must hold this partition
      // before the call.
      window.SetText(TextBox::Text1, p.texts.length);
      window.SetText(TextBox::Text2, p.texts.height);
      window.SetText(TextBox::Text4, p.texts.inside);
      window.SetText(TextBox::Text5, p.texts.outside);
      // The register's lines are filled from index 1: three layers go to LayerLines[1] to [3], and
      // LayerCount becomes 3.
      for (std::size_t i = 0; i < p.layers.size(); ++i) layers.LayerLines[i + 1] = p.layers[i].line;
      layers.LayerCount = static_cast<std::int16_t>(p.layers.size());
      Command1_Click(window, layers, building);
    }
  }
}

// Peak heap of a first open of the file by a new window, against the floor: the file's bytes and
// QJsonDocument's parse of them, beside the records and lines the building keeps once shown.
void AddOpeningHeap(const QString& path, const std::vector<PartitionInput>& inputs) {
  // Shown and settled before the measurement, so that the window's own first allocations are not
  // counted as part of opening.
  auto form = std::make_unique<Form1>();
  ShowAndSettle(*form);
  const std::size_t program = PeakHeap([&] {
    if (!form->Files().OpenFile(path)) std::abort();
  });
  // The bytes and the document both live until the end of the lambda, so this peak holds the two
  // together.
  const std::size_t parse = PeakHeap([&] {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    const QByteArray bytes = file.readAll();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    benchmark::DoNotOptimize(document.object().size());
  });
  // Made inside the lambda, so that the allocations of the window and the building count.
  const std::size_t records = PeakHeap([&] {
    testing::FakeWindow window;
    Building building;
    ShowBuilding(window, building, inputs);
  });
  // The floor is the sum of two separately measured peaks, as if the parse and the records were
  // held at the same time.
  AddMeasuredRow(
      "open 10,000 partitions of 3 layers: peak heap, against QJsonDocument's parse "
      "plus the records",
      "B", static_cast<double>(program), static_cast<double>(parse + records), 1.5);
}

// While Form1 opens the file: the longest time between two turns of the event loop, and how long
// until the progress dialog shows.
void AddOpeningGaps(const QString& path) {
  Form1 form;
  ShowAndSettle(form);
  QElapsedTimer clock;
  // dialog_shown is -1 until a dialog is seen, and that is the value reported if none appears.
  qint64 last = 0, longest = 0, dialog_shown = -1;
  QTimer turn;
  // With an interval of 0 the timer fires whenever the event loop turns, so the time between two
  // timeouts is the gap. It can fire only when OpenFile lets events run; if it never did, the
  // longest gap would be the whole opening.
  QObject::connect(&turn, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    longest = std::max(longest, now - last);
    last = now;
    // Only the first sighting counts; later turns skip the search.
    if (dialog_shown < 0) {
      for (auto* dialog : form.findChildren<QProgressDialog*>()) {
        if (dialog->isVisible()) dialog_shown = now;
      }
    }
  });
  turn.start(0);
  clock.start();
  if (!form.Files().OpenFile(path)) std::abort();
  // Adds the stretch from the last timeout to the return. With timeouts at 40 and 90 ms and a
  // return at 150, the gaps are 40, 50 and 60, and 60 is reported.
  longest = std::max(longest, clock.elapsed() - last);
  AddMeasuredRow("open 100,000 partitions of 3 layers: longest event-loop gap", "ms",
                 static_cast<double>(longest), 100, 1);
  AddMeasuredRow("open 100,000 partitions of 3 layers: progress dialog shown after", "ms",
                 static_cast<double>(dialog_shown), 200, 1);
}

}  // namespace
}  // namespace brevando::bench

// Prepares the buildings and files, takes the heap and event-loop figures straight away, then
// hands the timed pairs to RunFigures.
int main(int argc, char** argv) {
  using namespace brevando;
  using namespace brevando::bench;
  using testing::BuildingShown;
  using testing::ShowBuilding;
  // Must come before QApplication, which picks its platform when it is constructed.
  ChooseOffscreen();
  QApplication application(argc, argv);
  Form1 form;
  ShowAndSettle(form);

  const std::vector<PartitionInput> inputs = testing::LargeBuilding(Partitions, Layers);
  testing::FakeWindow shown;
  Building building;
  // Fills building through the fake window; both the saving pair and the file to be opened depend
  // on it, so the run stops if it fails.
  if (!std::holds_alternative<BuildingShown>(ShowBuilding(shown, building, inputs))) return 1;
  const Prepared prepared(inputs);
  // The folder and its files are removed when main returns. Saving has its own two files, so the
  // one being opened stays unchanged.
  QTemporaryDir folder;
  const QString saved = QDir(folder.path()).filePath(QStringLiteral("saved.brevando"));
  const QString floor = QDir(folder.path()).filePath(QStringLiteral("floor.brevando"));
  const QString opened = QDir(folder.path()).filePath(QStringLiteral("opened.brevando"));
  const auto bytes = BuildingBytes(building);
  if (!std::holds_alternative<Done>(WriteBuildingFile(opened, **std::get_if<0>(&bytes)))) return 1;

  AddOpeningHeap(opened, inputs);
  const QString largest = QDir(folder.path()).filePath(QStringLiteral("largest.brevando"));
  {
    // The block frees the large building's bytes before the gaps are measured.
    const auto large = BuildingBytes(testing::BuildingOf(testing::LargeBuilding(100'000, 3)));
    if (!std::holds_alternative<Done>(WriteBuildingFile(largest, **std::get_if<0>(&large)))) {
      return 1;
    }
  }
  AddOpeningGaps(largest);
  // The lambdas hold references to main's locals, which must therefore stay alive until RunFigures
  // returns.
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
