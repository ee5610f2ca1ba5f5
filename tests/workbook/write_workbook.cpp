// Writes the workbook of a building of varied partitions, some named, and beside it the figures
// the program itself has for every cell, at full precision: "sheet<TAB>row<TAB>column<TAB>value",
// rows and columns from 1, numbers in their shortest exact form, in the environment's locale.
// Usage: write_workbook OUT.xlsx OUT.txt
#include <QFile>
#include <QString>
#include <QTextStream>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>

#include "building_figures.h"
#include "losses_sum.h"
#include "number_text.h"
#include "workbook.h"
#include "worked_building.h"

using namespace brevando;

namespace {

// Whatever the locale.
QString Exact(double value) {
  char digits[64];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return QString::fromLatin1(digits, end - digits);
}

Building VariedBuilding() {
  std::vector<PartitionInput> partitions = {
      testing::WorkedPartitionInput(), testing::ManyLayeredInput(7), testing::ManyLayeredInput(22)};
  partitions[1].texts = {u"12.37", u"3.05", u"21.5", u"-17.25"};
  // A thickness under a tenth of a millimetre and an area above a million square metres.
  partitions[2].texts = {u"1234.5", u"987.6", u"-5", u"30"};
  partitions[2].layers[3].thickness = u"0.004";
  Building building = testing::BuildingOf(partitions);
  building.SetName(0, u"Северна стена");
  building.SetName(2, u"Покрив „А“\t№ 2");
  return building;
}

}  // namespace

int main(int argc, char** argv) {
  // The locale of the environment, as the program takes it at start-up.
  std::setlocale(LC_ALL, "");
  if (argc != 3) return 2;
  const Building building = VariedBuilding();
  const auto written = WriteWorkbook(building, QString::fromLocal8Bit(argv[1]));
  if (const auto* fault = std::get_if<Fault>(&written)) {
    std::fprintf(stderr, "%s\n", fault->reason.toUtf8().constData());
    return 1;
  }
  QFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::WriteOnly)) return 1;
  QTextStream out(&file);
  const auto cell = [&out](const char* sheet, int row, int column, const QString& value) {
    out << sheet << '\t' << row << '\t' << column << '\t' << value << '\n';
  };
  const std::vector<std::optional<double>> shares = LossShares(building);
  int row = 2;
  for (std::size_t p = 0; p < building.Partitions().size(); ++p, ++row) {
    const PartitionRecord& partition = building.Partitions()[p];
    cell("Сграда", row, 1, Exact(static_cast<double>(p + 1)));
    cell("Сграда", row, 2, QString::fromStdU16String(partition.name));
    cell("Сграда", row, 3, Exact(ParseNumber(partition.texts.length)));
    cell("Сграда", row, 4, Exact(ParseNumber(partition.texts.height)));
    cell("Сграда", row, 5, Exact(partition.figures.A));
    cell("Сграда", row, 6, Exact(static_cast<double>(partition.layers.size())));
    cell("Сграда", row, 7, Exact(partition.figures.U));
    cell("Сграда", row, 8, Exact(std::floor(partition.figures.Q)));
    cell("Сграда", row, 9, Exact(*shares[p]));
  }
  cell("Сграда", row + 1, 8, Exact(ParseNumber(*BuildingTotalText(building))));
  row = 2;
  ForEachLayerFigureRow(building, [&cell, &row](const LayerFigureRow& layer) {
    cell("Слоеве", row, 1, Exact(static_cast<double>(layer.partition + 1)));
    cell("Слоеве", row, 2, Exact(static_cast<double>(layer.layer + 1)));
    cell("Слоеве", row, 3, QString::fromStdU16String(std::u16string(layer.material)));
    cell("Слоеве", row, 4, Exact(layer.thickness));
    cell("Слоеве", row, 5, Exact(layer.conductivity));
    cell("Слоеве", row, 6, Exact(layer.resistance));
    cell("Слоеве", row, 7, Exact(layer.inner_face));
    cell("Слоеве", row, 8, Exact(layer.outer_face));
    ++row;
  });
  return 0;
}
