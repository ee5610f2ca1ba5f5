/*
 * Fills the context menu of the results list with actions and keeps them enabled or disabled to
 * suit its lines. The constructor adds the actions in menu order, then listens to the model and
 * the selection, whose signals lead to EnableForLines. An event filter on the viewport holds back
 * right clicks, so the selection the menu acts on stays as it was.
 */
#include "results_actions.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QMouseEvent>

namespace brevando {

// The list must have its model by now: the model and the selection model are taken here once, and
// ones set later would not be followed.
ResultsActions::ResultsActions(QAbstractItemView& list)
    : QObject(&list), list_(list), lines_(list.model()), selection_(list.selectionModel()) {
  list.setContextMenuPolicy(Qt::ActionsContextMenu);
  Add(Command::Details, QStringLiteral("Подробно..."), {}, Qt::WidgetShortcut);
  Add(Command::Name, QStringLiteral("Наименувай..."), {}, Qt::WidgetShortcut);
  AddSeparator();
  Add(Command::Copy, QStringLiteral("Копирай"), QKeySequence::Copy, Qt::WidgetShortcut);
  Add(Command::Print, QStringLiteral("Печат..."), {}, Qt::WidgetShortcut);
  AddSeparator();
  Add(Command::Remove, QStringLiteral("Премахни преградата"), QKeySequence::Delete,
      Qt::WidgetShortcut);
  AddSeparator();
  Add(Command::Save, QStringLiteral("Запази..."), QKeySequence::Save, Qt::WindowShortcut);
  // Windows has no standard key for "save as"; this one is that of the Linux desktops.
  Add(Command::SaveAs, QStringLiteral("Запази като..."),
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), Qt::WindowShortcut);
  Add(Command::SaveWorkbook, QStringLiteral("Запази като таблица..."), {}, Qt::WidgetShortcut);
  Add(Command::Open, QStringLiteral("Отвори..."), QKeySequence::Open, Qt::WindowShortcut);
  AddSeparator();
  Add(Command::AboutProgram, QStringLiteral("За програмата..."), {}, Qt::WidgetShortcut);
  Add(Command::AboutQt, QStringLiteral("За Qt..."), {}, Qt::WidgetShortcut);

  QAbstractItemModel& lines = *list.model();
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
    connect(&lines, signal, this, &ResultsActions::EnableForLines);
  }
  // A reset sends neither rowsInserted nor rowsRemoved, so it needs a connection of its own.
  connect(&lines, &QAbstractItemModel::modelReset, this, &ResultsActions::EnableForLines);
  connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &ResultsActions::EnableForLines);
  EnableForLines();
  // The menu acts on the lines the user chose: the right button does not change the selection.
  list.viewport()->installEventFilter(this);
}

QAction& ResultsActions::Add(Command command, const QString& text, const QKeySequence& keys,
                             Qt::ShortcutContext context) {
  auto* action = new QAction(text, this);
  action->setShortcut(keys);
  action->setShortcutContext(context);
  action->setShortcutVisibleInContextMenu(true);
  // The list shows its actions as its context menu, in the order added, and is the widget the
  // shortcut's context is measured from. The action itself is owned by this object.
  list_.addAction(action);
  actions_[static_cast<std::size_t>(command)] = action;
  return *action;
}

void ResultsActions::AddSeparator() {
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  list_.addAction(separator);
}

// Needs the actions added first, as operator[] follows its pointer unchecked. A model or selection
// model already destroyed reads as null, which disables the actions that depend on it.
void ResultsActions::EnableForLines() {
  const bool has_lines = lines_ && lines_->rowCount() > 0;
  (*this)[Command::Copy].setEnabled(has_lines);
  (*this)[Command::Print].setEnabled(has_lines);
  (*this)[Command::SaveWorkbook].setEnabled(has_lines);
  (*this)[Command::Name].setEnabled(selection_ && selection_->hasSelection());
  (*this)[Command::Details].setEnabled(selection_ && selection_->hasSelection());
  (*this)[Command::Remove].setEnabled(selection_ && selection_->hasSelection());
}

bool ResultsActions::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    // The view never sees the press, so it selects nothing. The menu opens by a separate context
    // menu event.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brevando
