#pragma once

#include <cstdint>
#include <functional>

#include "layer_register.h"
#include "window_operations.h"

namespace brevando {

inline constexpr std::int16_t DefaultInsideTemperature = 22;
inline constexpr std::int16_t DefaultOutsideTemperature = -12;

// The window's load event: default temperatures, no layers, the credit line and the filled
// material chooser. Gives no control the focus.
void Form_Load(WindowOperations& window, LayerRegister& layers);

// "Изчисти" in the partition frame: abandons the partition being entered.
void Command5_Click(WindowOperations& window, LayerRegister& layers);

// "Изчисти" in the results frame: also empties the results list, the building behind it and the
// total, through clear_results.
void Command3_Click(WindowOperations& window, LayerRegister& layers,
                    const std::function<void()>& clear_results);

}  // namespace brevando
