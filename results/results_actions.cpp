#include "results_actions.h"

#include <QAbstractItemView>
#include <QDir>
#include <QItemSelectionModel>
#include <QMouseEvent>

namespace brevando {

ResultsActions::ResultsActions(QAbstractItemView& list)
    : QObject(&list), list_(list), lines_(list.model()), selection_(list.selectionModel()) {
  list.setContextMenuPolicy(Qt::ActionsContextMenu);
  // Enter on a line, of the main keyboard or of the keypad.
  Add(Command::Details, QStringLiteral("Подробно..."), {}, Qt::WidgetShortcut)
      .setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  Add(Command::Name, QStringLiteral("Наименувай..."), {}, Qt::WidgetShortcut);
  AddSeparator();
  Add(Command::Reuse, QStringLiteral("Нова преграда като тази"), {Qt::CTRL | Qt::Key_D},
      Qt::WindowShortcut);
  Add(Command::Change, QStringLiteral("Промени преградата"), {Qt::Key_F2}, Qt::WindowShortcut);
  AddSeparator();
  Add(Command::Copy, QStringLiteral("Копирай"), {QKeySequence::Copy}, Qt::WidgetShortcut);
  Add(Command::Print, QStringLiteral("Печат..."), {QKeySequence::Print}, Qt::WindowShortcut);
  AddSeparator();
  Add(Command::Remove, QStringLiteral("Премахни преградата"), {QKeySequence::Delete},
      Qt::WidgetShortcut);
  AddSeparator();
  // The keys of both desktops, whatever the platform's standard keys are.
  Add(Command::Undo, QStringLiteral("Отмени"), {Qt::CTRL | Qt::Key_Z}, Qt::WindowShortcut);
  Add(Command::Redo, QStringLiteral("Върни"),
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}, Qt::WindowShortcut);
  AddSeparator();
  Add(Command::NewBuilding, QStringLiteral("Нова сграда"), {QKeySequence::New}, Qt::WindowShortcut);
  Add(Command::Save, QStringLiteral("Запази..."), {QKeySequence::Save}, Qt::WindowShortcut);
  // Windows has no standard key for "save as"; this one is that of the Linux desktops.
  Add(Command::SaveAs, QStringLiteral("Запази като..."), {Qt::CTRL | Qt::SHIFT | Qt::Key_S},
      Qt::WindowShortcut);
  Add(Command::SaveWorkbook, QStringLiteral("Запази като таблица..."), {}, Qt::WidgetShortcut);
  Add(Command::Open, QStringLiteral("Отвори..."), {QKeySequence::Open}, Qt::WindowShortcut);
  Add(Command::Recent, QStringLiteral("Последни сгради"), {}, Qt::WidgetShortcut).setMenu(&recent_);
  AddSeparator();
  Add(Command::Help, QStringLiteral("Помощ..."), {QKeySequence::HelpContents}, Qt::WindowShortcut);
  Add(Command::AboutProgram, QStringLiteral("За програмата..."), {}, Qt::WidgetShortcut);
  Add(Command::AboutQt, QStringLiteral("За Qt..."), {}, Qt::WidgetShortcut);
  AddSeparator();
  // Windows has no standard key to quit; this one is that of the Linux desktops.
  Add(Command::Quit, QStringLiteral("Изход"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
      Qt::WindowShortcut);

  QAbstractItemModel& lines = *list.model();
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
    connect(&lines, signal, this, &ResultsActions::EnableForLines);
  }
  connect(&lines, &QAbstractItemModel::modelReset, this, &ResultsActions::EnableForLines);
  connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &ResultsActions::EnableForLines);
  EnableForLines();
  SetRecentFiles({});
  // The menu acts on the lines the user chose: the right button does not change the selection.
  list.viewport()->installEventFilter(this);
}

QAction& ResultsActions::Add(Command command, const QString& text, const QList<QKeySequence>& keys,
                             Qt::ShortcutContext context) {
  auto* action = new QAction(text, this);
  action->setShortcuts(keys);
  action->setShortcutContext(context);
  action->setShortcutVisibleInContextMenu(true);
  list_.addAction(action);
  actions_[static_cast<std::size_t>(command)] = action;
  return *action;
}

QList<QAction*> ResultsActions::Entries() const {
  return list_.actions();
}

void ResultsActions::SetRecentFiles(const QStringList& files) {
  recent_.clear();
  for (const QString& file : files) {
    connect(recent_.addAction(QDir::toNativeSeparators(file)), &QAction::triggered, this,
            [this, file] { emit RecentChosen(file); });
  }
  (*this)[Command::Recent].setEnabled(!files.isEmpty());
}

void ResultsActions::AddSeparator() {
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  list_.addAction(separator);
}

void ResultsActions::EnableForLines() {
  const bool has_lines = lines_ && lines_->rowCount() > 0;
  (*this)[Command::Copy].setEnabled(has_lines);
  (*this)[Command::Print].setEnabled(has_lines);
  (*this)[Command::SaveWorkbook].setEnabled(has_lines);
  const bool selected = selection_ && selection_->hasSelection();
  for (Command command :
       {Command::Details, Command::Name, Command::Reuse, Command::Change, Command::Remove}) {
    (*this)[command].setEnabled(selected);
  }
}

bool ResultsActions::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brevando
