#pragma once

#include <string_view>
#include <vector>

#include "layer_register.h"
#include "window_operations.h"

namespace brevando {

// One layer of a partition: its name as shown, and its figures.
struct LayerFigures {
  std::u16string_view name;  // a part of the layer's line in the register
  double D = 0;              // thickness, m
  double R = 0;              // thermal resistance, m²K/W
};

// What one partition comes to, each figure in the order the calculation fixes.
struct PartitionFigures {
  std::vector<LayerFigures> layers;
  double total_resistance = 0;        // m²K/W
  double U = 0;                       // W/m²K
  double A = 0;                       // m²
  double temperature_difference = 0;  // inside less outside, K
  double Q = 0;                       // W
  // Every figure is finite, each layer's conductivity and R among them.
  bool calculable = true;
};

// The layers of the register, for a partition of L by W metres between the two temperatures.
PartitionFigures CalculatePartition(const LayerRegister& layers, double L, double W, double inside,
                                    double outside);

// The "Пресметни" button: computes U and the heat loss of the partition entered, appends its block
// to the results list and starts a new partition.
void Command1_Click(WindowOperations& window, LayerRegister& layers);

}  // namespace brevando
