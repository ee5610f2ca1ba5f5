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

 private:
  OpenForm1 form_;
};

QTEST_MAIN(Form1KeyPressTest)
#include "form1_key_press_test.moc"
