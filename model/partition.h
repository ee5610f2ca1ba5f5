#pragma once

#include <string>
#include <vector>

#include "layer_register.h"
#include "window_operations.h"

namespace brevando {

// What one partition comes to, each figure in the order the calculation fixes.
struct PartitionFigures {
  std::vector<std::u16string> layer_lines;  // the name line and dimension line of each layer
  std::vector<double> resistances;          // R of each layer, m²K/W
  double total_resistance = 0;              // m²K/W
  double U = 0;                             // W/m²K
  double A = 0;                             // m²
  double difference = 0;                    // inside less outside temperature, K
  double Q = 0;                             // W
  // False when a layer does not resist by a positive, finite amount or a figure is not finite.
  bool finite = true;
};

// The layers of the register, for a partition of L by W metres between the two temperatures.
PartitionFigures CalculatePartition(const LayerRegister& layers, double L, double W, double inside,
                                    double outside);

// The "Пресметни" button: computes U and the heat loss of the partition entered, appends its block
// to the results list and starts a new partition.
void Command1_Click(WindowOperations& window, LayerRegister& layers);

}  // namespace brevando
