/*
 * Answers the questions of a screen reader about a list box from the state of the view at the
 * moment of asking. The factory wraps a view in a list interface, and the list gets its lines'
 * interfaces from the view's LineInterface. A line holds its row number and no text, so it checks
 * that the row still exists before it reads the line, its place or its selection.
 */
#include "list_box_accessible.h"

#include <QItemSelectionModel>
#include <QWidget>
#include <QWindow>

#include "list_box.h"
#include "qt_text.h"

namespace brevando {

ListBoxAccessible::ListBoxAccessible(ListBoxView& view)
    : QAccessibleWidget(&view, QAccessible::List), view_(view) {}

int ListBoxAccessible::childCount() const {
  return view_.Lines().Count();
}

QAccessibleInterface* ListBoxAccessible::child(int index) const {
  return view_.LineInterface(index);
}

// Comparing the parent keeps a line of another list box from being taken for one of this list.
// Such a child, like one that is no line at all, gives -1.
int ListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* line = dynamic_cast<const ListLineAccessible*>(child);
  return line && line->parent() == this ? line->Row() : -1;
}

// The point comes in screen coordinates, while indexAt wants those of the viewport; rect()
// converts the other way.
QAccessibleInterface* ListBoxAccessible::childAt(int x, int y) const {
  const QModelIndex line = view_.indexAt(view_.viewport()->mapFromGlobal(QPoint(x, y)));
  return line.isValid() ? child(line.row()) : nullptr;
}

ListLineAccessible::ListLineAccessible(ListBoxView& view, int row) : view_(view), row_(row) {}

bool ListLineAccessible::isValid() const {
  return row_ >= 0 && row_ < view_.Lines().Count();
}

QWindow* ListLineAccessible::window() const {
  return view_.window()->windowHandle();
}

QAccessibleInterface* ListLineAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(&view_);
}

// Needs a valid row, so callers ask isValid() first. An empty line is blank too.
bool ListLineAccessible::IsBlank() const {
  return view_.Lines().Line(row_).find_first_not_of(u' ') == std::u16string_view::npos;
}

QString ListLineAccessible::text(QAccessible::Text text) const {
  if (text != QAccessible::Name || !isValid() || IsBlank()) return {};
  return ToQString(view_.Lines().Line(row_));
}

QRect ListLineAccessible::rect() const {
  if (!isValid()) return {};
  const QRect line = view_.visualRect(view_.Lines().index(row_));
  return {view_.viewport()->mapToGlobal(line.topLeft()), line.size()};
}

QAccessible::Role ListLineAccessible::role() const {
  return isValid() && IsBlank() ? QAccessible::Separator : QAccessible::ListItem;
}

QAccessible::State ListLineAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  const QModelIndex line = view_.Lines().index(row_);
  state.selectable = true;
  state.focusable = true;
  state.selected = view_.selectionModel()->isSelected(line);
  state.focused = view_.hasFocus() && view_.currentIndex() == line;
  // A line scrolled out of view stays a child of the list and is reported as invisible.
  state.invisible = !view_.viewport()->rect().intersects(view_.visualRect(line));
  return state;
}

QAccessibleInterface* AccessibleListBox(const QString&, QObject* object) {
  auto* view = dynamic_cast<ListBoxView*>(object);
  return view ? new ListBoxAccessible(*view) : nullptr;
}

}  // namespace brevando
