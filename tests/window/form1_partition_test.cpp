// Partitions entered by typing and clicking, the sum of their losses, and the warning boxes.

#include "catalogue.h"
#include "form1_driver.h"
#include "table_row.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

const QString FirstMaterial = QStringView(MaterialCatalogue[0]).toString();

}  // namespace

// Each test opens a window of its own, so layers, results and field texts from one test or table
// row do not reach the next.
class Form1PartitionTest : public QObject {
  Q_OBJECT

 private slots:
  // Thickness is typed in centimetres and listed in metres: 25 becomes 0.25. After a layer the
  // chooser and the thickness start afresh and the focus returns to Text3, while length and width
  // stay, which is why the second layer is entered without typing them again.
  void layersAreListedAsEntered() {
    OpenForm1 form;
    QVERIFY(form.active());
    Type(*form, "Text1", "5");
    Type(*form, "Text2", "2.5");
    EnterLayer(*form, "Азбестов картон", "25");
    QCOMPARE(Caption(*form, "Label13"), QString(" 1"));
    QCOMPARE(Lines(*form, "List3"),
             QStringList({"Азбестов картон:", "   L = 5 m,   W/H = 2.5 m,  D = 0.25m."}));
    QCOMPARE(Find<QComboBox>(*form, "Combo1").currentText(), FirstMaterial);
    QCOMPARE(FieldText(*form, "Text3"), QString());
    QCOMPARE(FocusName(), QString("Text3"));

    EnterLayer(*form, "Вата", "10");
    QCOMPARE(Caption(*form, "Label13"), QString(" 2"));
    // Each layer takes two lines in List3, so mid(2) skips the first layer.
    QCOMPARE(Lines(*form, "List3").mid(2),
             QStringList({"Вата:", "   L = 5 m,   W/H = 2.5 m,  D = 0.1m."}));
  }

  // Command1 turns the layers into a block in List2 and empties the layer list, but keeps the
  // sizes. The total stays blank until Command2 writes it, and that leaves List2 as it was.
  void workedPartitionAndItsSum() {
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    QCOMPARE(Lines(*form, "List2"), WorkedPartitionBlock);
    QCOMPARE(Caption(*form, "Label13"), QString(" 0"));
    QCOMPARE(Lines(*form, "List3"), QStringList());
    QCOMPARE(FieldText(*form, "Text1"), QString("5"));
    QCOMPARE(Caption(*form, "Label9"), QString());

    Click(*form, "Command2");
    QCOMPARE(Caption(*form, "Label9"), QString("0.102 kW"));
    QCOMPARE(Lines(*form, "List2"), WorkedPartitionBlock);
  }

  // No temperatures are typed for the second partition; it is calculated with those left in the
  // fields by the first.
  void secondPartitionFollowsTheFirst() {
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    Type(*form, "Text1", "4");
    Type(*form, "Text2", "2.7");
    EnterLayer(*form, "Плътни тухли", "38");
    Click(*form, "Command1");
    const QStringList lines = Lines(*form, "List2");
    // The first block is nine lines long. Comparing everything from the tenth line on also shows
    // that nothing follows the new block.
    QCOMPARE(lines.first(9), WorkedPartitionBlock);
    QCOMPARE(lines.mid(9), QStringList({" ", "-----Преграда-----", " ",
                                        "Плътни тухли:", "   L = 4 m,   W/H = 2.7 m,  D = 0.38m.",
                                        " ", "Загуби:  623 W"}));
    Click(*form, "Command2");
    // 102 W from the first partition and 623 W from the second make 725 W.
    QCOMPARE(Caption(*form, "Label9"), QString("0.725 kW"));
  }

