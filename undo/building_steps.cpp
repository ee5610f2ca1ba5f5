/*
 * Does and undoes the changes that the history pushes. Records are moved between the building and
 * the step, so a step holds whatever is not shown at the moment. The stack undoes in reverse
 * order, so each undo meets the building as its own redo left it and the stored indices still fit.
 * Steps that can affect the total keep its caption before they touch anything and put that text
 * back on undo.
 */
#include "building_steps.h"

#include <utility>

#include "building_history.h"
#include "shown_building.h"

namespace brevando {

void BuildingStep::KeepTotal() {
  total_before_ = TotalShown(history_.Window());
}

void BuildingStep::GiveTotalBack() {
  ShowTotal(history_.Window(), total_before_);
}

AddStep::AddStep(BuildingHistory& history, PartitionRecord partition)
    : BuildingStep(history), partition_(std::move(partition)) {
  // The partition is not appended yet, hence the 1: with three present the text says 4.
  setText(QStringLiteral("добавяне на преграда %1").arg(history.Current().Partitions().size() + 1));
}

// "Пресметни" leaves the total as it was.
void AddStep::redo() {
  KeepTotal();
  // partition_ is moved from here on, until undo fills it again for the next redo.
  AppendPartition(history_.Window(), history_.Record(), std::move(partition_));
}

void AddStep::undo() {
  Building& building = history_.Record();
  // Later steps are undone already, so the added partition is the last one.
  partition_ = TakePartition(history_.Window(), building, building.Partitions().size() - 1);
  GiveTotalBack();
  history_.TellRearranged();
}

RemoveStep::RemoveStep(BuildingHistory& history, std::vector<std::size_t> partitions)
    : BuildingStep(history), partitions_(std::move(partitions)) {
  setText(partitions_.size() == 1
              ? QStringLiteral("премахване на преграда %1").arg(partitions_.front() + 1)
              : QStringLiteral("премахване на %1 прегради").arg(partitions_.size()));
}

void RemoveStep::redo() {
  KeepTotal();
  // Going from the last index down, a removal does not shift those still to come. taken_[i] is the
  // record from partitions_[i].
  taken_ = RemovePartitions(history_.Window(), history_.Record(), partitions_);
  // The first time, the windows of the partitions were told before.
  if (done_before_) history_.TellRearranged();
  done_before_ = true;
}

// From the first, so that each goes back to its place.
void RemoveStep::undo() {
  // For {4, 1} this puts back 1 and then 4; the other way round, 4 would be counted in a list
  // still too short. The test before the decrement keeps the unsigned index from wrapping below
  // zero.
  for (std::size_t i = partitions_.size(); i-- > 0;) {
    InsertPartition(history_.Window(), history_.Record(), partitions_[i], std::move(taken_[i]));
  }
  taken_.clear();
  GiveTotalBack();
  history_.TellRearranged();
}

NameStep::NameStep(BuildingHistory& history, std::size_t partition, std::u16string name)
    : BuildingStep(history), partition_(partition), other_(std::move(name)) {
  setText(QStringLiteral("наименуване на преграда %1").arg(partition + 1));
}

void NameStep::redo() {
  Swap();
}

void NameStep::undo() {
  Swap();
}

// Exchanging the shown name with the kept one is its own inverse, so redo and undo share it. The
// shown name is copied before SetName overwrites it.
void NameStep::Swap() {
  std::u16string shown = history_.Current().Partitions().at(partition_).name;
  history_.Record().SetName(partition_, other_);
  other_ = std::move(shown);
  history_.TellRenamed(partition_);
}

ChangeStep::ChangeStep(BuildingHistory& history, std::size_t partition, PartitionRecord record)
    : BuildingStep(history), partition_(partition), other_(std::move(record)) {
  setText(QStringLiteral("промяна на преграда %1").arg(partition + 1));
}

void ChangeStep::Swap() {
  // The new record goes in and the one it replaces comes back, ready for the opposite step.
  other_ = PutPartition(history_.Window(), history_.Record(), partition_, std::move(other_));
  history_.TellRearranged();
}

void ChangeStep::redo() {
  KeepTotal();
  Swap();
  // Summed after the swap, so that the new record counts; undo needs no sum, as it has the old
  // caption.
  SumAgain(history_.Window(), history_.Record());
}

void ChangeStep::undo() {
  Swap();
  GiveTotalBack();
}

ReplaceStep::ReplaceStep(BuildingHistory& history, std::vector<PartitionRecord> partitions,
                         QString file, const QString& text)
    : BuildingStep(history), other_(std::move(partitions)), file_after_(std::move(file)) {
  setText(text);
}

void ReplaceStep::redo() {
  KeepTotal();
  // Read at each redo, before SetFile below replaces it.
  file_before_ = history_.File();
  // other_ hands over the partitions to show and receives those they replace, so undo can make the
  // same call.
  other_ = ShowPartitions(history_.Window(), history_.Record(), std::move(other_));
  ShowTotal(history_.Window(), u" ");
  history_.SetFile(file_after_);
}

void ReplaceStep::undo() {
  other_ = ShowPartitions(history_.Window(), history_.Record(), std::move(other_));
  GiveTotalBack();
  history_.SetFile(file_before_);
}

}  // namespace brevando
