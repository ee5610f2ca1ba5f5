#pragma once

#include <QDate>
#include <QString>

#include "building.h"
#include "fault.h"
#include "work_progress.h"

class QPrinter;
class QWidget;

namespace brevando {

// The printed report of a building: first the building (its file's name, the date, the number of
// partitions) and a summary table of its partitions with their areas, U, losses and shares, and
// the building's total as "Сумирай всичко" gives it; then per partition its inputs, the table of
// its section with R and the temperatures, U and the loss, kept on one page where they fit.
// Margins of at least 15 mm, each page numbered, no table row split across pages, no line cut.
//
// A report that takes more than about half a second shows its progress in a dialog over
// progress_parent, whose Cancel stops it: a file being printed to is then not written at all,
// and a printer's job is aborted. A report printed into a PDF file takes the earlier file's place
// only when it was written whole. A print that fails is reported in a box "Грешка при печат:"
// over progress_parent, once the progress is gone. Gives how the print ended, or its fault.
// file_name: the building's file as the window's caption names it; empty when it has none.
Outcome<Ending> PrintReport(const Building& building, const QString& file_name, QPrinter& printer,
                            QWidget* progress_parent, QDate date = QDate::currentDate());

// The report of one partition, numbered as in the building, with the picture of its section.
Outcome<Ending> PrintPartition(const PartitionRecord& partition, int number, QPrinter& printer,
                               QWidget* progress_parent, QDate date = QDate::currentDate());

}  // namespace brevando
