/*
 * Builds the table of keys from a fixed list for the controls and from the shortcuts the menu's
 * actions carry. ShortcutTable joins the two, with KeysOf and WhatItDoes wording each command's
 * row, and MarkdownRows turns the result into text.
 */
#include "shortcut_table.h"

#include <QAction>
#include <QKeySequence>
#include <QStringList>

#include "results_actions.h"

namespace brevando {
namespace {

// The keys that no command carries: they belong to the controls themselves.
const QList<Shortcut> WindowKeys = {
    {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("следващото и предишното поле или бутон")},
    {QStringLiteral("Space"), QStringLiteral("натиска бутона, който е на фокус")},
    {QStringLiteral("Enter"), QStringLiteral("в полетата не натиска нищо")},
    {QStringLiteral("Alt+Down, Up, Down"),
     QStringLiteral("отваря списъка на материалите и избира материал")},
    {QStringLiteral("Up, Down, PgUp, PgDown, Home, End"),
     QStringLiteral("движи се по редовете на списък")},
    {QStringLiteral("Ctrl+click"), QStringLiteral("отменя избора на ред от резултатите")},
    {QStringLiteral("Menu, Shift+F10"),
     QStringLiteral("отваря менюто на сградата, както десният бутон на мишката")},
    {QStringLiteral("Esc"), QStringLiteral("затваря менюто, подробностите и помощта")},
};

QString KeysOf(const QAction& command) {
  QStringList keys;
  for (const QKeySequence& sequence : command.shortcuts()) {
    // PortableText gives the same key names on every platform and in every language; the native
    // form would vary.
    QString key = sequence.toString(QKeySequence::PortableText);
    // Return and the keypad's Enter are one key to the user.
    if (key == QLatin1String("Return")) key = QStringLiteral("Enter");
    // Only a whole sequence is renamed: "Del" becomes "Delete", while "Ctrl+Del" stays as it is.
    if (key == QLatin1String("Del")) key = QStringLiteral("Delete");
    // After the renaming two sequences can read the same: Return and Enter together give a single
    // "Enter".
    if (!keys.contains(key)) keys << key;
  }
  return keys.join(QStringLiteral(", "));
}

QString WhatItDoes(const QAction& command) {
  QString what = command.text();
  // The dots only say that a dialog follows, so "Помощ..." is listed as "Помощ" in quotes.
  if (what.endsWith(QLatin1String("..."))) what.chop(3);
  what = QLatin1Char('"') + what + QLatin1Char('"');
  // Such a shortcut works only while its own widget has the focus, so the row says where.
  if (command.shortcutContext() == Qt::WidgetShortcut) {
    what += QStringLiteral(", в списъка на резултатите");
  }
  return what;
}

}  // namespace

QList<Shortcut> ShortcutTable(const ResultsActions& commands) {
  QList<Shortcut> table = WindowKeys;
  for (const QAction* command : commands.Entries()) {
    // Commands without keys get no row, and neither do separators.
    if (!command->isSeparator() && !command->shortcuts().isEmpty()) {
      table.append({KeysOf(*command), WhatItDoes(*command)});
    }
  }
  return table;
}

// Gives the body rows only, without a heading or the line of dashes under it.
QString MarkdownRows(const QList<Shortcut>& table) {
  QString rows;
  for (const Shortcut& row : table) {
    rows += QStringLiteral("| %1 | %2 |\n").arg(row.keys, row.what);
  }
  return rows;
}

}  // namespace brevando
