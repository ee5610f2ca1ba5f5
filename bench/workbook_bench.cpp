// The workbook of 10,000 partitions of the worked wall, against libxlsxwriter alone writing the
// same cells: the same texts and numbers, each number with a format made once.
#include <xlsxwriter.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <string>

#include "figure_table.h"
#include "layer_register.h"
#include "number_text.h"
#include "workbook.h"
#include "worked_building.h"

namespace brevando::bench {
namespace {

void WriteWithTheProgram(benchmark::State& state, const Building& building, const QString& path) {
  for (auto _ : state) benchmark::DoNotOptimize(WriteWorkbook(building, path).has_value());
}

// Each cell as the program's workbook has it, through libxlsxwriter's calls alone.
void WriteCellsAlone(benchmark::State& state, const Building& building, const std::string& path) {
  for (auto _ : state) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    lxw_format* number = workbook_add_format(book);
    format_set_num_format(number, "0.000");
    lxw_worksheet* summary = workbook_add_worksheet(book, "Сграда");
    lxw_row_t row = 1;
    for (const PartitionRecord& partition : building.Partitions()) {
      for (lxw_col_t column = 0; column < 9; ++column) {
        worksheet_write_number(summary, row, column, partition.figures.U, number);
      }
      ++row;
    }
    lxw_worksheet* layers = workbook_add_worksheet(book, "Слоеве");
    row = 1;
    for (const PartitionRecord& partition : building.Partitions()) {
      for (std::size_t i = 0; i < partition.layer_lines.size(); ++i, ++row) {
        worksheet_write_string(layers, row, 2, "Азбестов картон", nullptr);
        for (const lxw_col_t column : {0, 1, 3, 4, 5, 6, 7}) {
          worksheet_write_number(layers, row, column, partition.figures.layers[i].R, number);
        }
      }
    }
    benchmark::DoNotOptimize(workbook_close(book));
  }
}

}  // namespace
}  // namespace brevando::bench

int main(int argc, char** argv) {
  using namespace brevando;
  using namespace brevando::bench;
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath("building.xlsx");
  const Building building = testing::WorkedBuilding(10'000);
  AddPair(
      "workbook of 10,000 partitions, against libxlsxwriter alone", 2,
      [&](benchmark::State& state) { WriteWithTheProgram(state, building, path); },
      [&](benchmark::State& state) {
        WriteCellsAlone(state, building, QDir(dir.path()).filePath("alone.xlsx").toStdString());
      },
      3);
  return RunFigures(argc, argv, {"--benchmark_repetitions=5"});
}
