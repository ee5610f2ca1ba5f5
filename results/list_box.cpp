#include "list_box.h"

#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <cmath>

#include "list_box_accessible.h"
#include "qt_text.h"

namespace brevando {

int ListLines::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Count();
}

QVariant ListLines::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Count()) return {};
  return ToQString(Line(index.row()));
}

void ListLines::Append(std::span<const std::u16string_view> lines) {
  if (lines.empty()) return;
  beginInsertRows(QModelIndex(), Count(), Count() + static_cast<int>(lines.size()) - 1);
  for (std::u16string_view line : lines) lines_.Line(line);
  endInsertRows();
}

void ListLines::Insert(int before, std::span<const std::u16string_view> lines) {
  if (lines.empty()) return;
  if (before >= Count()) return Append(lines);
  beginInsertRows(QModelIndex(), before, before + static_cast<int>(lines.size()) - 1);
  lines_.Insert(static_cast<std::size_t>(before), lines);
  endInsertRows();
}

void ListLines::Remove(int first, int count) {
  if (count <= 0) return;
  beginRemoveRows(QModelIndex(), first, first + count - 1);
  lines_.Remove(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
  endRemoveRows();
}

void ListLines::Clear() {
  beginResetModel();
  lines_.Clear();
  endResetModel();
}

ListBoxView::ListBoxView(QWidget* parent) : QListView(parent) {
  QAccessible::installFactory(AccessibleListBox);
  setModel(&lines_);
  // A line's interface stands for its row: rows move when lines come or go.
  for (auto change : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
    connect(&lines_, change, this, &ListBoxView::ForgetLineInterfaces);
  }
  connect(&lines_, &QAbstractItemModel::modelReset, this, &ListBoxView::ForgetLineInterfaces);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setWordWrap(false);
  // Tab leaves the list, as from any other control.
  setTabKeyNavigation(false);
}

ListBoxView::~ListBoxView() {
  ForgetLineInterfaces();
}

QAccessibleInterface* ListBoxView::LineInterface(int row) const {
  if (row < 0 || row >= lines_.Count()) return nullptr;
  auto [line, made] = line_interfaces_.try_emplace(row, 0);
  if (made) {
    line->second = QAccessible::registerAccessibleInterface(
        new ListLineAccessible(const_cast<ListBoxView&>(*this), row));
  }
  return QAccessible::accessibleInterface(line->second);
}

void ListBoxView::ForgetLineInterfaces() {
  for (const auto& [row, id] : line_interfaces_) QAccessible::deleteAccessibleInterface(id);
  line_interfaces_.clear();
}

QRect ListBoxView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != &lines_ || index.row() >= lines_.Count()) return {};
  return RowsRect(index.row(), index.row());
}

void ListBoxView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid() || index.row() >= lines_.Count()) return;
  const int top = index.row() * row_height_;
  const int room = viewport()->height();
  int value = verticalScrollBar()->value();
  switch (hint) {
    case EnsureVisible:
      if (top < value) {
        value = top;
      } else if (top + row_height_ > value + room) {
        value = top + row_height_ - room;
      }
      break;
    case PositionAtTop:
      value = top;
      break;
    case PositionAtBottom:
      value = top + row_height_ - room;
      break;
    case PositionAtCenter:
      value = top - (room - row_height_) / 2;
      break;
  }
  verticalScrollBar()->setValue(value);
}

QModelIndex ListBoxView::indexAt(const QPoint& point) const {
  const auto [first, last] = RowsIn(point.y(), point.y());
  return first <= last && viewport()->rect().contains(point) ? lines_.index(first) : QModelIndex();
}

// Every row's place follows from its number: there is nothing to lay out but the scroll bars.
void ListBoxView::doItemsLayout() {
  QAbstractItemView::doItemsLayout();  // NOLINT(bugprone-parent-virtual-call)
}

void ListBoxView::updateGeometries() {
  const int room = viewport()->height();
  verticalScrollBar()->setSingleStep(row_height_);
  verticalScrollBar()->setPageStep(room);
  verticalScrollBar()->setRange(0, std::max(0, lines_.Count() * row_height_ - room));
  horizontalScrollBar()->setRange(0, 0);
  QAbstractItemView::updateGeometries();  // NOLINT(bugprone-parent-virtual-call)
}

int ListBoxView::horizontalOffset() const {
  return 0;
}

int ListBoxView::verticalOffset() const {
  return verticalScrollBar()->value();
}

QModelIndex ListBoxView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int count = lines_.Count();
  if (count == 0) return {};
  const int current = currentIndex().row();
  const int page = std::max(1, viewport()->height() / row_height_);
  int row = current;
  switch (action) {
    case MoveUp:
    case MovePrevious:
      row = current < 0 ? 0 : current - 1;
      break;
    case MoveDown:
    case MoveNext:
      row = current + 1;
      break;
    case MovePageUp:
      row = current - page;
      break;
    case MovePageDown:
      row = current + page;
      break;
    case MoveHome:
      row = 0;
      break;
    case MoveEnd:
      row = count - 1;
      break;
    case MoveLeft:
    case MoveRight:
      break;
  }
  return lines_.index(std::clamp(row, 0, count - 1));
}

