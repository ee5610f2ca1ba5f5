#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "window_operations.h"

namespace brevando {

// "Загуби:  102 W": the last line of a partition's block, for its loss Q in watts.
void AppendLossLine(std::u16string& text, double Q);

// The "Сумирай всичко" button: adds up every loss line of the results list and shows the total in
// kilowatts.
void Command2_Click(WindowOperations& window);

// The figure of a loss line in watts, and 0 for any other line.
double LineWatts(std::u16string_view line);

// What "Сумирай всичко" shows for a sum of the loss lines' watts, "0.102 kW"; nothing when it
// would warn.
std::optional<std::u16string> TotalText(double watts);

}  // namespace brevando
