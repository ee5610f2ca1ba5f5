// What typing does to each filtered control of the real window: every control is bound to its own
// rule, and none of them takes text by pasting.

#include <QClipboard>
#include <QGuiApplication>

#include "catalogue.h"
#include "form1_driver.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

// AtEnd needs no step in typing(), because QLineEdit::setText already leaves the caret at the end.
enum class Caret { AtEnd, AtStart, AllSelected };

const QString FirstMaterial = QStringView(MaterialCatalogue[0]).toString();

// The chooser's edit is reached through the combo box. lineEdit() returns null for a combo box
// that is not editable, so Combo1 must stay editable.
QLineEdit& EditOf(QWidget& form, const QString& control) {
  if (control == "Combo1") return *Find<QComboBox>(form, control).lineEdit();
  return Find<QLineEdit>(form, control);
}

}  // namespace

// Lets a table column hold a Caret and QFETCH read it back. The macro specialises a template, so
// it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Caret)

class Form1KeyFilterTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests; if it fails, Qt Test runs none of them.
  void initTestCase() { QVERIFY(form_.active()); }

  void typing_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("before");
    QTest::addColumn<Caret>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    // The values must follow the order and the types of the columns above, since Qt Test checks
    // them only at run time.
    auto row = [](const char* name, const char* control, const QString& before, Caret caret,
                  const QString& typed, const QString& after) {
      QTest::newRow(name) << QString(control) << before << caret << typed << after;
    };
    const Caret end = Caret::AtEnd;
    row("Text1 digit", "Text1", "", end, "7", "7");
    row("Text1 point", "Text1", "", end, ".", ".");
    row("Text1 minus", "Text1", "", end, "-", "");
    row("Text2 minus", "Text2", "", end, "-", "");
    row("Text2 second point", "Text2", "2.5", end, ".", "2.5");
    // The limit counts characters already in the field. With five the digit goes in, with six it
    // is refused, but a point still passes; at "123456.", seven characters long, digits pass again
    // and give "123456.78".
    row("Text2 sixth digit", "Text2", "12345", end, "6", "123456");
    row("Text2 seventh digit", "Text2", "123456", end, "7", "123456");
    row("Text2 point as seventh", "Text2", "123456", end, ".", "123456.");
    row("Text2 digits after seven", "Text2", "123456.", end, "78", "123456.78");
    // The point counts too: "12.345" is six characters, though only five digits.
    row("Text3 six with point", "Text3", "12.345", end, "6", "12.345");
    row("Text3 backspace", "Text3", "12.345", end, "\b", "12.34");
    row("Text3 comma", "Text3", "4", end, ",", "4");
    row("Text3 letter", "Text3", "4", end, "a", "4");
    row("Text3 enter", "Text3", "4", end, "\r", "4");
    row("Text3 minus", "Text3", "", end, "-", "");
    // The rule ignores the selection: it sees six characters and swallows the 7 before it could
    // replace them. Backspace passes the rule and so clears the whole selection.
    row("Text3 selection and digit", "Text3", "123456", Caret::AllSelected, "7", "123456");
    row("Text3 selection and backspace", "Text3", "123456", Caret::AllSelected, "\b", "");
    row("Text1 point before digit", "Text1", "5", Caret::AtStart, ".", ".5");
    row("Text4 minus first", "Text4", "", end, "-", "-");
    // Judged character by character against the text so far: "-", "-1", "-12", "-12.", "-12.5".
    row("Text4 negative number", "Text4", "", end, "-12.5", "-12.5");
    row("Text4 minus after digits", "Text4", "22", end, "-", "22");
    row("Text4 minus after point", "Text4", ".", end, "-", ".");
    // A minus passes only into an empty field, so even "-22" cannot be made by going back to the
    // start.
    row("Text4 minus at start", "Text4", "22", Caret::AtStart, "-", "22");
    row("Text5 minus first", "Text5", "", end, "-", "-");
    row("Text5 second minus", "Text5", "-", end, "-", "-");
    row("Text5 point after minus", "Text5", "-", end, ".", "-.");
    // The minus counts towards the six characters.
    row("Text5 six with minus", "Text5", "-12345", end, "6", "-12345");
    row("Text5 point as seventh", "Text5", "-12345", end, ".", "-12345.");
    row("Combo1 letter", "Combo1", FirstMaterial, end, "a", FirstMaterial);
    row("Combo1 digit", "Combo1", FirstMaterial, end, "5", FirstMaterial);
    row("Combo1 backspace", "Combo1", FirstMaterial, end, "\b", FirstMaterial);
  }

  void typing() {
    QFETCH(QString, control);
    QFETCH(QString, before);
    QFETCH(Caret, caret);
    QFETCH(QString, typed);
    QFETCH(QString, after);

    // Keys for the chooser go to the combo box itself, while its text is read from the inner edit.
    QWidget& target = control == "Combo1" ? static_cast<QWidget&>(Find<QComboBox>(*form_, control))
                                          : static_cast<QWidget&>(Find<QLineEdit>(*form_, control));
    QLineEdit& edit = EditOf(*form_, control);
    // setText sends no key events, so the starting text passes no rule. It also moves the caret
    // and drops the selection, so the caret is placed afterwards.
    edit.setText(before);
    target.setFocus();
    if (caret == Caret::AtStart) edit.home(false);
    if (caret == Caret::AllSelected) edit.selectAll();
    QTest::keyClicks(&target, typed);
    QCOMPARE(edit.text(), after);
  }

  void pasteAddsNothing_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QKeyCombination>("keys");
    for (const char* control : {"Text1", "Text2", "Text3", "Text4", "Text5", "Combo1"}) {
      QTest::newRow(QByteArray(control) + " Ctrl+V")
          << QString(control) << QKeyCombination(Qt::ControlModifier, Qt::Key_V);
      QTest::newRow(QByteArray(control) + " Shift+Insert")
          << QString(control) << QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert);
    }
  }

  void pasteAddsNothing() {
    QFETCH(QString, control);
    QFETCH(QKeyCombination, keys);
    // Digits, which the rules of the five text fields would accept: a paste that got through would
    // turn "3" into "312". The short text also keeps the six-character limit from hiding it.
    QGuiApplication::clipboard()->setText("12");
    QLineEdit& edit = EditOf(*form_, control);
    const QString before = control == "Combo1" ? FirstMaterial : QString("3");
    edit.setText(before);
    QWidget* target = control == "Combo1" ? static_cast<QWidget*>(&Find<QComboBox>(*form_, control))
                                          : static_cast<QWidget*>(&edit);
    target->setFocus();
    QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
    QCOMPARE(edit.text(), before);
  }

 private:
  // One window serves all rows, so each test sets the text of its control before sending keys.
  OpenForm1 form_;
};

// Creates the QApplication before the test object, whose form_ member needs one to exist.
QTEST_MAIN(Form1KeyFilterTest)
#include "form1_key_filter_test.moc"
