// The building's menu as one who works by keyboard or mouse meets it: it opens from every control
// of the window with the Menu key, Shift+F10 and the right button, its first command that can be
// chosen highlighted when a key opened it; every entry is reached by the arrow keys and Enter
// alone; Enter on a results line opens its partition's details.

#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>

#include "building_menu.h"
#include "form1_driver.h"
#include "list_box.h"
#include "results_actions.h"
#include "table_row.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

enum class Way { MenuKey, ShiftF10, RightClick };

QMenu* OpenMenu() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// A key as the X server hands it to the window: through the window's shortcuts and its
// platform's handling of the Menu key.
void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

void Request(Form1& form, QWidget& control, Way way) {
  if (way == Way::RightClick) {
    auto* area = qobject_cast<QAbstractScrollArea*>(&control);
    QWidget* target = area ? area->viewport() : &control;
    const QPoint at(3, 3);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &click);
    return;
  }
  control.setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), &control);
  if (way == Way::ShiftF10) {
    PressKey(form, Qt::Key_F10, Qt::ShiftModifier);
    return;
  }
  // The Menu key as X11's platform hands it on: a request of the keyboard, to the focused
  // control, at the mouse pointer.
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
  QApplication::sendEvent(&control, &key);
}

QAction* FirstChoosable(const QList<QAction*>& entries) {
  for (QAction* entry : entries) {
    if (!entry->isSeparator() && entry->isEnabled()) return entry;
  }
  return nullptr;
}

// A window of its own with a field and the results list, its commands connected to nothing.
struct CommandsOnly {
  CommandsOnly() {
    field->setGeometry(0, 0, 100, 20);
    list->setGeometry(0, 30, 200, 100);
    const std::u16string_view lines[] = {u"Преграда", u"Загуби:  102 W"};
    list->Lines().Append(lines);
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select);
    window.show();
    field->setFocus();
  }
  QWidget window;
  QLineEdit* field = new QLineEdit(&window);
  ListBoxView* list = new ListBoxView(&window);
  ResultsActions* actions = new ResultsActions(*list);
  BuildingMenu* menu = new BuildingMenu(window, *actions);
};

}  // namespace

Q_DECLARE_METATYPE(Way)

class BuildingMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  void opensFromAnywhere_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Way>("way");
    const char* focused[] = {"Text1",    "Text2",    "Combo1",   "Text3",    "Text4",
                             "Text5",    "Command1", "Command2", "Command3", "Command4",
                             "Command5", "List2",    "List3",    "Picture1"};
    for (const char* control : focused) {
      for (const auto& [way, name] : {std::pair{Way::MenuKey, "Menu key"},
                                      {Way::ShiftF10, "Shift+F10"},
                                      {Way::RightClick, "right click"}}) {
        Row(qPrintable(QString("%1, %2").arg(control, name)), QString(control), way);
      }
    }
    for (const char* control : {"Label3", "Label3Unit", "Label9", "Frame1", "Label1"}) {
      Row(qPrintable(QString("%1, right click").arg(control)), QString(control), Way::RightClick);
    }
  }

  void opensFromAnywhere() {
    QFETCH(QString, control);
    QFETCH(Way, way);
    OpenForm1 form;
    QVERIFY(form.active());
    Request(*form, Find(*form, control), way);
    QMenu* menu = OpenMenu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString("BuildingMenu"));
    QCOMPARE(menu->actions(), form->Actions().Entries());
    QAction* highlighted = way == Way::RightClick ? nullptr : FirstChoosable(menu->actions());
    QCOMPARE(menu->activeAction(), highlighted);
    if (highlighted) QCOMPARE(highlighted->text(), QString("Нова сграда"));  // no results yet
  }

  // Each entry that can be chosen, by its place among them: Shift+F10, Down that many times, Enter.
  void everyEntryByKeyboardAlone() {
    CommandsOnly window;
    window.actions->SetRecentFiles({QStringLiteral("/nowhere/house.brevando")});
    const QList<QAction*> entries = window.actions->Entries();
    QList<QAction*> choosable;
    for (QAction* entry : entries) {
      if (!entry->isSeparator()) choosable << entry;
    }
    QVERIFY(choosable.size() >= 9);
    for (qsizetype place = 0; place < choosable.size(); ++place) {
      QAction* entry = choosable[place];
      QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
      if (entry->menu()) continue;  // "Последни сгради" opens its files, tested with them
      QSignalSpy chosen(entry, &QAction::triggered);
      PressKey(window.window, Qt::Key_F10, Qt::ShiftModifier);
      QMenu* menu = OpenMenu();
      QVERIFY(menu);
      for (qsizetype down = 0; down < place; ++down) QTest::keyClick(menu, Qt::Key_Down);
      QCOMPARE(menu->activeAction(), entry);
      QTest::keyClick(menu, Qt::Key_Return);
      QTRY_COMPARE(chosen.count(), 1);
      QVERIFY(!OpenMenu());
    }
  }

  // Enter on a line of the results opens its partition's details; Enter in a field presses
  // nothing.
  void enterOnAResultsLineOpensItsDetails() {
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    const QStringList before = Lines(*form, "List2");
    auto& length = Find(*form, "Text1");
    length.setFocus();
    PressKey(*form, Qt::Key_Return);
    QCOMPARE(Lines(*form, "List2"), before);
    QVERIFY(!form->findChild<QWidget*>("PartitionDetails"));
    auto& results = Find<QAbstractItemView>(*form, "List2");
    results.setFocus();
    PressKey(*form, Qt::Key_Down);
    PressKey(*form, Qt::Key_Down);
    QVERIFY(results.selectionModel()->hasSelection());
    PressKey(*form, Qt::Key_Return);
    QPointer<QWidget> details = form->findChild<QWidget*>("PartitionDetails");
    QVERIFY(details && details->isVisible());
    QCOMPARE(details->windowTitle(), QString("Преграда 1 — подробно"));
  }
};

QTEST_MAIN(BuildingMenuTest)
#include "building_menu_test.moc"
