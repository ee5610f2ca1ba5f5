#include "building_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include "results_actions.h"

namespace brevando {

BuildingMenu::BuildingMenu(QWidget& window, const ResultsActions& commands)
    : QObject(&window), window_(window), commands_(commands), menu_(new QMenu(&window)) {
  menu_->setObjectName(QStringLiteral("BuildingMenu"));
  auto* shift_f10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window);
  shift_f10->setContext(Qt::WindowShortcut);
  connect(shift_f10, &QShortcut::activated, this, &BuildingMenu::OpenAtFocus);
  // Seen before any control's own handling: the fields keep their own menus closed, and a
  // control with no menu of its own would pass the request on only to its parents.
  qApp->installEventFilter(this);
}

BuildingMenu::~BuildingMenu() {
  qApp->removeEventFilter(this);
}

bool BuildingMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ContextMenu || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != &window_) return false;
  auto* request = static_cast<QContextMenuEvent*>(event);
  // X11 places the Menu key's request at the mouse pointer, wherever that is.
  if (request->reason() == QContextMenuEvent::Keyboard) {
    OpenAtFocus();
  } else {
    Open(request->globalPos(), false);
  }
  request->accept();
  return true;
}

void BuildingMenu::OpenAtFocus() {
  QWidget* focus = window_.focusWidget();
  if (!focus) focus = &window_;
  Open(focus->mapToGlobal(focus->rect().center()), true);
}

void BuildingMenu::Open(const QPoint& at, bool by_key) {
  menu_->clear();
  menu_->addActions(commands_.Entries());
  menu_->popup(at);
  if (!by_key) return;
  for (QAction* entry : menu_->actions()) {
    if (!entry->isSeparator() && entry->isEnabled() && entry->isVisible()) {
      menu_->setActiveAction(entry);
      break;
    }
  }
}

}  // namespace brevando
