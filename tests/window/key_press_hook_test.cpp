#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <cstdint>

#include "catalogue.h"
#include "key_filters.h"
#include "key_press_hook.h"

namespace brevando {

class KeyPressHookTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void typingIntoSizeField_data();
  void typingIntoSizeField();
  void handlerSeesOnlyCharacters_data();
  void handlerSeesOnlyCharacters();
  void pasteKeysNeverPaste_data();
  void pasteKeysNeverPaste();
  void tabMovesFocusPastHookedControls();
  void contextMenuDoesNotOpen_data();
  void contextMenuDoesNotOpen();
  void dropsAreRefused_data();
  void dropsAreRefused();
  void inputMethodCommitsAreEaten_data();
  void inputMethodCommitsAreEaten();
  void chooserCannotBeTypedInto_data();
  void chooserCannotBeTypedInto();
  void chooserJudgesEachCharacterOnce_data();
  void chooserJudgesEachCharacterOnce();
};

namespace {

const QString Clipboard = "999";

QString MaterialLine(int index) {
  const std::u16string_view line = MaterialCatalogue[index];
  return QStringView(line.data(), static_cast<qsizetype>(line.size())).toString();
}

void HookSizeFilter(QLineEdit& edit) {
  InstallKeyPressHook(edit, [&edit](std::int16_t& KeyAscii) {
    SizeFilter(KeyAscii, edit.text().toStdU16String());
  });
}

void LetEverythingPass(std::int16_t&) {}

// An editable chooser holding the first three material lines, showing the first.
void FillChooser(QComboBox& combo) {
  combo.setEditable(true);
  combo.addItems({MaterialLine(0), MaterialLine(1), MaterialLine(2)});
  combo.setCurrentIndex(0);
}

enum class Target { Edit, Chooser, ChooserEdit };

// A line edit and a chooser, both hooked with handlers that let everything pass, so that whatever
// stops text here is the hook itself.
struct PermissiveControls {
  PermissiveControls() {
    edit.setText("12");
    InstallKeyPressHook(edit, LetEverythingPass);
    FillChooser(combo);
    InstallKeyPressHook(combo, LetEverythingPass);
  }
  QWidget& widget(Target target) {
    switch (target) {
      case Target::Edit:
        return edit;
      case Target::Chooser:
        return combo;
      case Target::ChooserEdit:
        break;
    }
    return *combo.lineEdit();
  }
  QString text(Target target) const {
    return target == Target::Edit ? edit.text() : combo.currentText();
  }
  QLineEdit edit;
  QComboBox combo;
};

constexpr Target AllTargets[] = {Target::Edit, Target::Chooser, Target::ChooserEdit};

const char* TargetName(Target target) {
  switch (target) {
    case Target::Edit:
      return "line edit";
    case Target::Chooser:
      return "chooser";
    case Target::ChooserEdit:
      break;
  }
  return "chooser's edit field";
}

void SendKey(QWidget& widget, int key, int modifiers, const QString& text) {
  QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
}

}  // namespace

}  // namespace brevando

Q_DECLARE_METATYPE(brevando::Target)

namespace brevando {

void KeyPressHookTest::init() {
  QGuiApplication::clipboard()->setText(Clipboard);
}

void KeyPressHookTest::cleanup() {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

void KeyPressHookTest::typingIntoSizeField_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("selectionStart");
  QTest::addColumn<int>("selectionLength");
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<QString>("after");

  QTestEventList mixed;
  mixed.addKeyClicks("12a.3.4,-5 6");
  QTest::newRow("digits and one point, up to six") << "" << 0 << 0 << mixed << "12.345";

  QTestEventList pastSix;
  pastSix.addKeyClicks("7.89");
  QTest::newRow("point as seventh, digits again") << "123456" << 6 << 0 << pastSix << "123456.89";

  QTestEventList digit;
  digit.addKeyClick(Qt::Key_7);
  QTest::newRow("all six selected, digit") << "123456" << 0 << 6 << digit << "123456";
  QTest::newRow("part of five selected, digit") << "12345" << 1 << 3 << digit << "175";

  QTestEventList backspace;
  backspace.addKeyClick(Qt::Key_Backspace);
  QTest::newRow("all six selected, Backspace") << "123456" << 0 << 6 << backspace << "";

  QTestEventList point;
  point.addKeyClick(Qt::Key_Period);
  QTest::newRow("point in front of 5") << "5" << 0 << 0 << point << ".5";

  QTestEventList editing;
  editing.addKeyClick(Qt::Key_Delete);
  editing.addKeyClick(Qt::Key_End);
  editing.addKeyClick(Qt::Key_Left);
  editing.addKeyClick(Qt::Key_9);
  QTest::newRow("Delete, End and arrows still edit") << "1234" << 0 << 0 << editing << "2394";
}

void KeyPressHookTest::typingIntoSizeField() {
  QFETCH(QString, before);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  QFETCH(QTestEventList, keys);
  QFETCH(QString, after);

  QLineEdit edit(before);
  HookSizeFilter(edit);
  edit.setCursorPosition(selectionStart);
  if (selectionLength > 0) edit.setSelection(selectionStart, selectionLength);
  keys.simulate(&edit);
  QCOMPARE(edit.text(), after);
}

void KeyPressHookTest::handlerSeesOnlyCharacters_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<int>>("shown");
  QTest::addColumn<QString>("after");

