#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "building.h"

namespace brevando {

// Figures rounded for reading, with a decimal point whatever the locale: 3 significant digits
// ("0.240", "0.0417", "4.16", "1230"), and temperatures to 0.1 degree ("21.0", "-11.7").
QString SignificantText(double value);
QString TemperatureText(double value);

// One row of a partition's table, from inside to outside: the air, a surface, a layer or a
// boundary between two layers. Empty texts where the row has no such figure.
struct SectionRow {
  QString place;
  QString thickness;     // d, m
  QString conductivity;  // λ, W/m.K, as the layer line gives it
  QString resistance;    // R, m²K/W
  QString temperature;   // θ, °C
};

// A layer as the picture draws it.
struct SectionBand {
  QString name;
  QString thickness;  // "0.25 m"
  double metres = 0;
};

// What the details window, its picture and the printed report show of one partition: the texts
// already made, and the figures the picture places by.
struct PartitionSheet {
  QString length, height, area, inside, outside, difference;  // with their units
  std::vector<SectionRow> rows;
  QString layer_resistance;  // ΣR
  QString total_resistance;  // Rsi + ΣR + Rse
  QString U, heat_flux, loss;
  QString inside_surface;  // θ at the inside surface, °C

  std::vector<SectionBand> bands;
  // The inside air, the inside surface, each boundary, the outside surface and the outside air.
  std::vector<double> temperatures;
};

PartitionSheet MakeSheet(const PartitionRecord& partition);

// The table's column headings, as the window and the report show them.
QStringList SectionColumns();

// "Вътрешна повърхност: 21.0 °C, U = 0.240 W/m²K, ...": the picture's description.
QString SectionDescription(const PartitionSheet& sheet);

}  // namespace brevando
