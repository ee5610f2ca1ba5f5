#pragma once

#include <QString>
#include <cstddef>

#include "building.h"
#include "partition_details.h"

class QWidget;

namespace brevando {

// "Наименувай...": asks for the name of the partition, the present one given, and keeps it in the
// building and in the partition's details window, if open. Nothing changes on Cancel.
void AskPartitionName(QWidget& window, Building& building, PartitionDetailsWindows& details,
                      std::size_t partition);

// A name given in the details window, or by the question.
void NamePartition(Building& building, PartitionDetailsWindows& details, std::size_t partition,
                   const QString& name);

// Whether this program can write workbooks; the Windows build cannot yet.
bool WritesWorkbooks();

// "Запази като таблица...": the building as a workbook, to a file the user chooses, named after
// the building's file where it has one. A failure is told in a warning box.
void SaveWorkbook(QWidget& window, const Building& building, const QString& building_file);

}  // namespace brevando
