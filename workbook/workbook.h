#pragma once

#include <QString>

#include "building.h"
#include "fault.h"

namespace brevando {

// The building as an .xlsx workbook: a sheet "Сграда" with a row per partition (number, name, L,
// H, A, layers, U, Q and its share of the total) and the building's total as "Сумирай всичко"
// gives it, and a sheet "Слоеве" with a row per layer (partition, layer, material, d, λ, R, and θ
// at its inner and outer faces). Numbers are stored whole, shown in the forms of the details
// window. The file takes the place of one there only once it is written whole; a failure says
// why, in Bulgarian, and leaves an earlier file whole.
Outcome<Done> WriteWorkbook(const Building& building, const QString& path);

}  // namespace brevando
