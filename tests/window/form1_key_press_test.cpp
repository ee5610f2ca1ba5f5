// Typing into the filtered controls of the real window: each control is bound to its own rule, and
// the rule judges the text as it stands, wherever the caret and whatever the selection.

#include "catalogue.h"
#include "form1_driver.h"
#include "table_row.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

enum class Caret { AtEnd, AtStart, AllSelected };

const QString FirstMaterial = QStringView(MaterialCatalogue[0]).toString();

QLineEdit& EditOf(QWidget& form, const QString& control) {
  if (control == "Combo1") return *Find<QComboBox>(form, control).lineEdit();
  return Find<QLineEdit>(form, control);
}

}  // namespace

Q_DECLARE_METATYPE(Caret)

class Form1KeyPressTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(form_.active()); }

  void typing_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("before");
    QTest::addColumn<Caret>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    // "-7" into an empty field tells the three rules apart: the size rule keeps the digit only,
    // the temperature rule both, the chooser's neither (and Backspace neither).
    const Caret end = Caret::AtEnd;
    Row("Text1 size rule", "Text1", "", end, "-7", "7");
    Row("Text2 size rule", "Text2", "", end, "-7", "7");
    Row("Text3 size rule", "Text3", "", end, "-7", "7");
    Row("Text4 temperature rule", "Text4", "", end, "-7", "-7");
    Row("Text5 temperature rule", "Text5", "", end, "-7", "-7");
    Row("Combo1 chooser rule", "Combo1", FirstMaterial, end, "-7\b", FirstMaterial);
    Row("Text3 selection and digit", "Text3", "123456", Caret::AllSelected, "7", "123456");
    Row("Text3 selection and backspace", "Text3", "123456", Caret::AllSelected, "\b", "");
    Row("Text1 point before digit", "Text1", "5", Caret::AtStart, ".", ".5");
    Row("Text4 minus at start", "Text4", "22", Caret::AtStart, "-", "22");
  }

  void typing() {
    QFETCH(QString, control);
    QFETCH(QString, before);
    QFETCH(Caret, caret);
    QFETCH(QString, typed);
    QFETCH(QString, after);

    QWidget& target = control == "Combo1" ? static_cast<QWidget&>(Find<QComboBox>(*form_, control))
                                          : static_cast<QWidget&>(Find<QLineEdit>(*form_, control));
    QLineEdit& edit = EditOf(*form_, control);
    edit.setText(before);
    target.setFocus();
    if (caret == Caret::AtStart) edit.home(false);
    if (caret == Caret::AllSelected) edit.selectAll();
    QTest::keyClicks(&target, typed);
    QCOMPARE(edit.text(), after);
  }

  // Keys that type no character pass no rule; the chooser's text must not change by them either.
  void chooserKeepsItsText_data() {
    QTest::addColumn<QList<QKeyCombination>>("keys");
    const QKeyCombination home(Qt::Key_Home), end(Qt::Key_End), del(Qt::Key_Delete);
    const QKeyCombination select_to_end(Qt::ShiftModifier, Qt::Key_End);
    QList<QKeyCombination> to_the_digits{home};
    for (int i = 0; i < 31; ++i) to_the_digits << QKeyCombination(Qt::Key_Right);
    Row("Delete in the conductivity", to_the_digits << del << del);
    Row("Ctrl+Delete", QList{home, QKeyCombination(Qt::ControlModifier, Qt::Key_Delete)});
    Row("Shift+Delete on a selection",
        QList{home, select_to_end, QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete)});
    Row("Ctrl+Backspace", QList{end, QKeyCombination(Qt::ControlModifier, Qt::Key_Backspace)});
    Row("Ctrl+X on a selection",
        QList{home, select_to_end, QKeyCombination(Qt::ControlModifier, Qt::Key_X)});
  }

  void chooserKeepsItsText() {
    QFETCH(QList<QKeyCombination>, keys);
    auto& combo = Find<QComboBox>(*form_, "Combo1");
    Click(*form_, "Command5");
    QTest::mouseClick(combo.lineEdit(), Qt::LeftButton);
    // As some keyboards send them: no text at all, so that no rule sees them.
    for (const QKeyCombination key : keys) {
      QTest::sendKeyEvent(QTest::Click, &combo, key.key(), QString(), key.keyboardModifiers());
    }
    QCOMPARE(combo.currentText(), FirstMaterial);

    // A pick and the program still set it.
    PickMaterial(*form_, "Вата");
    QCOMPARE(combo.currentText(), QStringView(MaterialCatalogue[5]).toString());
    Click(*form_, "Command5");
    QCOMPARE(combo.currentText(), FirstMaterial);
  }

  // Deleting two digits of "0.022" once made a layer of air conduct a hundred times better.
  void chooserDeleteLeavesTheLossTrue() {
    Click(*form_, "Command3");
    Type(*form_, "Text1", "5");
    Type(*form_, "Text2", "2.5");
    Type(*form_, "Text4", "22");
    Type(*form_, "Text5", "-12");
    auto& combo = Find<QComboBox>(*form_, "Combo1");
    QTest::mouseClick(combo.lineEdit(), Qt::LeftButton);
    QTest::keyClick(&combo, Qt::Key_Home);
    for (int i = 0; i < 31; ++i) QTest::keyClick(&combo, Qt::Key_Right);
    QTest::keyClick(&combo, Qt::Key_Delete);
    QTest::keyClick(&combo, Qt::Key_Delete);
    Type(*form_, "Text3", "10");
    Click(*form_, "Command4");
    Click(*form_, "Command1");
    QCOMPARE(Lines(*form_, "List2").last(), QString("Загуби:  90 W"));
  }

 private:
  OpenForm1 form_;
};

QTEST_MAIN(Form1KeyPressTest)
#include "form1_key_press_test.moc"