  // Key presses as X11 delivers them; the edit holds "123" with the caret after the "1".
  const int none = Qt::NoModifier;
  const int ctrl = Qt::ControlModifier;
  const int shift = Qt::ShiftModifier;
  auto row = [](const char* name, int key, int modifiers, const QString& text,
                const QList<int>& shown, const char* after) {
    QTest::newRow(name) << key << modifiers << text << shown << QString(after);
  };
  row("digit", Qt::Key_4, none, "4", {'4'}, "1423");
  row("letter", Qt::Key_A, none, "a", {'a'}, "123");
  row("Backspace", Qt::Key_Backspace, none, "\b", {8}, "23");
  row("Return", Qt::Key_Return, none, "\r", {13}, "123");
  row("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", {13}, "123");
  row("Escape", Qt::Key_Escape, none, "\x1b", {27}, "123");
  row("Ctrl+A", Qt::Key_A, ctrl, "\x01", {1}, "123");
  row("Ctrl+Z", Qt::Key_Z, ctrl, "\x1a", {26}, "123");
  row("Ctrl+V", Qt::Key_V, ctrl, "\x16", {22}, "123");
  row("Tab", Qt::Key_Tab, none, "\t", {}, "123");
  row("Shift+Tab", Qt::Key_Tab, shift, "\t", {}, "123");
  row("Backtab", Qt::Key_Backtab, shift, "", {}, "123");
  row("Delete typing DEL", Qt::Key_Delete, none, "\x7f", {}, "13");
  row("Ctrl+Delete typing DEL", Qt::Key_Delete, ctrl, "\x7f", {}, "1");
  row("Left arrow", Qt::Key_Left, none, "", {}, "123");
  row("Shift+Insert", Qt::Key_Insert, shift, "", {}, "123");
  row("several characters, one at a time", Qt::Key_unknown, none, "4a567",
      {'4', 'a', '5', '6', '7'}, "145623");
  row("surrogate pair", Qt::Key_unknown, none, QString::fromUtf16(u"\U0001F600"),
      {static_cast<std::int16_t>(0xD83D), static_cast<std::int16_t>(0xDE00)}, "123");
}

void KeyPressHookTest::handlerSeesOnlyCharacters() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(QList<int>, shown);
  QFETCH(QString, after);

  QList<int> seen;
  QLineEdit edit("123");
  InstallKeyPressHook(edit, [&](std::int16_t& KeyAscii) {
    seen << KeyAscii;
    SizeFilter(KeyAscii, edit.text().toStdU16String());
  });
  edit.setCursorPosition(1);
  SendKey(edit, key, modifiers, text);
  QCOMPARE(seen, shown);
  QCOMPARE(edit.text(), after);
}

void KeyPressHookTest::pasteKeysNeverPaste_data() {
  QTest::addColumn<Target>("target");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");

  const struct {
    const char* name;
    int key;
    int modifiers;
    const char* text;
  } keys[] = {
      {"Ctrl+V as X11 types it", Qt::Key_V, Qt::ControlModifier, "\x16"},
      {"Ctrl+V as a test types it", Qt::Key_V, Qt::ControlModifier, "v"},
      {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, ""},
  };
  for (const auto& key : keys) {
    for (const Target target : AllTargets) {
      QTest::addRow("%s, %s", key.name, TargetName(target))
          << target << key.key << key.modifiers << QString(key.text);
    }
  }
}

void KeyPressHookTest::pasteKeysNeverPaste() {
  QFETCH(Target, target);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);

  PermissiveControls controls;
  const QString before = controls.text(target);
  SendKey(controls.widget(target), key, modifiers, text);
  QCOMPARE(controls.text(target), before);
}

void KeyPressHookTest::tabMovesFocusPastHookedControls() {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* length = new QLineEdit;
  auto* chooser = new QComboBox;
  auto* inside = new QLineEdit("22");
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
  QVERIFY(QTest::qWaitForWindowActive(&window));
  length->setFocus();
  QCOMPARE(QApplication::focusWidget(), length);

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
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, step.modifiers);
    QCOMPARE(QApplication::focusWidget(), step.next);
  }
  QCOMPARE(length->text(), QString());
  QCOMPARE(chooser->currentText(), MaterialLine(0));
  QCOMPARE(inside->text(), QString("22"));
}

void KeyPressHookTest::contextMenuDoesNotOpen_data() {
  QTest::addColumn<Target>("target");
  for (const Target target : AllTargets) QTest::newRow(TargetName(target)) << target;
}

