#pragma once

#include <QString>
#include <QUndoCommand>
#include <cstddef>
#include <string>
#include <vector>

#include "building.h"

namespace brevando {

class BuildingHistory;

// The steps of the building's history. Each keeps what its undoing needs, the total shown before
// it among them, so that undoing gives back the results list and the total exactly.
class BuildingStep : public QUndoCommand {
 protected:
  explicit BuildingStep(BuildingHistory& history) : history_(history) {}
  // Before the step is done: the total as it is shown.
  void KeepTotal();
  void GiveTotalBack();

  BuildingHistory& history_;
  std::u16string total_before_;
};

// A partition "Пресметни" appended.
class AddStep final : public BuildingStep {
 public:
  AddStep(BuildingHistory& history, PartitionRecord partition);
  void redo() override;
  void undo() override;

 private:
  PartitionRecord partition_;
};

// Partitions taken out, each once, the last first.
class RemoveStep final : public BuildingStep {
 public:
  RemoveStep(BuildingHistory& history, std::vector<std::size_t> partitions);
  void redo() override;
  void undo() override;

 private:
  std::vector<std::size_t> partitions_;
  std::vector<PartitionRecord> taken_;
  bool done_before_ = false;
};

// A partition changed in place.
class ChangeStep final : public BuildingStep {
 public:
  ChangeStep(BuildingHistory& history, std::size_t partition, PartitionRecord record);
  void redo() override;
  void undo() override;

 private:
  void Swap();

  std::size_t partition_;
  PartitionRecord other_;  // the record not shown
};

// A partition named, or its name taken away.
class NameStep final : public BuildingStep {
 public:
  NameStep(BuildingHistory& history, std::size_t partition, std::u16string name);
  void redo() override;
  void undo() override;

 private:
  void Swap();

  std::size_t partition_;
  std::u16string other_;  // the name not kept
};

// Every partition at once: the results cleared, a file opened, a new building. The file changes
// with them.
class ReplaceStep final : public BuildingStep {
 public:
  ReplaceStep(BuildingHistory& history, std::vector<PartitionRecord> partitions, QString file,
              const QString& text);
  void redo() override;
  void undo() override;

 private:
  std::vector<PartitionRecord> other_;  // the partitions not shown
  QString file_after_;
  QString file_before_;
};

}  // namespace brevando
