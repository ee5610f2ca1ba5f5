// The key-press hook on bare controls: which key presses reach the handler, each character judged
// against the text as it stands, and the chooser's keys judged once, on the chooser.

#include "key_press_hook.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <cstdint>

#include "hooked_controls.h"
#include "key_rules.h"
#include "table_row.h"

namespace brevando {

using testing::FillChooser;
using testing::MaterialLine;
using testing::Row;
using testing::SendKey;
using testing::Target;
using testing::TargetName;

// The slots ending in _data fill the tables, and QtTest runs the slot of the same name once for
// each row. Controls are built afresh inside the test slots, so no text, selection or focus
// carries over from one row to the next.
class KeyPressHookTest : public QObject {
  Q_OBJECT

 private slots:
  void typingIntoSizeField_data();
  void typingIntoSizeField();
  void handlerSeesOnlyCharacters_data();
  void handlerSeesOnlyCharacters();
  void tabMovesFocusPastHookedControls();
  void chooserCannotBeTypedInto_data();
  void chooserCannotBeTypedInto();
  void chooserJudgesEachCharacterOnce_data();
  void chooserJudgesEachCharacterOnce();
  void readOnlyChooserStillJudgesEachCharacter_data();
  void readOnlyChooserStillJudgesEachCharacter();
};

namespace {

// The handler reads the field's text anew on each call, so a character is judged with the earlier
// ones already in place. It holds the edit by reference, so the edit must live as long as the hook
// is in use.
void HookSizeFilter(QLineEdit& edit) {
  InstallKeyPressHook(edit, [&edit](std::int16_t& KeyAscii) {
    SizeFilter(KeyAscii, edit.text().toStdU16String());
  });
}

}  // namespace

void KeyPressHookTest::typingIntoSizeField_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("selection_start");
  QTest::addColumn<int>("selection_length");
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<QString>("after");

  QTestEventList mixed;
  // The letter, the second point, the comma, the minus and the blank are refused. 1, 2, point, 3,
  // 4 and 5 make "12.345", which is six characters long, so the last 6 is refused as well.
  mixed.addKeyClicks("12a.3.4,-5 6");
  Row("digits and one point, up to six", "", 0, 0, mixed, "12.345");

  QTestEventList past_six;
  // At length 6 the 7 is refused but the point passes. The text is then seven characters long, so
  // 8 and 9 go in.
  past_six.addKeyClicks("7.89");
  Row("point as seventh, digits again", "123456", 6, 0, past_six, "123456.89");

  QTestEventList digit;
  digit.addKeyClick(Qt::Key_7);
  // The filter sees the whole text and knows nothing of the selection. With all six characters
  // selected the digit is still refused, although it would have replaced them. With five
  // characters the digit passes and replaces "234", which turns "12345" into "175".
  Row("all six selected, digit", "123456", 0, 6, digit, "123456");
  Row("part of five selected, digit", "12345", 1, 3, digit, "175");

  QTestEventList backspace;
  backspace.addKeyClick(Qt::Key_Backspace);
  Row("all six selected, Backspace", "123456", 0, 6, backspace, "");

  QTestEventList point;
  point.addKeyClick(Qt::Key_Period);
  Row("point in front of 5", "5", 0, 0, point, ".5");

  // Delete removes the 1, End and Left put the caret between 3 and 4, and the 9 goes in there:
  // "1234", "234", "2394". The keys that type no character must keep their usual effect despite
  // the hook.
  QTestEventList editing;
  editing.addKeyClick(Qt::Key_Delete);
  editing.addKeyClick(Qt::Key_End);
  editing.addKeyClick(Qt::Key_Left);
  editing.addKeyClick(Qt::Key_9);
  Row("Delete, End and arrows still edit", "1234", 0, 0, editing, "2394");
}

