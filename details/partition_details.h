#pragma once

#include <QDialog>
#include <QPointer>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "building.h"
#include "partition_sheet.h"

class QLineEdit;
class QTableWidget;

namespace brevando {

// The details of one partition, in a window of its own beside the main one: its name, its inputs,
// the table of its section from inside to outside, the picture of it, U and the loss, and a button
// that prints them. It keeps its own copy of the partition. Esc closes it; Ctrl+C in the table
// copies the table as tab-separated text. A window too short for the picture scrolls.
class PartitionDetails : public QDialog {
  Q_OBJECT

 public:
  // number counts the partitions from 1, as the report does.
  PartitionDetails(PartitionRecord partition, int number, QWidget* main_window);

  const QTableWidget& Table() const { return *table_; }
  QLineEdit& NameField() const { return *name_field_; }
  // The partition's number, after partitions before it were taken out.
  void SetNumber(int number);
  // The name as the building keeps it now.
  void SetName(const std::u16string& name);
  void Print();  // through the print dialog, which also prints to a PDF file
  void CopyTable() const;

 signals:
  // The user has given the partition this name in the field.
  void Named(const QString& name);

 private:
  void ShowTitle();

  PartitionRecord partition_;
  int number_;
  PartitionSheet sheet_;
  QLineEdit* name_field_ = nullptr;
  QTableWidget* table_ = nullptr;
};

// Fills a table with the rows of a partition's section.
void FillSectionTable(QTableWidget& table, const PartitionSheet& sheet);

// The section's table as tab-separated lines, its headings first, as a spreadsheet pastes it.
QString SectionTableText(const PartitionSheet& sheet);

// The details windows of the partitions of a building: one at most for each partition, kept in
// step with the building by its owner.
class PartitionDetailsWindows {
 public:
  // named hears the names the user gives in a window, with the window's partition (0-based).
  using NameHandler = std::function<void(std::size_t partition, const QString& name)>;

  explicit PartitionDetailsWindows(QWidget& main_window, NameHandler named = {})
      : main_window_(main_window), named_(std::move(named)) {}
  ~PartitionDetailsWindows() { CloseAll(); }

  // Opens the window of the building's partition (0-based), or raises it when it is open.
  PartitionDetails& Show(const Building& building, std::size_t partition);
  // Before these partitions are taken out of the building: closes their windows, and those of the
  // partitions after them move up with them.
  void Remove(std::span<const std::size_t> partitions);
  // When the building is emptied or replaced.
  void CloseAll();
  // After the partition was named elsewhere.
  void Rename(std::size_t partition, const std::u16string& name);

  PartitionDetails* Window(std::size_t partition) const;

 private:
  QWidget& main_window_;
  NameHandler named_;
  std::vector<QPointer<PartitionDetails>> windows_;  // by partition
};

}  // namespace brevando
