#pragma once

#include <optional>
#include <string>
#include <vector>

#include "window_operations.h"

namespace brevando {

class Building;

// "Загуби:  102 W": the last line of a partition's block, for its loss Q in watts.
void AppendLossLine(std::u16string& text, double Q);

// The "Сумирай всичко" button: adds up every loss line of the results list and shows the total in
// kilowatts.
void Command2_Click(WindowOperations& window);

// What "Сумирай всичко" shows for the blocks of these partitions, "0.102 kW"; nothing where it
// would show nothing or warn.
std::optional<std::u16string> BuildingTotalText(const Building& building);

// Each partition's loss as a percentage of the building's, both in the whole watts "Сумирай всичко"
// adds up; none when the building's loss is zero or beyond the range of a double.
std::vector<std::optional<double>> LossShares(const Building& building);

}  // namespace brevando