void KeyPressHookTest::typingIntoSizeField() {
  QFETCH(QString, before);
  QFETCH(int, selection_start);
  QFETCH(int, selection_length);
  QFETCH(QTestEventList, keys);
  QFETCH(QString, after);

  QLineEdit edit(before);
  HookSizeFilter(edit);
  // A line edit built with a text has its caret at the end, so the start position must be set even
  // when nothing is selected.
  edit.setCursorPosition(selection_start);
  if (selection_length > 0) edit.setSelection(selection_start, selection_length);
  keys.simulate(&edit);
  QCOMPARE(edit.text(), after);
}

void KeyPressHookTest::handlerSeesOnlyCharacters_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");  // the characters the handler is shown, in order
  QTest::addColumn<QString>("after");

  // Key presses as X11 delivers them; the edit holds "123" with the caret after the "1".
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  // This character takes two UTF-16 units, 0xD83D and 0xDE00. The handler is shown them one after
  // the other and the size filter refuses both.
  const QString smiley = QString::fromUtf16(u"\U0001F600");
  Row("digit", Qt::Key_4, none, "4", "4", "1423");
  Row("letter", Qt::Key_A, none, "a", "a", "123");
  Row("Backspace", Qt::Key_Backspace, none, "\b", "\b", "23");
  Row("Return", Qt::Key_Return, none, "\r", "\r", "123");
  Row("keypad Enter", Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier), "\r", "\r", "123");
  Row("Escape", Qt::Key_Escape, none, "\x1b", "\x1b", "123");
  // Control characters made with Ctrl are shown to the handler like typed ones, as codes 1, 26 and
  // 22, and the size filter refuses them.
  Row("Ctrl+A", Qt::Key_A, ctrl, "\x01", "\x01", "123");
  Row("Ctrl+Z", Qt::Key_Z, ctrl, "\x1a", "\x1a", "123");
  Row("Ctrl+V", Qt::Key_V, ctrl, "\x16", "\x16", "123");
  Row("Tab", Qt::Key_Tab, none, "\t", "", "123");
  Row("Shift+Tab", Qt::Key_Tab, shift, "\t", "", "123");
  Row("Backtab", Qt::Key_Backtab, shift, "", "", "123");
  // Delete may carry the character 0x7F, but it must not be shown to the handler, whose filter
  // would refuse it and so block the deletion. With the caret after the 1, Delete leaves "13" and
  // Ctrl+Delete removes the rest of the word.
  Row("Delete typing DEL", Qt::Key_Delete, none, "\x7f", "", "13");
  Row("Ctrl+Delete typing DEL", Qt::Key_Delete, ctrl, "\x7f", "", "1");
  Row("Left arrow", Qt::Key_Left, none, "", "", "123");
  Row("Shift+Insert", Qt::Key_Insert, shift, "", "", "123");
  // One event can carry several characters, and each is judged against the text left by the one
  // before. 4 gives "1423", a is refused, 5 and 6 give "145623", and 7 then meets a full field.
  Row("several characters, one at a time", Qt::Key_unknown, none, "4a567", "4a567", "145623");
  Row("surrogate pair", Qt::Key_unknown, none, smiley, smiley, "123");
}

void KeyPressHookTest::handlerSeesOnlyCharacters() {
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, text);
  QFETCH(QString, shown);
  QFETCH(QString, after);

  QString seen;
  QLineEdit edit("123");
  InstallKeyPressHook(edit, [&](std::int16_t& KeyAscii) {
    // The code is recorded before the filter runs, because the filter may set it to 0. Units above
    // 0x7FFF arrive as negative numbers, 0xD83D as -10179, and the cast to char16_t restores them.
    seen += QChar(static_cast<char16_t>(KeyAscii));
    SizeFilter(KeyAscii, edit.text().toStdU16String());
  });
  edit.setCursorPosition(1);
  SendKey(edit, key, modifiers, text);
  QCOMPARE(seen, shown);
  QCOMPARE(edit.text(), after);
}

