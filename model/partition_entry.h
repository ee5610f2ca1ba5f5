#pragma once

#include <functional>

#include "building.h"
#include "layer_register.h"
#include "partition.h"
#include "window_operations.h"

namespace brevando {

// Hears the partition "Пресметни" computed, to put it into the building.
using ComputedPartition = std::function<void(PartitionRecord partition)>;

// The "Пресметни" button: computes U and the heat loss of the partition entered, hands it on to
// be kept and shown, and starts a new partition.
void Command1_Click(WindowOperations& window, LayerRegister& layers,
                    const ComputedPartition& computed);
// The partition appended to the building, its block to the results list.
void Command1_Click(WindowOperations& window, LayerRegister& layers, Building& building);

}  // namespace brevando
