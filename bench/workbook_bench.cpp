// The workbook of 10,000 partitions of the worked wall, against libxlsxwriter alone writing the
// same cells: the same numbers and texts, made beforehand, each number with one format.
#include <xlsxwriter.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "building_figures.h"
#include "figure_table.h"
#include "losses_sum.h"
#include "number_text.h"
#include "workbook.h"
#include "worked_building.h"

namespace brevando::bench {
namespace {

void WriteWithTheProgram(benchmark::State& state, const Building& building, const QString& path) {
  for (auto _ : state)
    benchmark::DoNotOptimize(std::holds_alternative<Done>(WriteWorkbook(building, path)));
}

// A cell does not say which sheet it belongs to; that follows from its index in the vector, where
// the first sheet's cells come before the second's.
struct Cell {
  lxw_row_t row;
  lxw_col_t column;
  double number;
  std::string text;  // written as text when not empty
};

// Every cell of the program's workbook, its values made beforehand from the program's figures.
std::vector<Cell> CellsOf(const Building& building, lxw_row_t& summary_rows) {
  std::vector<Cell> cells;
  const std::vector<std::optional<double>> shares = LossShares(building);
  // libxlsxwriter counts rows from 0, so the data starts on the second row and the first stays
  // empty.
  lxw_row_t row = 1;
  for (std::size_t p = 0; p < building.Partitions().size(); ++p, ++row) {
    const PartitionRecord& partition = building.Partitions()[p];
    const double values[] = {static_cast<double>(p + 1),
                             ParseNumber(partition.texts.length),
                             ParseNumber(partition.texts.height),
                             partition.figures.A,
                             static_cast<double>(partition.layers.size()),
                             partition.figures.U,
                             std::floor(partition.figures.Q),
                             *shares[p]};
    // Pairs by index with values; column 1 is passed over, and both arrays must keep the length of
    // 8 that the loop uses.
    const lxw_col_t columns[] = {0, 2, 3, 4, 5, 6, 7, 8};
    for (std::size_t i = 0; i < 8; ++i) cells.push_back({row, columns[i], values[i], {}});
  }
  // This is a count of cells, not of rows: 10,000 partitions with 8 cells each give 80,000, the
  // index at which WriteCellsAlone turns to the second sheet. It has to be taken before the layer
  // cells are added.
  summary_rows = static_cast<lxw_row_t>(cells.size());
  // The second sheet has rows of its own, so the count starts over; the callback moves it on
  // through the reference.
  row = 1;
  ForEachLayerFigureRow(building, [&cells, &row](const LayerFigureRow& layer) {
    const double values[] = {static_cast<double>(layer.partition + 1),
                             static_cast<double>(layer.layer + 1),
                             layer.thickness,
                             layer.conductivity,
                             layer.resistance,
                             layer.inner_face,
                             layer.outer_face};
    const lxw_col_t columns[] = {0, 1, 3, 4, 5, 6, 7};
    for (std::size_t k = 0; k < 7; ++k) cells.push_back({row, columns[k], values[k], {}});
    cells.push_back(
        {row, 2, 0, QString::fromStdU16String(std::u16string(layer.material)).toStdString()});
    ++row;
  });
  return cells;
}

// The same cells through libxlsxwriter's calls alone, each number with one format.
void WriteCellsAlone(benchmark::State& state, const Building& building, const std::string& path) {
  lxw_row_t summary_cells = 0;
  const std::vector<Cell> cells = CellsOf(building, summary_cells);
  for (auto _ : state) {
    lxw_workbook_options options{};
    // In this mode libxlsxwriter lets a row go once a later one is begun, so the cells must arrive
    // in row order, as CellsOf makes them; within a row the columns may come in any order.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    lxw_format* number = workbook_add_format(book);
    format_set_num_format(number, "0.000");
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Сграда");
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i == summary_cells) sheet = workbook_add_worksheet(book, "Слоеве");
      const Cell& cell = cells[i];
      if (cell.text.empty()) {
        worksheet_write_number(sheet, cell.row, cell.column, cell.number, number);
      } else {
        worksheet_write_string(sheet, cell.row, cell.column, cell.text.c_str(), nullptr);
      }
    }
    // Closing assembles the file and frees the workbook with its sheets and formats, so it belongs
    // inside the measured loop, and the next iteration needs a new book.
    benchmark::DoNotOptimize(workbook_close(book));
  }
}

}  // namespace
}  // namespace brevando::bench

int main(int argc, char** argv) {
  using namespace brevando;
  using namespace brevando::bench;
  // The lambdas below hold references to the directory, the path and the building, so these must
  // live until RunFigures returns.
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