void KeyPressHookTest::tabMovesFocusPastHookedControls() {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* length = new QLineEdit;
  auto* chooser = new QComboBox;
  auto* inside = new QLineEdit("22");
  // The layout hands the controls to the window, which then owns and deletes them. The order in
  // which they are added is also the tab order the steps below rely on.
  layout->addWidget(length);
  layout->addWidget(chooser);
  layout->addWidget(inside);
  HookSizeFilter(*length);
  FillChooser(*chooser);
  InstallKeyPressHook(*chooser, ChooserFilter);
  InstallKeyPressHook(*inside, [inside](std::int16_t& KeyAscii) {
    TemperatureFilter(KeyAscii, inside->text().toStdU16String());
  });
  window.show();
  window.activateWindow();
  // Focus moves reliably only in an active window, so the test waits for that before it sets the
  // first focus.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  length->setFocus();
  QCOMPARE(QApplication::focusWidget(), length);

  // Two steps forward and two back, so that every hooked control is left by Tab or Shift+Tab at
  // least once and the chooser in both directions.
  const struct {
    Qt::KeyboardModifiers modifiers;
    QWidget* next;
  } steps[] = {
      {Qt::NoModifier, chooser},
      {Qt::NoModifier, inside},
      {Qt::ShiftModifier, chooser},
      {Qt::ShiftModifier, length},
  };
  for (const auto& step : steps) {
    // The key goes to whichever control has the focus now, so each step starts where the last one
    // ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, step.modifiers);
    QCOMPARE(QApplication::focusWidget(), step.next);
  }
  // Moving through the controls must not type a tab character or replace any text.
  QCOMPARE(length->text(), QString());
  QCOMPARE(chooser->currentText(), MaterialLine(0));
  QCOMPARE(inside->text(), QString("22"));
}

void KeyPressHookTest::chooserCannotBeTypedInto_data() {
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<int>("index");

  QTestEventList typed;
  typed.addKeyClicks("a1. ");
  Row("letters, digits, point and blank", typed, 0);

  QTestEventList erased;
  erased.addKeyClick(Qt::Key_Backspace);
  Row("Backspace", erased, 0);

  QTestEventList entered;
  entered.addKeyClick(Qt::Key_Return);
  Row("Return", entered, 0);

  QTestEventList selected_then_erased;
  // Home and Shift+End select the whole line, the state in which one Backspace or digit that
  // slipped through would wipe it out.
  selected_then_erased.addKeyClick(Qt::Key_Home);
  selected_then_erased.addKeyClick(Qt::Key_End, Qt::ShiftModifier);
  selected_then_erased.addKeyClick(Qt::Key_Backspace);
  selected_then_erased.addKeyClick(Qt::Key_5);
  Row("all selected, Backspace and digit", selected_then_erased, 0);

  QTestEventList picked;
  // With the list closed, Down moves to the next line. The arrow types no character, so the filter
  // that refuses all typing does not stop it.
  picked.addKeyClick(Qt::Key_Down);
  Row("Down picks the next line", picked, 1);

  QTestEventList picked_then_typed;
  picked_then_typed.addKeyClick(Qt::Key_Down);
  picked_then_typed.addKeyClick(Qt::Key_Down);
  picked_then_typed.addKeyClicks("x7");
  picked_then_typed.addKeyClick(Qt::Key_Backspace);
  Row("picked line then typing", picked_then_typed, 2);
}

void KeyPressHookTest::chooserCannotBeTypedInto() {
  QFETCH(QTestEventList, keys);
  QFETCH(int, index);

  QComboBox combo;
  FillChooser(combo);
  InstallKeyPressHook(combo, ChooserFilter);
  // The keys are sent to the combo box itself; the tests further down also send them straight to
  // its edit field.
  keys.simulate(&combo);
  QCOMPARE(combo.currentIndex(), index);
  QCOMPARE(combo.currentText(), MaterialLine(index));
  // By default an editable combo box adds its text as a new item on Return, so the count shows
  // that nothing was added to the three lines.
  QCOMPARE(combo.count(), 3);
}

