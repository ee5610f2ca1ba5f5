#pragma once

#include <QDate>

#include "building.h"

class QPrinter;
class QWidget;

namespace brevando {

// The printed report of a building: a title with the date, then per partition its inputs, the
// table of its section with R and the temperatures, U and the loss; at the end the building's
// total as "Сумирай всичко" gives it. Margins of at least 15 mm, each page numbered, no table row
// split across pages.
//
// A report that takes more than about half a second shows its progress in a dialog over
// progress_parent, whose Cancel stops it: a file being printed to is then not written at all,
// and a printer's job is aborted. Gives whether the report was printed whole.
bool PrintReport(const Building& building, QPrinter& printer, QWidget* progress_parent,
                 QDate date = QDate::currentDate());

// The report of one partition, numbered as in the building, with the picture of its section.
bool PrintPartition(const PartitionRecord& partition, int number, QPrinter& printer,
                    QWidget* progress_parent, QDate date = QDate::currentDate());

}  // namespace brevando
