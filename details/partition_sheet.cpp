/*
 * Turns a computed partition into the texts and numbers that the window, the picture and the
 * printed report share, so that they agree. MakeSheet takes the inputs as typed, formats the
 * computed figures by their quantity, and works out the temperatures through the section from the
 * figures and the inside temperature. Its rows, bands and temperatures all run from inside to
 * outside.
 */
#include "partition_sheet.h"

#include <cmath>

#include "layer_register.h"
#include "number_text.h"
#include "qt_text.h"
#include "surface_resistances.h"
#include "temperatures.h"

namespace brevando {
namespace {

QString WithUnit(const QString& number, const char* unit) {
  return number + QLatin1Char(' ') + QString::fromUtf8(unit);
}

// A field as the user typed it; an emptied one reads as 0, and says so.
QString TypedText(const std::u16string& typed) {
  // A field of spaces alone counts as emptied.
  const QString text = ToQString(typed).trimmed();
  return text.isEmpty() ? QStringLiteral("0") : text;
}

QString Temperature(double value) {
  return FigureText(Quantity::Temperature, value);
}

}  // namespace

QString FigureText(Quantity quantity, double value) {
  return ToQString(QuantityText(quantity, value));
}

QString PartitionTitle(int number, const std::u16string& name) {
  QString title = QStringLiteral("Преграда %1").arg(number);
  if (!name.empty()) title += QStringLiteral(" — ") + ToQString(name);
  return title;
}

// Cells and headings are matched by position, so this order must be that of SectionColumns. A new
// column also needs the cell count in FillSectionTable and the column edges in report.cpp changed.
QStringList SectionCells(const SectionRow& row) {
  return {row.place, row.thickness, row.conductivity, row.resistance, row.temperature};
}

QStringList SectionColumns() {
  return {"Място / слой", "d (m)", "λ (W/m.K)", "R (m²K/W)", "θ (°C)"};
}

PartitionSheet MakeSheet(const PartitionRecord& partition) {
  const PartitionFigures& figures = partition.figures;
  const double inside = ParseNumber(partition.texts.inside);
  const double outside = ParseNumber(partition.texts.outside);
  // The boundaries run from the inside surface to the outside one, one more than the layers: two
  // layers have three.
  const SectionTemperatures section = CalculateTemperatures(figures, inside);

  PartitionSheet sheet;
  sheet.length = WithUnit(TypedText(partition.texts.length), "m");
  sheet.height = WithUnit(TypedText(partition.texts.height), "m");
  sheet.area = WithUnit(FigureText(Quantity::Area, figures.A), "m²");
  sheet.inside = WithUnit(TypedText(partition.texts.inside), "°C");
  sheet.outside = WithUnit(TypedText(partition.texts.outside), "°C");
  sheet.difference = WithUnit(Temperature(figures.temperature_difference), "K");
  // From here to the inside surface the texts carry no unit; whoever shows them adds it.
  sheet.layer_resistance = FigureText(Quantity::Resistance, figures.total_resistance);
  sheet.total_resistance = FigureText(Quantity::Resistance, TotalResistance(figures));
  sheet.U = FigureText(Quantity::Transmittance, figures.U);
  sheet.heat_flux = FigureText(Quantity::HeatFlux, section.heat_flux);
  // Rounded down to whole watts, as in the report's summary: 412.7 shows as 412, and -412.3 as
  // -413.
  sheet.loss = ToQString(TrimmedNumberText(std::floor(figures.Q)));
  sheet.inside_surface = Temperature(section.boundaries.front());

  const std::size_t count = figures.layers.size();
  sheet.rows.reserve(static_cast<std::size_t>(BlockLineCount(count)));
  sheet.bands.reserve(count);
  // The boundaries, one more than the layers, and the air on both sides: two layers give five
  // temperatures.
  sheet.temperatures.reserve(count + 3);
  sheet.temperatures.push_back(inside);
  sheet.temperatures.insert(sheet.temperatures.end(), section.boundaries.begin(),
                            section.boundaries.end());
  sheet.temperatures.push_back(outside);

  // Six rows are there whatever the layers: air, resistance and surface on each side. Two layers
  // add two rows and one boundary, nine in all.
  sheet.rows.push_back({"Въздух вътре", {}, {}, {}, Temperature(inside)});
  sheet.rows.push_back(
      {"Rsi = 1/αi", {}, {}, FigureText(Quantity::Resistance, InsideSurfaceResistance), {}});
  sheet.rows.push_back({"Вътрешна повърхност", {}, {}, {}, sheet.inside_surface});
  for (std::size_t i = 0; i < count; ++i) {
    // The name and λ come from the layer's line, the thickness and R from the computed figures, so
    // layer_lines and figures.layers must match index by index.
    const LayerLineParts parts = SplitLayerLine(partition.layer_lines[i]);
    const LayerFigures& layer = figures.layers[i];
    const QString name = ToQString(parts.name);
    const QString thickness = FigureText(Quantity::Thickness, layer.D);
    sheet.rows.push_back({QString::number(i + 1) + QStringLiteral(". ") + name,
                          thickness,
                          ToQString(parts.conductivity).trimmed(),
                          FigureText(Quantity::Resistance, layer.R),
                          {}});
    sheet.bands.push_back({name, WithUnit(thickness, "m"), layer.D});
    // Boundary 0 is the inside surface, so the one after layer i is i + 1: for i = 0 the row
    // "Граница 1–2" takes boundaries[1]. The last layer ends at the outside surface, which has its
    // own row below.
    if (i + 1 < count) {
      sheet.rows.push_back({QStringLiteral("Граница %1–%2").arg(i + 1).arg(i + 2),
                            {},
                            {},
                            {},
                            Temperature(section.boundaries[i + 1])});
    }
  }
  sheet.rows.push_back({"Външна повърхност", {}, {}, {}, Temperature(section.boundaries.back())});
  sheet.rows.push_back(
      {"Rse = 1/αe", {}, {}, FigureText(Quantity::Resistance, OutsideSurfaceResistance), {}});
  sheet.rows.push_back({"Въздух вън", {}, {}, {}, Temperature(outside)});
  return sheet;
}

// The inside and outside texts already end in °C, so only the surface temperature gets it here.
// One arg call fills all four places at once, so a percent sign in a typed text is not taken for a
// place.
QString SectionDescription(const PartitionSheet& sheet) {
  return QStringLiteral(
             "Вътрешна повърхност: %1 °C, U = %2 W/m²K; слоевете отвътре навън, "
             "от %3 вътре до %4 вън.")
      .arg(sheet.inside_surface, sheet.U, sheet.inside, sheet.outside);
}

}  // namespace brevando
