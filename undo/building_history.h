#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstddef>
#include <optional>
#include <vector>

#include "building.h"
#include "window_operations.h"

namespace brevando {

// The building behind the results list and every change made to it, each one a step that can be
// undone and done again: a partition added, partitions removed, a partition changed in place, the
// results cleared, a file opened, a new building. The building's file is part of what a step
// changes. The partition being entered is not.
class BuildingHistory : public QObject {
  Q_OBJECT

 public:
  BuildingHistory(WindowOperations& window, Building& building, QObject* parent = nullptr);
  // The stack empties itself as it goes, which is no change of the building to tell anyone of:
  // the window that listens may be going too.
  ~BuildingHistory() override { stack_.blockSignals(true); }

  QUndoStack& Stack() { return stack_; }
  const Building& Current() const { return building_; }
  // The file the building came from or was saved to; empty for none.
  const QString& File() const { return file_; }

  // The partition "Пресметни" computed: appended, or in place of the partition being changed.
  void Computed(PartitionRecord partition);
  // These partitions (each once, the last first) taken out.
  void Remove(std::vector<std::size_t> partitions);
  // The partition's name as the user gave it; nothing when it keeps the name it has.
  void Name(std::size_t partition, std::u16string_view name);
  // "Изчисти всички резултати": no partition, and no total.
  void Clear();
  // "Нова сграда": no partition, no total and no file.
  void NewBuilding();
  // The partitions of a file in place of the building's.
  void Open(std::vector<PartitionRecord> partitions, const QString& file);
  // A building kept through a crash in place of the building's, unsaved, named by its file.
  void Recovered(std::vector<PartitionRecord> partitions, const QString& file);
  // The building is in this file now, as it stands.
  void Saved(const QString& file);
  // Each ends a change in place first.
  void Undo();
  void Redo();

  // The partition that the next computed partition replaces, while it is being changed.
  std::optional<std::size_t> Changing() const { return changing_; }
  void StartChange(std::size_t partition);
  void EndChange();

  // For the steps.
  WindowOperations& Window() { return window_; }
  Building& Record() { return building_; }
  void SetFile(const QString& file);
  // A step undone or done again moved, changed or brought back partitions.
  void TellRearranged() { emit Rearranged(); }
  void TellRenamed(std::size_t partition) { emit Renamed(partition); }

 signals:
  void FileChanged();
  void ChangingChanged();
  void Rearranged();
  void Renamed(std::size_t partition);

 private:
  void Push(QUndoCommand* step);

  WindowOperations& window_;
  Building& building_;
  QUndoStack stack_;
  QString file_;
  std::optional<std::size_t> changing_;
};

}  // namespace brevando
