#pragma once

#include "window_operations.h"

namespace brevando {

// The "Сумирай всичко" button: adds up every loss line of the results list and shows the total in
// kilowatts.
void Command2_Click(WindowOperations& window);

}  // namespace brevando
