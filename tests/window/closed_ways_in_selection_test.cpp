/*
 * Tries to paste the X selection by mouse and by keyboard into a plain line edit, a hooked line
 * edit and a hooked editable chooser. Each data row gives the control, the gesture and whether the
 * text should change. The test hooks the chosen control, waits for its window to be active, fills
 * the selection and then makes the gesture. The selection must be supported by the platform, which
 * is checked once before any row runs.
 */
#include "closed_ways_in.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <cstdint>

#include "hooked_controls.h"
#include "key_press_hook.h"
#include "table_row.h"

namespace brevando {

using testing::LetEverythingPass;
using testing::Row;

// The X selection is pasted by a middle click and by Ctrl+Shift+Insert; only a real X server has
// one.
class ClosedWaysInSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void selectionIsNotPasted_data();
  void selectionIsNotPasted();
};

namespace {

enum class Control { PlainEdit, HookedEdit, HookedChooser };
enum class Gesture { MiddleClick, CtrlShiftInsert };

}  // namespace

}  // namespace brevando

// The macro has to stand at global scope, after the enums are defined and before they are used as
// data columns, so the namespace is closed and opened again around it.
Q_DECLARE_METATYPE(brevando::Control)
Q_DECLARE_METATYPE(brevando::Gesture)

namespace brevando {

void ClosedWaysInSelectionTest::initTestCase() {
  // A failure here keeps Qt Test from running the rows, where a platform without a selection would
  // let the hooked ones pass for nothing.
  QVERIFY(QGuiApplication::clipboard()->supportsSelection());
}

void ClosedWaysInSelectionTest::selectionIsNotPasted_data() {
  QTest::addColumn<Control>("control");
  QTest::addColumn<Gesture>("gesture");
  QTest::addColumn<bool>("pasted");

  // The plain edit shows that the gesture really pastes here.
  Row("plain edit, middle click", Control::PlainEdit, Gesture::MiddleClick, true);
  Row("plain edit, Ctrl+Shift+Insert", Control::PlainEdit, Gesture::CtrlShiftInsert, true);
  Row("hooked edit, middle click", Control::HookedEdit, Gesture::MiddleClick, false);
  Row("hooked edit, Ctrl+Shift+Insert", Control::HookedEdit, Gesture::CtrlShiftInsert, false);
  Row("hooked chooser, middle click", Control::HookedChooser, Gesture::MiddleClick, false);
  Row("hooked chooser, Ctrl+Shift+Insert", Control::HookedChooser, Gesture::CtrlShiftInsert, false);
}

void ClosedWaysInSelectionTest::selectionIsNotPasted() {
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
    // For the chooser the key goes to the combo box itself, whereas the click above goes straight
    // to the line edit inside it.
    QTest::keyClick(shown, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
  }
  // Just the fact of a change is compared, so it does not matter where in the text a paste lands.
  QCOMPARE(field->text() != before, pasted);
}

}  // namespace brevando

QTEST_MAIN(brevando::ClosedWaysInSelectionTest)
#include "closed_ways_in_selection_test.moc"
