// What a screen reader is told about the window: every control's role, name and description as
// Qt's accessibility interfaces give them, the labels that label each field, and no trace of the
// never-shown catalogue list.

#include <QAccessible>
#include <QSet>

#include "catalogue.h"
#include "form1_driver.h"
#include "table_row.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

QString Spoken(QAccessibleInterface& control, QAccessible::Text text) {
  return control.text(text);
}

// The labels that label a control, in the order a screen reader meets them; its frame, which
// labels everything in it, left out.
QStringList LabelledBy(QAccessibleInterface& control) {
  QStringList labels;
  for (const auto& [label, relation] : control.relations(QAccessible::Label)) {
    if (qobject_cast<QLabel*>(label->object())) labels << label->object()->objectName();
  }
  return labels;
}

// Every object the accessibility tree of the window reaches.
void Collect(QAccessibleInterface& node, QSet<QObject*>& reached) {
  if (node.object()) reached.insert(node.object());
  for (int child = 0; child < node.childCount(); ++child) {
    if (QAccessibleInterface* next = node.child(child)) Collect(*next, reached);
  }
}

}  // namespace

class Form1AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlIsNamed_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");  // the start of it
    QTest::addColumn<QStringList>("labels");
    const auto row = [](const char* control, QAccessible::Role role, const QString& name,
                        const QString& description, const QStringList& labels) {
      Row(control, QString(control), role, name, description, labels);
    };
    using R = QAccessible;
    row("Text1", R::EditableText, "Дължина (метри)", "метри", {"Label3", "Label3Unit"});
    row("Text2", R::EditableText, "Височина/Ширина (метри)", "метри", {"Label4", "Label4Unit"});
    row("Text3", R::EditableText, "Дебелина (Сантиметри)", "Сантиметри", {"Label5", "Label5Unit"});
    row("Text4", R::EditableText, "Вътре (градуси)", "градуси", {"Label10", "Label10Unit"});
    row("Text5", R::EditableText, "Вън (градуси)", "градуси", {"Label11", "Label11Unit"});
#ifdef Q_OS_UNIX
    // Qt on X11 names an editable combo box by its text and leaves its label to the relation.
    row("Combo1", R::ComboBox, QStringView(MaterialCatalogue[0]).toString(), "", {"Label2"});
#else
    row("Combo1", R::ComboBox, "Избери материал", "", {"Label2"});
