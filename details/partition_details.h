#pragma once

#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <span>
#include <vector>

#include "building.h"
#include "partition_sheet.h"

class QTableWidget;

namespace brevando {

// The details of one partition, in a window of its own beside the main one: its inputs, the table
// of its section from inside to outside, the picture of it, U and the loss, and a button that
// prints them. It keeps its own copy of the partition. Esc closes it.
class PartitionDetails : public QWidget {
  Q_OBJECT

 public:
  // number counts the partitions from 1, as the report does.
  PartitionDetails(PartitionRecord partition, int number, QWidget* main_window);

  const QTableWidget& Table() const { return *table_; }
  // The partition's number, after partitions before it were taken out.
  void SetNumber(int number);
  void Print();  // through the print dialog, which also prints to a PDF file

 private:
  PartitionRecord partition_;
  int number_;
  PartitionSheet sheet_;
  QTableWidget* table_ = nullptr;
};

// Fills a table with the rows of a partition's section.
void FillSectionTable(QTableWidget& table, const PartitionSheet& sheet);

// The details windows of the partitions of a building: one at most for each partition, kept in
// step with the building by its owner.
class PartitionDetailsWindows {
 public:
  explicit PartitionDetailsWindows(QWidget& main_window) : main_window_(main_window) {}
  ~PartitionDetailsWindows() { CloseAll(); }

  // Opens the window of the building's partition (0-based), or raises it when it is open.
  PartitionDetails& Show(const Building& building, std::size_t partition);
  // Before these partitions (each once, the last first, as Building::PartitionsOfLines gives
  // them) are taken out of the building: closes their windows, and those of the partitions after
  // them move up with them.
  void Remove(std::span<const std::size_t> partitions);
  // When the building is emptied or replaced.
  void CloseAll();

  PartitionDetails* Window(std::size_t partition) const;

 private:
  QWidget& main_window_;
  std::vector<QPointer<PartitionDetails>> windows_;  // by partition
};

}  // namespace brevando
