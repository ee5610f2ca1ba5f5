#include "closed_ways_in.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QWidget>

namespace brevando {
namespace {

bool Eat(QEvent& event) {
  event.accept();
  return true;
}

class ClosedWaysIn final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        // Ctrl+V also types a character, which the key-press hook has judged by now.
        return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && Eat(*event);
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
};

}  // namespace

void CloseWaysIn(QWidget& widget) {
  widget.setAcceptDrops(false);
  widget.setAttribute(Qt::WA_InputMethodEnabled, false);
  widget.setContextMenuPolicy(Qt::NoContextMenu);
  widget.installEventFilter(new ClosedWaysIn(&widget));
}

}  // namespace brevando