#endif
    row("Label13", R::StaticText, " 0", "Брой слоя на преградата", {"Label12"});
    // Empty at start-up, the total is read by the caption that labels it.
    row("Label9", R::StaticText, "Общо загуби на мощност:", "Общо загуби на мощност", {"Label8"});
    row("Picture1", R::Graphic, "Формули", "Сумарно съпротивление на топлопроводимост: R =", {});
    row("List2", R::List, "Загуби от всяка преграда", "", {});
    row("List3", R::List, "Въведени слоеве на преградата", "", {});
    row("Command4", R::Button, "Въведи Слоя...", "", {});
    row("Command5", R::Button, "Изчисти преградата", "Изчиства размерите и въведените слоеве", {});
    row("Command3", R::Button, "Изчисти всички резултати", "Изчиства всички резултати и общите",
        {});
    row("Command1", R::Button, "Пресметни", "", {});
    row("Command2", R::Button, "Сумирай всичко", "", {});
    row("Frame1", R::Grouping, "Параметри на преградата (таван, стена, прозорец...)", "", {});
  }

  void everyControlIsNamed() {
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QStringList, labels);
    OpenForm1 form;
    QVERIFY(form.active());
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&Find(*form, control));
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), role);
    QCOMPARE(Spoken(*spoken, QAccessible::Name), name);
    const QString told = Spoken(*spoken, QAccessible::Description);
    QVERIFY2(description.isEmpty() ? told.isEmpty() : told.startsWith(description),
             qPrintable(told));
    QCOMPARE(LabelledBy(*spoken), labels);
  }

  // Where the platform reads the name itself (and for the chooser's edit field everywhere).
  void chooserCarriesItsLabelsName() {
    Form1 form;
    auto& chooser = Find<QComboBox>(form, "Combo1");
    QCOMPARE(chooser.accessibleName(), QString("Избери материал"));
    QCOMPARE(chooser.lineEdit()->accessibleName(), QString("Избери материал"));
  }

  void fieldLabelsAreBuddies_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    for (const auto& [label, field] : {std::pair{"Label3", "Text1"},
                                       {"Label4", "Text2"},
                                       {"Label5", "Text3"},
                                       {"Label10", "Text4"},
                                       {"Label11", "Text5"},
                                       {"Label2", "Combo1"}}) {
      Row(label, QString(label), QString(field));
    }
  }

  void fieldLabelsAreBuddies() {
    QFETCH(QString, label);
    QFETCH(QString, field);
    Form1 form;
    QCOMPARE(Find<QLabel>(form, label).buddy(), &Find(form, field));
  }

  // The name of the layer count follows the count; its description stays.
  void layerCountIsReadAsItChanges() {
    OpenForm1 form;
    QVERIFY(form.active());
    Type(*form, "Text1", "5");
    Type(*form, "Text2", "2.5");
    EnterLayer(*form, "Вата", "10");
    QAccessibleInterface* count = QAccessible::queryAccessibleInterface(&Find(*form, "Label13"));
    QCOMPARE(Spoken(*count, QAccessible::Name), QString(" 1"));
    QCOMPARE(Spoken(*count, QAccessible::Description), QString("Брой слоя на преградата"));
  }

  void windowIsAFrameNamedBrevando() {
    OpenForm1 form;
    QVERIFY(form.active());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(Spoken(*window, QAccessible::Name), QString("Brevando"));
    QCOMPARE(ShownTitle(*form), QString(" Brevando"));
    // The distinct names leave the captions as they are.
    QCOMPARE(Find<QPushButton>(*form, "Command3").text(), QString("Изчисти"));
    QCOMPARE(Find<QPushButton>(*form, "Command5").text(), QString("Изчисти"));
  }

  // Each command's result reaches the button that keeps the focus, as a change of its description.
  void resultsAreToldOnTheFocusedButton() {
    OpenForm1 form;
    QVERIFY(form.active());
    const auto told = [&form](const char* button) {
      QCoreApplication::processEvents();
      return Find(*form, button).accessibleDescription();
    };
    CalculateWorkedPartition(*form);
    QCOMPARE(FocusName(), QString("Command1"));
    QCOMPARE(told("Command1"), QString("Загуби:  102 W"));
    Click(*form, "Command2");
    QCOMPARE(FocusName(), QString("Command2"));
    QCOMPARE(told("Command2"), QString("Общо загуби на мощност: 0.102 kW"));
    Click(*form, "Command3");
    QCOMPARE(told("Command1"), QString());
    QCOMPARE(told("Command2"), QString());
  }

  // A list of list items, the blank lines between them separators without a name: Home and End
  // reach the first and the last line, and only the list with the focus has a focused line.
  void listsAreListsOfItems() {
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    auto& results = Find<QAbstractItemView>(*form, "List2");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&results);
    QCOMPARE(list->childCount(), int(WorkedPartitionBlock.size()));
    for (int row = 0; row < list->childCount(); ++row) {
      const bool blank = WorkedPartitionBlock[row].trimmed().isEmpty();
      QCOMPARE(list->child(row)->role(), blank ? QAccessible::Separator : QAccessible::ListItem);
      QCOMPARE(Spoken(*list->child(row), QAccessible::Name),
               blank ? QString() : WorkedPartitionBlock[row]);
      QCOMPARE(list->indexOfChild(list->child(row)), row);
    }
    QCOMPARE(Spoken(*list->child(8), QAccessible::Name), QString("Загуби:  102 W"));
    results.setFocus();
    QTest::keyClick(&results, Qt::Key_End);
    QCOMPARE(results.currentIndex().row(), 8);
    QVERIFY(list->child(8)->state().focused);
    QTest::keyClick(&results, Qt::Key_Home);
    QCOMPARE(results.currentIndex().row(), 0);
    QTest::keyClick(&results, Qt::Key_Down);
    Find(*form, "Command2").setFocus();
    for (int row = 0; row < list->childCount(); ++row) {
      QVERIFY2(!list->child(row)->state().focused, qPrintable(QString::number(row)));
    }
    results.setFocus();
    QCOMPARE(results.currentIndex().row(), 1);
    QVERIFY(list->child(1)->state().focused);
  }

  void catalogueListIsOutOfTheTree() {
    OpenForm1 form;
    QVERIFY(form.active());
    QSet<QObject*> reached;
    Collect(*QAccessible::queryAccessibleInterface(form.get()), reached);
    QVERIFY(reached.contains(&Find(*form, "List2")));
    QVERIFY(reached.contains(&Find(*form, "Picture1")));
    QVERIFY(!reached.contains(&Find(*form, "List1")));
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QSet<QObject*> everywhere;
    Collect(*application, everywhere);
    QVERIFY(!everywhere.contains(&Find(*form, "List1")));
  }
};

QTEST_MAIN(Form1AccessibilityTest)
#include "form1_accessibility_test.moc"
