#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "building.h"

namespace brevando {

// One layer of a building's partition with its figures, the temperatures at its two faces among
// them: a row of the table of every layer.
struct LayerFigureRow {
  std::size_t partition = 0;  // from 0
  std::size_t layer = 0;      // from 0, inside first
  std::u16string_view material;
  double thickness = 0;     // d, m
  double conductivity = 0;  // λ, W/m.K, as the layer line gives it
  double resistance = 0;    // R, m²K/W
  double inner_face = 0;    // θ, °C
  double outer_face = 0;    // θ, °C
};

// Each layer of each partition in order; the views live as long as the building's lines.
void ForEachLayerFigureRow(const Building& building,
                           const std::function<void(const LayerFigureRow&)>& row);

}  // namespace brevando
