// The two "Изчисти" buttons: Command5 abandons the partition being entered, Command3 also empties
// the results and their total.

#include "catalogue.h"
#include "form1_driver.h"
#include "table_row.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

// Holds the whole catalogue line, since it is compared with the full current text of Combo1 and
// not just with a material name.
const QString FirstMaterial = QStringView(MaterialCatalogue[0]).toString();

// Two partitions calculated and summed, three layers of a third entered, the temperatures typed
// anew and a material other than the first chosen.
void FillTheWindow(QWidget& form) {
  // The calculations must come before the temperatures are typed: they use the starting 22 and -12
  // degrees and lose 102 W each. Typing 20 and -5 first would change the expected total.
  CalculateWorkedPartition(form);
  CalculateWorkedPartition(form);
  Click(form, "Command2");
  Type(form, "Text4", "20");
  Type(form, "Text5", "-5");
  Type(form, "Text1", "3");
  Type(form, "Text2", "1.2");
  EnterLayer(form, "Корк", "4");
  EnterLayer(form, "Стъкло", "1");
  EnterLayer(form, "Перлит", "2");
  // The material and thickness stay unentered, with no click on Command4, so the layer count
  // remains 3 while the chooser and Text3 hold something for the button to reset.
  PickMaterial(form, "Гипсокартон");
  Type(form, "Text3", "7");
}

}  // namespace

// Each test function opens its own window, so no row depends on what an earlier one left behind.
class Form1ClearTest : public QObject {
  Q_OBJECT

 private slots:
  void clear_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("result_lines");
    QTest::addColumn<QString>("total");
    // Two blocks of 9 lines give 18, and 2 x 102 W gives 0.204 kW; Command5 must leave both alone.
    // The second press in the next row meets an already cleared entry and must change nothing
    // more.
    Row("Command5 once", "Command5", 1, 18, "0.204 kW");
    Row("Command5 twice", "Command5", 2, 18, "0.204 kW");
    // The cleared total is a single blank, not an empty string.
    Row("Command3 once", "Command3", 1, 0, " ");
    Row("Command3 twice", "Command3", 2, 0, " ");
  }

  void clear() {
    QFETCH(QString, button);
    QFETCH(int, presses);
    QFETCH(int, result_lines);
    QFETCH(QString, total);
    OpenForm1 form;
    QVERIFY(form.active());
    FillTheWindow(*form);
    // Proves that there is something to clear, so the checks after the presses cannot pass on a
    // window that was never filled.
    QCOMPARE(Caption(*form, "Label13"), QString(" 3"));
    QCOMPARE(Caption(*form, "Label9"), QString("0.204 kW"));

    for (int press = 0; press < presses; ++press) Click(*form, button);
    QCOMPARE(Caption(*form, "Label13"), QString(" 0"));
    QCOMPARE(Lines(*form, "List3"), QStringList());
    QCOMPARE(FieldText(*form, "Text1"), QString());
    QCOMPARE(FieldText(*form, "Text2"), QString());
    QCOMPARE(FieldText(*form, "Text3"), QString());
    QCOMPARE(Find<QComboBox>(*form, "Combo1").currentText(), FirstMaterial);
    // The chooser must return to its first line with its list intact, neither emptied nor filled a
    // second time.
    QCOMPARE(Find<QComboBox>(*form, "Combo1").count(), int(MaterialCatalogue.size()));
    QCOMPARE(FocusName(), QString("Text1"));
    // The typed temperatures survive both buttons; 20 and -5 differ from the starting values, so a
    // reset to those would show.
    QCOMPARE(FieldText(*form, "Text4"), QString("20"));
    QCOMPARE(FieldText(*form, "Text5"), QString("-5"));
    QCOMPARE(Lines(*form, "List2").size(), result_lines);
    QCOMPARE(Caption(*form, "Label9"), total);
  }

  void clearAnEmptyWindow_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("total");
    // With nothing summed yet, Command5 leaves the total's caption empty, while Command3 still
    // writes its blank.
    Row("Command5", "Command5", "");
    Row("Command3", "Command3", " ");
  }

  void clearAnEmptyWindow() {
    QFETCH(QString, button);
    QFETCH(QString, total);
    OpenForm1 form;
    QVERIFY(form.active());
    Click(*form, button);
    QCOMPARE(FocusName(), QString("Text1"));
    QCOMPARE(Caption(*form, "Label9"), total);
    QCOMPARE(Caption(*form, "Label13"), QString(" 0"));
    QCOMPARE(FieldText(*form, "Text4"), QString("22"));
    QCOMPARE(FieldText(*form, "Text5"), QString("-12"));
    QCOMPARE(Find<QComboBox>(*form, "Combo1").currentText(), FirstMaterial);
  }

  void nextPartitionUsesOnlyNewLayers_data() {
    QTest::addColumn<QString>("button");
    Row("Command5", "Command5");
    Row("Command3", "Command3");
  }

  void nextPartitionUsesOnlyNewLayers() {
    QFETCH(QString, button);
    OpenForm1 form;
    QVERIFY(form.active());
    Type(*form, "Text1", "5");
    Type(*form, "Text2", "2.5");
    EnterLayer(*form, "Азбестов картон", "25");
    EnterLayer(*form, "Корк", "12");
    Click(*form, button);

    // The dimensions are typed again because the button has emptied them.
    Type(*form, "Text1", "5");
    Type(*form, "Text2", "2.5");
    EnterLayer(*form, "Вата", "10");
    QCOMPARE(Caption(*form, "Label13"), QString(" 1"));
    Click(*form, "Command1");
    // A layer left from the abandoned partition would add two lines to this block and lower the
    // loss, as the board does in the worked partition: 102 W against 170 W for the wool alone.
    QCOMPARE(Lines(*form, "List2"), QStringList({" ", "-----Преграда-----", " ",
                                                 "Вата:", "   L = 5 m,   W/H = 2.5 m,  D = 0.1m.",
                                                 " ", "Загуби:  170 W"}));
  }
};

QTEST_MAIN(Form1ClearTest)
#include "form1_clear_test.moc"
