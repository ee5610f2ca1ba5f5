/*
 * Turns each change of the building into a step and pushes it on one QUndoStack, which runs the
 * step's redo() at once; the records are changed by the steps, not here. Before partitions are
 * replaced, removed or moved, the index of the partition being changed in place is ended or
 * corrected, since it would otherwise point at another partition. The file name and the stack's
 * clean mark tell which state is the saved one.
 */
#include "building_history.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "building_steps.h"
#include "shown_building.h"

namespace brevando {

BuildingHistory::BuildingHistory(WindowOperations& window, Building& building, QObject* parent)
    : QObject(parent), window_(window), building_(building) {}

// The stack takes ownership, deletes the steps that were undone, and calls redo() before push
// returns, so callers find the change already made.
void BuildingHistory::Push(QUndoCommand* step) {
  stack_.push(step);
}

void BuildingHistory::Computed(PartitionRecord partition) {
  if (changing_) {
    // Copied first, because EndChange empties changing_.
    const std::size_t partition_changed = *changing_;
    EndChange();
    // The new record takes over the name of the one it replaces, so a recalculation does not lose
    // it.
    partition.name = building_.Partitions().at(partition_changed).name;
    Push(new ChangeStep(*this, partition_changed, std::move(partition)));
  } else {
    Push(new AddStep(*this, std::move(partition)));
  }
}

void BuildingHistory::Name(std::size_t partition, std::u16string_view name) {
  // An index past the end is ignored, and a name that stays the same adds no step.
  if (partition >= building_.Partitions().size()) return;
  std::u16string kept = KeptName(name);
  if (kept == building_.Partitions()[partition].name) return;
  Push(new NameStep(*this, partition, std::move(kept)));
}

void BuildingHistory::Remove(std::vector<std::size_t> partitions) {
  if (partitions.empty()) return;
  if (changing_) {
    if (std::ranges::find(partitions, *changing_) != partitions.end()) {
      EndChange();
    } else {
      // The partition being changed moves up with the blocks before it.
      const auto before = std::ranges::count_if(
          partitions, [this](std::size_t partition) { return partition < *changing_; });
      // With partition 5 being changed and {6, 3, 1} removed, two lie before it and the index
      // becomes 3.
      StartChange(*changing_ - static_cast<std::size_t>(before));
    }
  }
  Push(new RemoveStep(*this, std::move(partitions)));
}

void BuildingHistory::Clear() {
  EndChange();
  // Nothing to undo: the total's caption is all there is to clear.
  if (building_.Empty() && !ShowsTotal(window_)) return ShowTotal(window_, u" ");
  // Passing file_ keeps the building tied to its file, where NewBuilding passes an empty one.
  Push(new ReplaceStep(*this, {}, file_, QStringLiteral("изчистване на резултатите")));
}

void BuildingHistory::NewBuilding() {
  EndChange();
  if (building_.Empty() && file_.isEmpty() && !ShowsTotal(window_)) return;
  Push(new ReplaceStep(*this, {}, QString(), QStringLiteral("нова сграда")));
}

void BuildingHistory::Open(std::vector<PartitionRecord> partitions, const QString& file) {
  EndChange();
  Push(new ReplaceStep(*this, std::move(partitions), file,
                       QStringLiteral("отваряне на ") + QFileInfo(file).fileName()));
  // Marked after the push, so that the clean state is the opened file and not the building before
  // it.
  stack_.setClean();
}

void BuildingHistory::Recovered(std::vector<PartitionRecord> partitions, const QString& file) {
  EndChange();
  Push(new ReplaceStep(*this, std::move(partitions), file,
                       QStringLiteral("възстановяване на сградата")));
  // No position on the stack counts as saved now, not even one reached by undoing.
  stack_.resetClean();
}

void BuildingHistory::Saved(const QString& file) {
  // Set directly and not by a step, so saving adds nothing to undo.
  SetFile(file);
  stack_.setClean();
}

void BuildingHistory::Undo() {
  // The step may move partitions, which would leave the index on the wrong one.
  EndChange();
  stack_.undo();
}

void BuildingHistory::Redo() {
  EndChange();
  stack_.redo();
}

void BuildingHistory::StartChange(std::size_t partition) {
  if (changing_ == partition) return;
  changing_ = partition;
  emit ChangingChanged();
}

void BuildingHistory::EndChange() {
  // Callers may end a change without asking whether one is running; listeners hear of it only if
  // one was.
  if (!changing_) return;
  changing_.reset();
  emit ChangingChanged();
}

void BuildingHistory::SetFile(const QString& file) {
  if (file == file_) return;
  file_ = file;
  emit FileChanged();
}

}  // namespace brevando
