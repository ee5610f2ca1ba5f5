#pragma once

#include <QDate>

#include "building.h"
#include "fault.h"
#include "work_progress.h"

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
// and a printer's job is aborted. A report printed into a PDF file takes the earlier file's place
// only when it was written whole. A print that fails is reported in a box "Грешка при печат:"
// over progress_parent, once the progress is gone. Gives how the print ended, or its fault.
Outcome<Ending> PrintReport(const Building& building, QPrinter& printer, QWidget* progress_parent,
                 QDate date = QDate::currentDate());

// The report of one partition, numbered as in the building, with the picture of its section.
Outcome<Ending> PrintPartition(const PartitionRecord& partition, int number, QPrinter& printer,
                    QWidget* progress_parent, QDate date = QDate::currentDate());

}  // namespace brevando
