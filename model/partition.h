#pragma once

#include "layer_register.h"
#include "window_operations.h"

namespace brevando {

// The "Пресметни" button: computes U and the heat loss of the partition entered, appends its block
// to the results list and starts a new partition.
void Command1_Click(WindowOperations& window, LayerRegister& layers);

}  // namespace brevando