void ListBoxView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  const QRect band = rect.normalized();
  const auto [first, last] = RowsIn(band.top(), band.bottom());
  QItemSelection selection;
  if (first <= last) selection.select(lines_.index(first), lines_.index(last));
  selectionModel()->select(selection, command);
}

QRegion ListBoxView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  for (const QItemSelectionRange& range : selection) {
    if (range.isValid()) region += RowsRect(range.top(), range.bottom());
  }
  return region;
}

// A screen reader learns of the current and the selected line by their row, which is their
// place among the list's children.
void ListBoxView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (QAccessible::isActive() && current.isValid() && hasFocus()) {
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
  }
  QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
}

void ListBoxView::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
  if (QAccessible::isActive()) {
    for (const auto& [range, change] : {std::pair{selected, QAccessible::SelectionAdd},
                                        std::pair{deselected, QAccessible::SelectionRemove}}) {
      if (range.isEmpty()) continue;
      QAccessibleEvent event(this, change);
      event.setChild(range.first().top());
      QAccessible::updateAccessibility(&event);
    }
  }
  QAbstractItemView::selectionChanged(selected,
                                      deselected);  // NOLINT(bugprone-parent-virtual-call)
}

// Measured once the list is about to be shown, in its own font: a list never shown (List1) loads
// no font for it.
bool ListBoxView::event(QEvent* event) {
  if (event->type() == QEvent::Polish) FitRowHeight();
  if (event->type() == QEvent::Show) KeepBottomEdge();
  return QListView::event(event);
}

void ListBoxView::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  const bool polished = testAttribute(Qt::WA_WState_Polished);
  if (polished && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
    FitRowHeight();
  }
}

// The current line goes with the focus; the selection stays.
void ListBoxView::focusOutEvent(QFocusEvent* event) {
  left_row_ = currentIndex().row();
  selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  QListView::focusOutEvent(event);
}

void ListBoxView::focusInEvent(QFocusEvent* event) {
  if (left_row_ >= 0 && left_row_ < lines_.Count()) {
    selectionModel()->setCurrentIndex(lines_.index(left_row_), QItemSelectionModel::NoUpdate);
  }
  left_row_ = -1;
  QListView::focusInEvent(event);
}

// The rows in the damaged band, drawn as QListView draws its items; with no current line to carry
// the focus mark, as in an empty list, the list carries it.
void ListBoxView::paintEvent(QPaintEvent* event) {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QStyle::State state = option.state;
  const QModelIndex current = currentIndex();
  const bool focus = hasFocus() && current.isValid();
  QPainter painter(viewport());
  const auto [first, last] = RowsIn(event->rect().top(), event->rect().bottom());
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = lines_.index(row);
    option.rect = RowsRect(row, row);
    option.state = state;
    if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    if (focus && index == current) option.state |= QStyle::State_HasFocus;
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
  if (hasFocus() && !current.isValid()) {
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.rect = viewport()->rect();
    mark.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
  }
}

void ListBoxView::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  KeepBottomEdge();
}

// On a screen of a fractional scale (1.5) the frame's bottom line may fall on half a pixel, which
// the viewport's last pixel row then covers: the viewport stops one unit short of it there.
void ListBoxView::KeepBottomEdge() {
  const qreal bottom = (height() - frameWidth()) * devicePixelRatioF();
  const int margin = bottom == std::floor(bottom) ? 0 : 1;
  if (viewportMargins().bottom() != margin) setViewportMargins(0, 0, 0, margin);
}

std::pair<int, int> ListBoxView::RowsIn(int top, int bottom) const {
  const int offset = verticalOffset();
  const int first = std::max(0, (top + offset) / row_height_);
  const int last = std::min(lines_.Count() - 1, (bottom + offset) / row_height_);
  return {first, last};
}

QRect ListBoxView::RowsRect(int first, int last) const {
  return {0, first * row_height_ - verticalOffset(), viewport()->width(),
          (last - first + 1) * row_height_};
}

// The height the style gives a row of one line of text, as a list view's rows have.
void ListBoxView::FitRowHeight() {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.features |= QStyleOptionViewItem::HasDisplay;
  // Latin and Cyrillic, as the lines hold: a font without Cyrillic letters borrows them from
  // another font, which may stand taller.
  option.text = QStringLiteral("Xg Загуби");
  const QSize row = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
  row_height_ = std::max(1, row.height());
  updateGeometries();
  viewport()->update();
}

}  // namespace brevando
