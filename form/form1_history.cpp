// The window's side of the building's history: the undo and redo commands named after their
// steps, reuse and change in place of the selected partition, and the keys that reach them from
// every control.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "form1.h"
#include "list_box.h"
#include "partition_entry.h"
#include "window_keys_first.h"

namespace brevando {

void Form1::ConnectHistory() {
  QUndoStack& stack = history_->Stack();
  using Command = ResultsActions::Command;
  QAction& undo = (*actions_)[Command::Undo];
  QAction& redo = (*actions_)[Command::Redo];
  const auto named = [](QAction& action, const QString& command, const QString& step) {
    action.setText(step.isEmpty() ? command : command + QStringLiteral(": ") + step);
  };
  connect(&stack, &QUndoStack::undoTextChanged, &undo,
          [&undo, named](const QString& step) { named(undo, QStringLiteral("Отмени"), step); });
  connect(&stack, &QUndoStack::redoTextChanged, &redo,
          [&redo, named](const QString& step) { named(redo, QStringLiteral("Върни"), step); });
  connect(&stack, &QUndoStack::canUndoChanged, &undo, &QAction::setEnabled);
  connect(&stack, &QUndoStack::canRedoChanged, &redo, &QAction::setEnabled);
  undo.setEnabled(false);
  redo.setEnabled(false);
  connect(history_, &BuildingHistory::ChangingChanged, this, &Form1::ShowChange);
  connect(history_, &BuildingHistory::Rearranged, this, [this] { details_->CloseAll(); });

  QList<QKeySequence> keys;
  for (const Command command :
       {Command::Reuse, Command::Change, Command::Undo, Command::Redo, Command::NewBuilding}) {
    keys += (*actions_)[command].shortcuts();
  }
  auto* keys_first = new WindowKeysFirst(keys, this);
  for (const auto& [name, control] : controls_.named) control->installEventFilter(keys_first);
  controls_.chooser->lineEdit()->installEventFilter(keys_first);
}

// The caption and "Пресметни" say which partition the next calculation replaces.
void Form1::ShowChange() {
  const std::optional<std::size_t> changing = history_->Changing();
  const QString note =
      changing ? QStringLiteral("промяна на преграда %1").arg(*changing + 1) : QString();
  files_->SetCaptionNote(note.isEmpty() ? note : QStringLiteral(" — ") + note);
  QPushButton& calculate = controls_[Button::Command1];
  calculate.setAccessibleDescription(
      note.isEmpty() ? note
                     : QStringLiteral("Пресмята наново и заменя преграда %1").arg(*changing + 1));
}

std::optional<std::size_t> Form1::SelectedPartition() const {
  const QModelIndexList lines = controls_[ListBox::List2].selectionModel()->selectedIndexes();
  if (lines.isEmpty()) return std::nullopt;
  return building_.PartitionAt(lines.first().row());
}

std::optional<std::size_t> Form1::ReuseSelectedPartition() {
  const std::optional<std::size_t> partition = SelectedPartition();
  if (!partition) return std::nullopt;
  if (EntryInProgress(*this, layers_, sizes_left_)) {
    const auto answer =
        QMessageBox::question(this, QStringLiteral("Brevando"),
                              QStringLiteral("Въведената преграда ще бъде заменена. Продължаване?"),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) return std::nullopt;
  }
  history_->EndChange();
  const PartitionRecord& reused = building_.Partitions()[*partition];
  FillEntry(*this, layers_, reused);
  sizes_left_ = reused.texts;
  return partition;
}

void Form1::ChangeSelectedPartition() {
  if (const std::optional<std::size_t> partition = ReuseSelectedPartition()) {
    history_->StartChange(*partition);
  }
}

}  // namespace brevando
