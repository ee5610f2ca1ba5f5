/*
 * Derives the temperatures through a partition from its finished figures, with the same U and
 * surface resistances.
 */
#include "temperatures.h"

#include "surface_resistances.h"

namespace brevando {

double TotalResistance(const PartitionFigures& figures) {
  return (OutsideSurfaceResistance + figures.total_resistance) + InsideSurfaceResistance;
}

SectionTemperatures CalculateTemperatures(const PartitionFigures& figures, double inside) {
  SectionTemperatures section;
  section.heat_flux = figures.U * figures.temperature_difference;
  section.boundaries.reserve(figures.layers.size() + 1);
  double passed = InsideSurfaceResistance;
  section.boundaries.push_back(inside - section.heat_flux * passed);
  // With 20 inside, 0 outside and one layer of R 5/6, U is 1 and the flux 20, so the boundaries
  // are 17.5 and about 0.83.
  for (const LayerFigures& layer : figures.layers) {
    passed += layer.R;
    section.boundaries.push_back(inside - section.heat_flux * passed);
  }
  return section;
}

}  // namespace brevando