  // After a layer the chooser shows the first material again, and its list agrees: the arrow
  // keys go on from there, and picking the previous material again takes effect.
  void chooserStartsAgainAfterALayer() {
    OpenForm1 form;
    QVERIFY(form.active());
    Type(*form, "Text1", "5");
    Type(*form, "Text2", "2.5");
    EnterLayer(*form, "Вата", "10");
    auto& combo = Find<QComboBox>(*form, "Combo1");
    QCOMPARE(combo.currentText(), FirstMaterial);

    // The same material as in the layer before: if the list still stood on it, this pick might
    // count as no change and leave the first material showing.
    PickMaterial(*form, "Вата");
    QCOMPARE(combo.currentText(), QStringView(MaterialCatalogue[5]).toString());
    Type(*form, "Text3", "10");
    Click(*form, "Command4");

    // Down moves from the list's current row, not from the text shown. From row 0 it reaches entry
    // 1; had the list stayed on "Вата", entry 5, it would go on from there.
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.currentText(), QStringView(MaterialCatalogue[1]).toString());
  }

  void warnings_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<bool>("layer_first");  // a valid layer entered before the fields are set
    QTest::addColumn<QString>("inside");
    QTest::addColumn<QString>("outside");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("inside_after");
    QTest::addColumn<QString>("outside_after");

    const QString zero_size =
        "Дължината, Ширината, Дебелината на преградата\r\nне може да са НУЛА !";
    const QString no_layer = "Няма въведени данни поне за \r\n'Един' слой от преградата!";
    const QString equal = "Вътрешната и външната температури\r\nне може да са РАВНИ !";
    // clang-format off
    Row("zero thickness", "5", "2.5", "0.00", false, "22", "-12", "Command4", "Неправилни размери:", zero_size, "Text1", "22", "-12");
    Row("empty length", "", "2.5", "25", false, "22", "-12", "Command4", "Неправилни размери:", zero_size, "Text1", "22", "-12");
    Row("width only a dot", "5", ".", "25", true, "22", "-12", "Command4", "Неправилни размери:", zero_size, "Text1", "22", "-12");
    // The fields are valid, but Command4 was not clicked, so the 25 in Text3 is not yet a layer.
    Row("no layer", "5", "2.5", "25", false, "22", "-12", "Command1", "Грешка:", no_layer, "Text1", "22", "-12");
    // "22" and "22.0" are equal as numbers though not as texts, and two empty fields count as
    // equal too. Both rows need a layer first, or the warning about layers would come instead.
    Row("equal temperatures", "5", "2.5", "", true, "22", "22.0", "Command1", "Невалидни температути:", equal, "Text4", "", "");
    Row("both temperatures empty", "5", "2.5", "", true, "", "", "Command1", "Невалидни температути:", equal, "Text4", "", "");
    // clang-format on
  }

  // Each box: its title, warning icon, one OK button, two lines of text; once it is closed the
  // focus is in the field to correct, and nothing else changed but the emptied temperatures.
  void warnings() {
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QString, thickness);
    QFETCH(bool, layer_first);
    QFETCH(QString, inside);
    QFETCH(QString, outside);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, focus);
    QFETCH(QString, inside_after);
    QFETCH(QString, outside_after);

    OpenForm1 form;
    QVERIFY(form.active());
    // Entered before the row's own values, because a layer is taken only with valid sizes and some
    // rows go on to spoil them.
    if (layer_first) {
      Type(*form, "Text1", "5");
      Type(*form, "Text2", "2.5");
      EnterLayer(*form, "Корк", "12");
    }
    Type(*form, "Text1", length);
    Type(*form, "Text2", width);
    Type(*form, "Text3", thickness);
    Type(*form, "Text4", inside);
    Type(*form, "Text5", outside);
    // Noted before the click, since the expected count and list depend on whether the row entered
    // a layer.
    const QString layers = Caption(*form, "Label13");
    const QStringList layer_list = Lines(*form, "List3");

    // Must exist before the click: the box is modal, and the test goes on only once it has been
    // closed.
    WarningCloser catcher;
    Click(*form, button);
    // QCOMPARE leaves the function when it fails, so front() is not reached with an empty list.
    QCOMPARE(catcher.seen.size(), size_t(1));
    const ShownWarning& warning = catcher.seen.front();
    QCOMPARE(warning.title, title);
    QCOMPARE(warning.text, text);
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QCOMPARE(warning.buttons, QStringList({"OK"}));
    QVERIFY(warning.modal);

    // The box was the active window, and Qt reports a focus widget only while one of the
    // application's windows is active.
    form->activateWindow();
    QVERIFY(form.active());
    QCOMPARE(FocusName(), focus);
    QCOMPARE(FieldText(*form, "Text4"), inside_after);
    QCOMPARE(FieldText(*form, "Text5"), outside_after);
    QCOMPARE(Caption(*form, "Label13"), layers);
    QCOMPARE(Lines(*form, "List3"), layer_list);
    QCOMPARE(Lines(*form, "List2"), QStringList());
  }

  // The "\r\n" between the two lines makes one line break, neither none nor two.
  void warningTextShowsAsTwoLines() {
    OpenForm1 form;
    QVERIFY(form.active());
    WarningCloser catcher;
    form->ShowWarning(u"Грешка:", WarningText(u"Първи ред", u"втори ред"));
    QCOMPARE(catcher.seen.size(), size_t(1));
    // The text keeps both characters. Shown as separate breaks, "\r" and "\n" would make three
    // lines instead of two.
    QCOMPARE(catcher.seen.front().text, QString("Първи ред\r\nвтори ред"));
    QCOMPARE(catcher.seen.front().shown_lines, 2);
  }

  // Enter clicks no button, not even the one that has the focus; Space does.
  void keysOnAFocusedButton_data() {
    // The count of warnings stands for the click: Command4 on a new window finds the sizes empty
    // and warns, so 1 means clicked and 0 means not.
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<size_t>("warnings");
    Row("Return", Qt::Key_Return, size_t(0));
    Row("Enter", Qt::Key_Enter, size_t(0));
    Row("Space", Qt::Key_Space, size_t(1));
  }

  void keysOnAFocusedButton() {
    QFETCH(Qt::Key, key);
    QFETCH(size_t, warnings);
    OpenForm1 form;
    QVERIFY(form.active());
    auto& command4 = Find<QPushButton>(*form, "Command4");
    command4.setFocus();
    // Retried for a while, because the focus may arrive only after events have been processed.
    QTRY_COMPARE(FocusName(), QString("Command4"));
    WarningCloser catcher;
    QTest::keyClick(&command4, key);
    QCOMPARE(catcher.seen.size(), warnings);
  }
};

// Creates the QApplication the windows need, then runs the private slots, calling a test once for
// each row of its _data function.
QTEST_MAIN(Form1PartitionTest)
#include "form1_partition_test.moc"
