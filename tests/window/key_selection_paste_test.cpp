/*
 * Puts a known text in the X selection, makes one of two paste gestures on a line edit or an
 * editable combo box, and compares whether the field's text changed with what the data row
 * expects. The rows without the hook expect a change, so that unchanged text in a hooked row says
 * something about the hook and not about a gesture that does nothing here. initTestCase runs
 * first, and its failure keeps the other tests from running where the clipboard has no selection.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <cstdint>

#include "key_filters.h"
#include "key_press_hook.h"

namespace brevando {

// The X selection is pasted by a middle click and by Ctrl+Shift+Insert; only a real X server has
// one.
class KeySelectionPasteTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void selectionIsNotPasted_data();
  void selectionIsNotPasted();
};

namespace {

enum class Control { PlainEdit, HookedEdit, HookedChooser };
enum class Gesture { MiddleClick, CtrlShiftInsert };

void LetEverythingPass(std::int16_t&) {}

}  // namespace

}  // namespace brevando

// The macro specialises a Qt template, which has to happen in the global namespace; that is why
// brevando is closed above and opened again below.
Q_DECLARE_METATYPE(brevando::Control)
Q_DECLARE_METATYPE(brevando::Gesture)

namespace brevando {

void KeySelectionPasteTest::initTestCase() {
  QVERIFY(QGuiApplication::clipboard()->supportsSelection());
}

void KeySelectionPasteTest::selectionIsNotPasted_data() {
  QTest::addColumn<Control>("control");
  QTest::addColumn<Gesture>("gesture");
  QTest::addColumn<bool>("pasted");

  // The plain edit shows that the gesture really pastes here.
  QTest::newRow("plain edit, middle click") << Control::PlainEdit << Gesture::MiddleClick << true;
  QTest::newRow("plain edit, Ctrl+Shift+Insert")
      << Control::PlainEdit << Gesture::CtrlShiftInsert << true;
  QTest::newRow("hooked edit, middle click")
      << Control::HookedEdit << Gesture::MiddleClick << false;
  QTest::newRow("hooked edit, Ctrl+Shift+Insert")
      << Control::HookedEdit << Gesture::CtrlShiftInsert << false;
  QTest::newRow("hooked chooser, middle click")
      << Control::HookedChooser << Gesture::MiddleClick << false;
  QTest::newRow("hooked chooser, Ctrl+Shift+Insert")
      << Control::HookedChooser << Gesture::CtrlShiftInsert << false;
}

void KeySelectionPasteTest::selectionIsNotPasted() {
  QFETCH(Control, control);
  QFETCH(Gesture, gesture);
  QFETCH(bool, pasted);

  QLineEdit edit("12");
  QComboBox chooser;
  chooser.setEditable(true);
  chooser.addItem("Въздух");
  QWidget* shown = &edit;
  QLineEdit* field = &edit;
  if (control == Control::HookedEdit) InstallKeyPressHook(edit, LetEverythingPass);
  if (control == Control::HookedChooser) {
    InstallKeyPressHook(chooser, LetEverythingPass);
    shown = &chooser;
    field = chooser.lineEdit();
  }
  shown->show();
  shown->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(shown));
  const QString before = field->text();
  QGuiApplication::clipboard()->setText("999", QClipboard::Selection);

  if (gesture == Gesture::MiddleClick) {
    QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier, QPoint(4, field->height() / 2));
  } else {
    // The key goes to the combo box itself, which hands it on to its line edit, whereas the click
    // above goes straight to the line edit.
    QTest::keyClick(shown, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
  }
  QCOMPARE(field->text() != before, pasted);
}

}  // namespace brevando

QTEST_MAIN(brevando::KeySelectionPasteTest)
#include "key_selection_paste_test.moc"
