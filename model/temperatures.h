#pragma once

#include <vector>

#include "partition.h"

namespace brevando {

// The temperatures through a partition, its layers taken as running from inside to outside.
struct SectionTemperatures {
  double heat_flux = 0;  // q = U·ΔT, W/m²
  // At the inside surface, at each boundary between two layers and at the outside surface, in
  // that order: one more than the layers, °C.
  std::vector<double> boundaries;
};

// Rобщо = Rse + ΣR + Rsi, added in the order U was taken from it.
double TotalResistance(const PartitionFigures& figures);

// θ = θi − q·(Rsi + the resistances of the layers passed so far), from the partition's figures and
// the inside temperature its ΔT was taken from.
SectionTemperatures CalculateTemperatures(const PartitionFigures& figures, double inside);

}  // namespace brevando
