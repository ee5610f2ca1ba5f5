#include "partition_sheet.h"

#include <cmath>

#include "layer_register.h"
#include "number_text.h"
#include "qt_text.h"
#include "surface_resistances.h"
#include "temperatures.h"

namespace brevando {
namespace {

constexpr int Significant = 3;

// The model's own text of a size, as the results list shows it: "5", "2.5", "0.25".
QString SizeText(double metres) {
  return ToQString(LeadingZeroText(metres));
}

QString WithUnit(const QString& number, const char* unit) {
  return number + QLatin1Char(' ') + QString::fromUtf8(unit);
}

}  // namespace

QString SignificantText(double value) {
  if (value == 0 || !std::isfinite(value)) return QString::number(value, 'f', Significant - 1);
  // Rounded first, so that 9.996 counts its digits as the 10.0 it becomes.
  const double rounded = QString::number(value, 'e', Significant - 1).toDouble();
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
  return QString::number(rounded, 'f', std::max(0, Significant - 1 - exponent));
}

QString TemperatureText(double value) {
  QString text = QString::number(value, 'f', 1);
  if (text == QLatin1String("-0.0")) text.remove(0, 1);
  return text;
}

QStringList SectionColumns() {
  return {QString(), "d (m)", "λ (W/m.K)", "R (m²K/W)", "θ (°C)"};
}

PartitionSheet MakeSheet(const PartitionRecord& partition) {
  const PartitionFigures& figures = partition.figures;
  const double inside = ParseNumber(partition.texts.inside);
  const double outside = ParseNumber(partition.texts.outside);
  const SectionTemperatures section = CalculateTemperatures(figures, inside);

  PartitionSheet sheet;
  sheet.length = WithUnit(SizeText(ParseNumber(partition.texts.length)), "m");
  sheet.height = WithUnit(SizeText(ParseNumber(partition.texts.height)), "m");
  sheet.area = WithUnit(SignificantText(figures.A), "m²");
  sheet.inside = WithUnit(TemperatureText(inside), "°C");
  sheet.outside = WithUnit(TemperatureText(outside), "°C");
  sheet.difference = WithUnit(TemperatureText(figures.temperature_difference), "K");
  sheet.layer_resistance = SignificantText(figures.total_resistance);
  sheet.total_resistance = SignificantText((OutsideSurfaceResistance + figures.total_resistance) +
                                           InsideSurfaceResistance);
  sheet.U = SignificantText(figures.U);
  sheet.heat_flux = SignificantText(section.heat_flux);
  sheet.loss = ToQString(TrimmedNumberText(std::floor(figures.Q)));
  sheet.inside_surface = TemperatureText(section.boundaries.front());

  const std::size_t count = figures.layers.size();
  sheet.rows.reserve(2 * count + 5);
  sheet.bands.reserve(count);
  sheet.temperatures.reserve(count + 3);
  sheet.temperatures.push_back(inside);
  sheet.temperatures.insert(sheet.temperatures.end(), section.boundaries.begin(),
                            section.boundaries.end());
  sheet.temperatures.push_back(outside);

  sheet.rows.push_back({"Въздух вътре", {}, {}, {}, TemperatureText(inside)});
  sheet.rows.push_back({"Rsi = 1/αi", {}, {}, SignificantText(InsideSurfaceResistance), {}});
  sheet.rows.push_back({"Вътрешна повърхност", {}, {}, {}, sheet.inside_surface});
  for (std::size_t i = 0; i < count; ++i) {
    const std::u16string line = LayerLineText(partition.layers[i]);
    const LayerLineParts parts = SplitLayerLine(line);
    const LayerFigures& layer = figures.layers[i];
    const QString name = ToQString(parts.name);
    const QString thickness = SizeText(layer.D);
    sheet.rows.push_back({QString::number(i + 1) + QStringLiteral(". ") + name,
                          thickness,
                          ToQString(parts.conductivity).trimmed(),
                          SignificantText(layer.R),
                          {}});
    sheet.bands.push_back({name, WithUnit(thickness, "m"), layer.D});
    if (i + 1 < count) {
      sheet.rows.push_back({QStringLiteral("Граница %1–%2").arg(i + 1).arg(i + 2),
                            {},
                            {},
                            {},
                            TemperatureText(section.boundaries[i + 1])});
    }
  }
  sheet.rows.push_back(
      {"Външна повърхност", {}, {}, {}, TemperatureText(section.boundaries.back())});
  sheet.rows.push_back({"Rse = 1/αe", {}, {}, SignificantText(OutsideSurfaceResistance), {}});
  sheet.rows.push_back({"Въздух вън", {}, {}, {}, TemperatureText(outside)});
  return sheet;
}

QString SectionDescription(const PartitionSheet& sheet) {
  return QStringLiteral(
             "Вътрешна повърхност: %1 °C, U = %2 W/m²K; слоевете отвътре навън, "
             "от %3 вътре до %4 вън.")
      .arg(sheet.inside_surface, sheet.U, sheet.inside, sheet.outside);
}

}  // namespace brevando
