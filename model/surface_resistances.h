#pragma once

namespace brevando {

// The heat transfer resistances of a partition's two surfaces, m²K/W: 1/αi inside and 1/αe outside
// of the formula picture.
inline constexpr double InsideSurfaceResistance = 1.0 / 8;    // Rsi
inline constexpr double OutsideSurfaceResistance = 1.0 / 24;  // Rse

}  // namespace brevando
