#pragma once

#include <QString>
#include <cstddef>

#include "building.h"
#include "building_history.h"

class QWidget;

namespace brevando {

// "Наименувай...": asks for the name of the partition, the present one given, and names it as a
// step of the building's history. Nothing changes on Cancel.
void AskPartitionName(QWidget& window, BuildingHistory& history, std::size_t partition);

// Whether this program can write workbooks; the Windows build cannot yet.
bool WritesWorkbooks();

// "Запази като таблица...": the building as a workbook, to a file the user chooses, named after
// the building's file where it has one. A failure is told in a warning box.
void SaveWorkbook(QWidget& window, const Building& building, const QString& building_file);

}  // namespace brevando