void KeyPressHookTest::chooserJudgesEachCharacterOnce_data() {
  QTest::addColumn<Target>("target");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("after");

  // A key sent to the combo box is passed on to its edit field, so a hook that acted on both would
  // judge the character twice. Sending it to either one must give the same single call.
  for (const Target target : {Target::Chooser, Target::ChooserEdit}) {
    const QByteArray on = QByteArray(", ") + TargetName(target);
    // The handler here lets the z pass, so it is appended at the caret, which stands at the end of
    // the line. The row name is a temporary that lives until the call to Row returns.
    Row(("letter" + on).constData(), target, Qt::Key_Z, QString("z"), MaterialLine(0) + "z");
    Row(("Return" + on).constData(), target, Qt::Key_Return, QString("\r"), MaterialLine(0));
  }
}

void KeyPressHookTest::chooserJudgesEachCharacterOnce() {
  QFETCH(Target, target);
  QFETCH(Qt::Key, key);
  QFETCH(QString, text);
  QFETCH(QString, after);

  QList<int> seen;
  QComboBox combo;
  FillChooser(combo);
  InstallKeyPressHook(combo, [&seen](std::int16_t& KeyAscii) { seen << KeyAscii; });
  // The cast gives both branches a common type, since a combo box and a line edit convert to
  // QWidget but not to each other. The edit field exists because FillChooser made the combo
  // editable.
  QWidget& receiver = target == Target::Chooser ? static_cast<QWidget&>(combo) : *combo.lineEdit();
  SendKey(receiver, key, Qt::NoModifier, text);
  // The list must hold exactly one code, 122 for z or 13 for Return; a second judgement would make
  // it longer.
  QCOMPARE(seen, QList<int>{text[0].unicode()});
  QCOMPARE(combo.currentText(), after);
}

// The window's chooser has a read-only edit field, so that keys typing no character cannot edit
// it; the characters typed still reach the handler.
void KeyPressHookTest::readOnlyChooserStillJudgesEachCharacter_data() {
  QTest::addColumn<Target>("target");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<QString>("text");

  // There is no column for the resulting text, because the first material line must stay in every
  // row.
  for (const Target target : {Target::Chooser, Target::ChooserEdit}) {
    const QByteArray on = QByteArray(", ") + TargetName(target);
    Row(("letter" + on).constData(), target, Qt::Key_Z, QString("z"));
    Row(("digit" + on).constData(), target, Qt::Key_5, QString("5"));
    Row(("Backspace" + on).constData(), target, Qt::Key_Backspace, QString("\b"));
  }
}

void KeyPressHookTest::readOnlyChooserStillJudgesEachCharacter() {
  QFETCH(Target, target);
  QFETCH(Qt::Key, key);
  QFETCH(QString, text);

  QList<int> seen;
  QComboBox combo;
  FillChooser(combo);
  // This has to follow FillChooser, since a combo box has no edit field until it is made editable.
  combo.lineEdit()->setReadOnly(true);
  InstallKeyPressHook(combo, [&seen](std::int16_t& KeyAscii) { seen << KeyAscii; });
  QWidget& receiver = target == Target::Chooser ? static_cast<QWidget&>(combo) : *combo.lineEdit();
  SendKey(receiver, key, Qt::NoModifier, text);
  QCOMPARE(seen, QList<int>{text[0].unicode()});
  // The handler refuses nothing, so it is the read-only field that keeps the text unchanged here,
  // even for Backspace.
  QCOMPARE(combo.currentText(), MaterialLine(0));
}

}  // namespace brevando

// Widgets, focus and windows need a QApplication, which this main function creates before it runs
// the slots.
QTEST_MAIN(brevando::KeyPressHookTest)
#include "key_press_hook_test.moc"
