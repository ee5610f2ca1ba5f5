#include "window_keys_first.h"

#include <QKeyEvent>
#include <utility>

namespace brevando {

WindowKeysFirst::WindowKeysFirst(QList<QKeySequence> keys, QObject* parent)
    : QObject(parent), keys_(std::move(keys)) {}

// A shortcut override left unaccepted hands the key to the shortcuts.
bool WindowKeysFirst::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride &&
      keys_.contains(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brevando
