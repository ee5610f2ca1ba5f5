#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "building.h"
#include "quantity_text.h"

namespace brevando {

// The figure in the form of its quantity (quantity_text.h), as a QString.
QString FigureText(Quantity quantity, double value);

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

// "Преграда 3", or "Преграда 3 — Северна стена" for a named one.
QString PartitionTitle(int number, const std::u16string& name);

// What the details window, its picture and the printed report show of one partition: the texts
// already made, and the figures the picture places by.
struct PartitionSheet {
  QString length, height, inside, outside;  // as typed, with their units
  QString area, difference;                 // with their units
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

// The row's texts in the order of the table's columns.
QStringList SectionCells(const SectionRow& row);

// The table's column headings, as the window and the report show them.
QStringList SectionColumns();

// "Вътрешна повърхност: 21.0 °C, U = 0.240 W/m²K, ...": the picture's description.
QString SectionDescription(const PartitionSheet& sheet);

}  // namespace brevando