void KeyPressHookTest::contextMenuDoesNotOpen() {
  QFETCH(Target, target);

  PermissiveControls controls;
  QWidget& widget = controls.widget(target);
  widget.window()->show();
  const QPoint at(5, 5);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
  QApplication::sendEvent(&widget, &request);
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void KeyPressHookTest::dropsAreRefused_data() {
  QTest::addColumn<Target>("target");
  for (const Target target : AllTargets) QTest::newRow(TargetName(target)) << target;
}

void KeyPressHookTest::dropsAreRefused() {
  QFETCH(Target, target);

  PermissiveControls controls;
  QWidget& widget = controls.widget(target);
  const QString before = controls.text(target);
  QMimeData dragged;
  dragged.setText(Clipboard);
  const QPoint at(5, 5);
  QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &enter);
  QVERIFY(!enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &drop);
  QCOMPARE(controls.text(target), before);
}

void KeyPressHookTest::inputMethodCommitsAreEaten_data() {
  QTest::addColumn<Target>("target");
  QTest::addColumn<QString>("commit");
  QTest::addColumn<int>("replaceFrom");
  QTest::addColumn<int>("replaceLength");

  for (const Target target : AllTargets) {
    QTest::addRow("commit, %s", TargetName(target)) << target << Clipboard << 0 << 0;
    QTest::addRow("erasing commit, %s", TargetName(target)) << target << QString() << -1 << 1;
  }
}

void KeyPressHookTest::inputMethodCommitsAreEaten() {
  QFETCH(Target, target);
  QFETCH(QString, commit);
  QFETCH(int, replaceFrom);
  QFETCH(int, replaceLength);

  PermissiveControls controls;
  const QString before = controls.text(target);
  QInputMethodEvent event;
  event.setCommitString(commit, replaceFrom, replaceLength);
  QApplication::sendEvent(&controls.widget(target), &event);
  QCOMPARE(controls.text(target), before);
}

void KeyPressHookTest::chooserCannotBeTypedInto_data() {
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<int>("index");

  QTestEventList typed;
  typed.addKeyClicks("a1. ");
  QTest::newRow("letters, digits, point and blank") << typed << 0;

  QTestEventList erased;
  erased.addKeyClick(Qt::Key_Backspace);
  QTest::newRow("Backspace") << erased << 0;

  QTestEventList entered;
  entered.addKeyClick(Qt::Key_Return);
  QTest::newRow("Return") << entered << 0;

  QTestEventList selectedThenErased;
  selectedThenErased.addKeyClick(Qt::Key_Home);
  selectedThenErased.addKeyClick(Qt::Key_End, Qt::ShiftModifier);
  selectedThenErased.addKeyClick(Qt::Key_Backspace);
  selectedThenErased.addKeyClick(Qt::Key_5);
  QTest::newRow("all selected, Backspace and digit") << selectedThenErased << 0;

  QTestEventList pasted;
  pasted.addKeyClick(Qt::Key_V, Qt::ControlModifier);
  pasted.addKeyClick(Qt::Key_Insert, Qt::ShiftModifier);
  QTest::newRow("Ctrl+V and Shift+Insert") << pasted << 0;

  QTestEventList picked;
  picked.addKeyClick(Qt::Key_Down);
  QTest::newRow("Down picks the next line") << picked << 1;

  QTestEventList pickedThenTyped;
  pickedThenTyped.addKeyClick(Qt::Key_Down);
  pickedThenTyped.addKeyClick(Qt::Key_Down);
  pickedThenTyped.addKeyClicks("x7");
  pickedThenTyped.addKeyClick(Qt::Key_Backspace);
  QTest::newRow("picked line then typing") << pickedThenTyped << 2;
}

void KeyPressHookTest::chooserCannotBeTypedInto() {
  QFETCH(QTestEventList, keys);
  QFETCH(int, index);

  QComboBox combo;
  FillChooser(combo);
  InstallKeyPressHook(combo, ChooserFilter);
  keys.simulate(&combo);
  QCOMPARE(combo.currentIndex(), index);
  QCOMPARE(combo.currentText(), MaterialLine(index));
  QCOMPARE(combo.count(), 3);
}

void KeyPressHookTest::chooserJudgesEachCharacterOnce_data() {
  QTest::addColumn<Target>("target");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("after");

  for (const Target target : {Target::Chooser, Target::ChooserEdit}) {
    QTest::addRow("letter, %s", TargetName(target))
        << target << int(Qt::Key_Z) << QString("z") << MaterialLine(0) + "z";
    QTest::addRow("Return, %s", TargetName(target))
        << target << int(Qt::Key_Return) << QString("\r") << MaterialLine(0);
  }
}

void KeyPressHookTest::chooserJudgesEachCharacterOnce() {
  QFETCH(Target, target);
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(QString, after);

  QList<int> seen;
  QComboBox combo;
  FillChooser(combo);
  InstallKeyPressHook(combo, [&seen](std::int16_t& KeyAscii) { seen << KeyAscii; });
  QWidget& receiver = target == Target::Chooser ? static_cast<QWidget&>(combo) : *combo.lineEdit();
  SendKey(receiver, key, Qt::NoModifier, text);
  QCOMPARE(seen, QList<int>{text[0].unicode()});
  QCOMPARE(combo.currentText(), after);
}

}  // namespace brevando

QTEST_MAIN(brevando::KeyPressHookTest)
#include "key_press_hook_test.moc"
