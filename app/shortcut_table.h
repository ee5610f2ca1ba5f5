#pragma once

#include <QList>
#include <QString>

namespace brevando {

class ResultsActions;

struct Shortcut {
  QString keys;  // "Ctrl+S", several joined by ", "
  QString what;
};

// Every key of the window and what it does: the keys of the fields, the lists and the building's
// menu, then each command of the menu that has keys of its own, in the menu's order, from the
// commands themselves, so that a command added to them is in the table too. The help shows it,
// and the README's table of keys is checked against it.
QList<Shortcut> ShortcutTable(const ResultsActions& commands);

// The table as Markdown rows, as the README has it.
QString MarkdownRows(const QList<Shortcut>& table);

}  // namespace brevando
