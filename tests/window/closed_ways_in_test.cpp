// The ways into a hooked control's text other than typing, closed: the paste keys, the context
// menu, drops and input-method commits. The handlers let everything pass, so that whatever stops
// the text here is the closing itself.

#include "closed_ways_in.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QWidget>
#include <QtTest>

#include "hooked_controls.h"
#include "key_press_hook.h"
#include "table_row.h"

namespace brevando {

using testing::AllTargets;
using testing::FillChooser;
using testing::LetEverythingPass;
using testing::Row;
using testing::SendKey;
using testing::Target;
using testing::TargetName;

// Each test builds fresh controls, sends an event straight to one target and compares the text, or
// looks for an open popup. The data functions repeat this for the edit, the chooser and the line
// edit inside the chooser.
class ClosedWaysInTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void pasteKeysNeverPaste_data();
  void pasteKeysNeverPaste();
  void contextMenuDoesNotOpen_data();
  void contextMenuDoesNotOpen();
  void dropsAreRefused_data();
  void dropsAreRefused();
  void inputMethodCommitsAreEaten_data();
  void inputMethodCommitsAreEaten();
};

namespace {

// Differs from the "12" in the edit, so a paste that got through would change the text.
const QString Clipboard = "999";

// A line edit and a chooser, hooked as Form1 hooks its controls.
struct PermissiveControls {
  PermissiveControls() {
    edit.setText("12");
    InstallKeyPressHook(edit, LetEverythingPass);
    FillChooser(combo);
    InstallKeyPressHook(combo, LetEverythingPass);
  }
  // The chooser's inner edit leaves the switch and is returned below it. Qt gives a null
  // lineEdit() for a combo box that is not editable, so the chooser must be editable by then.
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
    // An editable combo box reports the text of its line edit as the current text, so one
    // expression serves both chooser targets.
    return target == Target::Edit ? edit.text() : combo.currentText();
  }
  QLineEdit edit;
  QComboBox combo;
};

void TargetRows() {
  QTest::addColumn<Target>("target");
  for (const Target target : AllTargets) Row(TargetName(target), target);
}

}  // namespace

// Runs before each data row, so no row depends on what an earlier one left on the clipboard.
void ClosedWaysInTest::init() {
  QGuiApplication::clipboard()->setText(Clipboard);
}

// Runs after a failed row as well, so a menu that did open does not take the events of the next
// row.
void ClosedWaysInTest::cleanup() {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

void ClosedWaysInTest::pasteKeysNeverPaste_data() {
  QTest::addColumn<Target>("target");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");

  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The text that the key event carries besides the key. Ctrl+V yields a control character, the
    // low five bits of the letter: 0x56 & 0x1F is 0x16.
    const char* text;
  } keys[] = {
      {"Ctrl+V as X11 types it", Qt::Key_V, Qt::ControlModifier, "\x16"},
      {"Ctrl+V as a test types it", Qt::Key_V, Qt::ControlModifier, "v"},
      {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, ""},
  };
  for (const auto& key : keys) {
    for (const Target target : AllTargets) {
      const QByteArray tag = QByteArray(key.name) + ", " + TargetName(target);
      Row(tag.constData(), target, key.key, key.modifiers, QString(key.text));
    }
  }
}

void ClosedWaysInTest::pasteKeysNeverPaste() {
  QFETCH(Target, target);
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, text);

  PermissiveControls controls;
  const QString before = controls.text(target);
  SendKey(controls.widget(target), key, modifiers, text);
  QCOMPARE(controls.text(target), before);
}

void ClosedWaysInTest::contextMenuDoesNotOpen_data() {
  TargetRows();
}

void ClosedWaysInTest::contextMenuDoesNotOpen() {
  QFETCH(Target, target);

  PermissiveControls controls;
  QWidget& widget = controls.widget(target);
  // For the inner edit window() is the combo box around it; the edit and the chooser are their own
  // windows.
  widget.window()->show();
  const QPoint at(5, 5);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
  // sendEvent returns after the event has been handled, so a menu popped up by the handler would
  // already be the active popup.
  QApplication::sendEvent(&widget, &request);
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void ClosedWaysInTest::dropsAreRefused_data() {
  TargetRows();
}

void ClosedWaysInTest::dropsAreRefused() {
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
  // In a real drag no drop follows a refused enter. The drop is sent all the same, so that the
  // text is shown to hold even against a drop that comes alone.
  QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &drop);
  QCOMPARE(controls.text(target), before);
}

void ClosedWaysInTest::inputMethodCommitsAreEaten_data() {
  QTest::addColumn<Target>("target");
  QTest::addColumn<QString>("commit");
  QTest::addColumn<int>("replace_from");
  QTest::addColumn<int>("replace_length");

  for (const Target target : AllTargets) {
    const QByteArray on = QByteArray(", ") + TargetName(target);
    // With nothing to replace, this commit would insert at the cursor and turn "12" into "12999".
    Row(("commit" + on).constData(), target, Clipboard, 0, 0);
    // An empty commit can still delete: replacing one character from position -1 relative to the
    // cursor would turn "12" into "1".
    Row(("erasing commit" + on).constData(), target, QString(), -1, 1);
  }
}

void ClosedWaysInTest::inputMethodCommitsAreEaten() {
  QFETCH(Target, target);
  QFETCH(QString, commit);
  QFETCH(int, replace_from);
  QFETCH(int, replace_length);

  PermissiveControls controls;
  const QString before = controls.text(target);
  QInputMethodEvent event;
  event.setCommitString(commit, replace_from, replace_length);
  QApplication::sendEvent(&controls.widget(target), &event);
  QCOMPARE(controls.text(target), before);
}

}  // namespace brevando

QTEST_MAIN(brevando::ClosedWaysInTest)
#include "closed_ways_in_test.moc"
