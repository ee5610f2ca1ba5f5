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

// Whether a partition is being entered: a layer entered, a thickness typed, or sizes other than
// those the last partition computed or filled in left in the fields.
bool EntryInProgress(const WindowOperations& window, const LayerRegister& layers,
                     const PartitionTexts& left);

// Fills the entry from a partition of the building: its four field texts, and its layers entered
// again one by one through "Въведи Слоя...", so that the register, the layer count and the layer
// list show what typing them would have shown. Stops at a layer "Въведи Слоя..." refuses, as it
// refuses every layer of a partition whose length or height is zero. The focus goes to the length.
void FillEntry(WindowOperations& window, LayerRegister& layers, const PartitionInput& partition);

}  // namespace brevando
