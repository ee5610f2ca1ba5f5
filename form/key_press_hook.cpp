#include "key_press_hook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <memory>
#include <utility>

#include "closed_ways_in.h"

namespace brevando {
namespace {

bool Eat(QEvent& event) {
  event.accept();
  return true;
}

bool IsPaste(const QKeyEvent& key) {
  return key.matches(QKeySequence::Paste);
}

// Tab and Shift+Tab type "\t" but move the focus; Delete types DEL (127) on X11 but erases.
bool TypesCharacter(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return false;
    default:
      return !key.text().isEmpty();
  }
}

// A surrogate pair is one character on screen and goes in whole or not at all.
qsizetype CharacterLength(const QString& text, qsizetype at) {
  const bool pair =
      at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
  return pair ? 2 : 1;
}

class KeyPressFilter final : public QObject {
 public:
  KeyPressFilter(QWidget& owner, KeyPressHandler handler)
      : QObject(&owner), handler_(std::move(handler)) {}

  // The combo keeps the focus and hands keys to its edit field by calling it directly, past any
  // filter there, so characters are judged on the combo; edit is watched for everything else.
  void WatchComboEdit(QComboBox& combo, QLineEdit& edit) {
    combo_ = &combo;
    combo_edit_ = &edit;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    return event->type() == QEvent::KeyPress &&
           OnKeyPress(*watched, static_cast<QKeyEvent&>(*event));
  }

 private:
  // What this lets through goes on to the closed ways in, which stop the paste keys.
  bool OnKeyPress(QObject& watched, QKeyEvent& key) {
    if (typing_one_by_one_ || !TypesCharacter(key)) return false;
    if (&watched == combo_edit_) return SendToCombo(key);
    const QString text = key.text();
    if (CharacterLength(text, 0) < text.size() && !IsPaste(key)) {
      TypeOneByOne(watched, key);
      return Eat(key);
    }
    return !Passes(text) && Eat(key);
  }

  bool SendToCombo(QKeyEvent& key) {
    const std::unique_ptr<QEvent> copy(key.clone());
    QCoreApplication::sendEvent(combo_, copy.get());
    return Eat(key);
  }

  bool Passes(const QString& character) {
    bool passes = true;
    for (const QChar unit : character) {
      auto KeyAscii = static_cast<std::int16_t>(unit.unicode());
      handler_(KeyAscii);
      passes = passes && KeyAscii != 0;
    }
    return passes;
  }

  // Several characters in one key press, as some input systems send: each is judged against the
  // text its predecessors left, as if typed on its own.
  void TypeOneByOne(QObject& target, const QKeyEvent& key) {
    const QString text = key.text();
    const QPointer<KeyPressFilter> alive(this);
    for (qsizetype at = 0; at < text.size();) {
      const QString character = text.mid(at, CharacterLength(text, at));
      at += character.size();
      if (!Passes(character)) continue;
      // No key of its own, so that it can only insert, never act as a shortcut.
      QKeyEvent single(QEvent::KeyPress, Qt::Key_unknown, key.modifiers(), character);
      typing_one_by_one_ = true;
      QCoreApplication::sendEvent(&target, &single);
      if (!alive) return;
      typing_one_by_one_ = false;
    }
  }

  KeyPressHandler handler_;
  QObject* combo_ = nullptr;
  QObject* combo_edit_ = nullptr;
  bool typing_one_by_one_ = false;
};

}  // namespace

// The closed ways in are installed first, so that a key press reaches this hook before them.
void InstallKeyPressHook(QLineEdit& edit, KeyPressHandler handler) {
  CloseWaysIn(edit);
  edit.installEventFilter(new KeyPressFilter(edit, std::move(handler)));
}

void InstallKeyPressHook(QComboBox& combo, KeyPressHandler handler) {
  auto* filter = new KeyPressFilter(combo, std::move(handler));
  CloseWaysIn(combo);
  combo.installEventFilter(filter);
  if (QLineEdit* edit = combo.lineEdit()) {
    CloseWaysIn(*edit);
    filter->WatchComboEdit(combo, *edit);
    edit->installEventFilter(filter);
  }
}

}  // namespace brevando
