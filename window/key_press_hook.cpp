#include "key_press_hook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <memory>
#include <utility>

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
    switch (event->type()) {
      case QEvent::KeyPress:
        return OnKeyPress(*watched, static_cast<QKeyEvent&>(*event));
      case QEvent::InputMethod:
        // Input methods are switched off here; whatever comes anyway could only change the text.
        return Eat(*event);
      case QEvent::ContextMenu:
        // The combo opens its edit field's menu itself, switching the field's policy for it.
        return Eat(*event);
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        event->ignore();
        return true;
      case QEvent::MouseButtonRelease:
        // A middle click pastes the X selection on release.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton && Eat(*event);
      default:
        return false;
    }
  }

 private:
  bool OnKeyPress(QObject& watched, QKeyEvent& key) {
    if (typing_one_by_one_) return false;
    if (!TypesCharacter(key)) return IsPaste(key) && Eat(key);
    if (&watched == combo_edit_) return SendToCombo(key);
    const QString text = key.text();
    if (CharacterLength(text, 0) < text.size() && !IsPaste(key)) {
      TypeOneByOne(watched, key);
      return Eat(key);
    }
    const bool passes = Passes(text);
    // Ctrl+V types a character like any other, and never pastes whatever the handler says.
    return (!passes || IsPaste(key)) && Eat(key);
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

void CloseDropsAndInputMethods(QWidget& widget) {
  widget.setAcceptDrops(false);
  widget.setAttribute(Qt::WA_InputMethodEnabled, false);
}

}  // namespace

void InstallKeyPressHook(QLineEdit& edit, KeyPressHandler handler) {
  CloseDropsAndInputMethods(edit);
  edit.setContextMenuPolicy(Qt::NoContextMenu);
  edit.installEventFilter(new KeyPressFilter(edit, std::move(handler)));
}

void InstallKeyPressHook(QComboBox& combo, KeyPressHandler handler) {
  auto* filter = new KeyPressFilter(combo, std::move(handler));
  CloseDropsAndInputMethods(combo);
  combo.installEventFilter(filter);
  if (QLineEdit* edit = combo.lineEdit()) {
    CloseDropsAndInputMethods(*edit);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    filter->WatchComboEdit(combo, *edit);
    edit->installEventFilter(filter);
  }
}

}  // namespace brevando
