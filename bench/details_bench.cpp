// The details window and the report, on Qt's offscreen platform: opening the details of a
// 200-layer partition and painting it, against a bare table widget of the same rows painted at the
// same size; and the report of 1,000 and 10,000 partitions printed to a PDF file, per partition.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPrinter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <string>

#include "figure_table.h"
#include "offscreen.h"
#include "partition_details.h"
#include "partition_sheet.h"
#include "report.h"
#include "worked_building.h"

namespace brevando::bench {
namespace {

const QSize WindowSize(900, 700);

void OpenDetails(benchmark::State& state, const PartitionRecord& partition) {
  for (auto _ : state) {
    PartitionDetails details(partition, 1, nullptr);
    details.resize(WindowSize);
    const QPixmap painted = details.grab();
    benchmark::DoNotOptimize(painted.cacheKey());
  }
}

// The same rows, made beforehand, in a table widget of the same size and nothing else.
void OpenBareTable(benchmark::State& state, const PartitionSheet& sheet) {
  for (auto _ : state) {
    QTableWidget table;
    FillSectionTable(table, sheet);
    table.resize(WindowSize);
    const QPixmap painted = table.grab();
    benchmark::DoNotOptimize(painted.cacheKey());
  }
}

void PrintToPdf(benchmark::State& state, const Building& building, const QString& pdf) {
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    benchmark::DoNotOptimize(
        PrintReport(building, QStringLiteral("bench.brevando"), printer, nullptr));
  }
}

}  // namespace
}  // namespace brevando::bench

int main(int argc, char** argv) {
  using namespace brevando;
  using namespace brevando::bench;
  ChooseOffscreen();
  QApplication application(argc, argv);

  const Building layered = testing::BuildingOf({testing::ManyLayeredInput(MaxLayers)});
  const PartitionRecord& partition = layered.Partitions()[0];
  const PartitionSheet sheet = MakeSheet(partition);
  AddPair(
      "details of 200 layers opened and painted, against a bare table", 2,
      [&partition](benchmark::State& state) { OpenDetails(state, partition); },
      [&sheet](benchmark::State& state) { OpenBareTable(state, sheet); });

  QTemporaryDir dir;
  const QString pdf = QDir(dir.path()).filePath("report.pdf");
  const Building thousand = testing::WorkedBuilding(1'000);
  const Building ten_thousand = testing::WorkedBuilding(10'000);
  AddBenchmark(
      "report of 1,000 partitions to PDF",
      [&](benchmark::State& state) { PrintToPdf(state, thousand, pdf); }, 1);
  AddBenchmark(
      "report of 10,000 partitions to PDF",
      [&](benchmark::State& state) { PrintToPdf(state, ten_thousand, pdf); }, 1);
  AddRow({"report per partition: at 10,000 against at 1,000", "report of 10,000 partitions to PDF",
          "report of 1,000 partitions to PDF", 1.3, 1.0 / 10'000, 1.0 / 1'000});

  return RunFigures(argc, argv, {"--benchmark_repetitions=5"});
}
