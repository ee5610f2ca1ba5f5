// The help as a user meets it: F1 anywhere in the window opens "Помощ за Brevando" with the steps,
// the figures, every command and every key; the table of keys comes from the commands themselves,
// so that a command added to them is in it, and the README's table of keys is the same table.

#include <QFile>
#include <QKeySequence>
#include <QTextBrowser>

#include "form1_driver.h"
#include "help.h"
#include "shortcut_table.h"
#include "table_row.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

// The rows of the README's table of keys: from its header to the first line that is no row.
QString ReadmeKeyRows() {
  QFile readme(QStringLiteral(BREVANDO_README));
  if (!readme.open(QIODevice::ReadOnly)) return QStringLiteral("no README");
  const QStringList lines = QString::fromUtf8(readme.readAll()).split('\n');
  const qsizetype header = lines.indexOf(QStringLiteral("| Клавиши | Действие |"));
  if (header < 0) return QStringLiteral("no table of keys");
  QString rows;
  for (qsizetype line = header + 2; line < lines.size() && lines[line].startsWith('|'); ++line) {
    rows += lines[line] + '\n';
  }
  return rows;
}

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  void f1OpensTheHelp_data() {
    QTest::addColumn<QString>("control");
    for (const char* control : {"Text1", "Combo1", "List2", "Command1"}) {
      Row(control, QString(control));
    }
  }

  void f1OpensTheHelp() {
    QFETCH(QString, control);
    OpenForm1 form;
    QVERIFY(form.active());
    OfferHelp(form->Actions(), *form);
    Find(*form, control).setFocus();
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    auto* help = form->findChild<QWidget*>("Help");
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QString("Помощ за Brevando"));
    const QString text = help->findChild<QTextBrowser*>()->toPlainText();
    for (const char* part :
         {"Как се въвежда преграда", "Какво значат числата", "Командите на сградата", "Клавиши"}) {
      QVERIFY2(text.contains(part), qPrintable(part));
    }
    for (const QAction* command : form->Actions().Entries()) {
      QVERIFY2(text.contains(command->text()), qPrintable(command->text()));
    }
    for (const Shortcut& row : ShortcutTable(form->Actions())) {
      QVERIFY2(text.contains(row.keys) && text.contains(row.what), qPrintable(row.what));
    }
    // Again: the same window, not a second one.
    QTest::keyClick(help->windowHandle() ? help->windowHandle() : form->windowHandle(),
                    Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    // The window manager hands the keyboard back to the window.
    form->activateWindow();
    QTRY_VERIFY(form->isActiveWindow());
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    QCOMPARE(form->findChildren<QWidget*>("Help").size(), 1);
    QVERIFY(help->isVisible());
  }

  // Every command's keys, in the menu's order, and a command added to the menu with keys of its
  // own is in the table without more ado.
  void theTableOfKeysComesFromTheCommands() {
    Form1 form;
    const ResultsActions& commands = form.Actions();
    const QList<Shortcut> before = ShortcutTable(commands);
    const auto has = [&before](const QString& keys, const QString& what) {
      for (const Shortcut& row : before) {
        if (row.keys == keys && row.what.startsWith(what)) return true;
      }
      return false;
    };
    QVERIFY(has("F1", "\"Помощ\""));
    QVERIFY(has("Ctrl+S", "\"Запази\""));
    QVERIFY(has("Enter", "\"Подробно\", в списъка на резултатите"));
    QVERIFY(has("Delete", "\"Премахни преградата\""));
    QAction added(QStringLiteral("Нова команда..."));
    added.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    Find(form, "List2").addAction(&added);
    const QList<Shortcut> after = ShortcutTable(commands);
    QCOMPARE(after.size(), before.size() + 1);
    QCOMPARE(after.last().keys, QString("Ctrl+K"));
    QCOMPARE(after.last().what, QString("\"Нова команда\""));
  }

  // The README's table of keys is the program's: on a difference the test prints the rows to
  // paste there.
  void readmeHasTheTableOfKeys() {
    Form1 form;
    const QString rows = MarkdownRows(ShortcutTable(form.Actions()));
    const QString readme = ReadmeKeyRows();
    if (readme != rows) qInfo().noquote() << "The README's table of keys should read:\n" << rows;
    QCOMPARE(readme, rows);
  }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
