#pragma once

// A list box of the window: its lines and the view that shows them.

#include <QAbstractListModel>
#include <QAccessible>
#include <QListView>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "list_text.h"

namespace brevando {

// The lines of a list box, as the model's own line store holds them (list_text.h), for the view.
class ListLines final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // The lines go in as one insertion, so that the view lays itself out once for all of them.
  void Append(std::span<const std::u16string_view> lines);
  // The lines go in before the line of that row, as one insertion.
  void Insert(int before, std::span<const std::u16string_view> lines);
  void Clear();
  // Takes out count lines from first on, in one removal.
  void Remove(int first, int count);

  int Count() const { return static_cast<int>(lines_.Count()); }
  // row is 0-based and below Count(). Valid until the lines change.
  std::u16string_view Line(int row) const { return lines_.Line(static_cast<std::size_t>(row)); }

 private:
  ListText lines_;
};

// A list box: the lines in the order appended, single selection, a vertical scroll bar when the
// lines do not fit and never a horizontal one. A list view, so that a screen reader meets a list
// of list items; its rows all have the height the style gives one line of text in the list's font,
// so every row's place is worked out from its number: appending lines lays out no row again, as
// QListView's own layout would, whatever the number of lines. Home and End go to the first and
// the last line. Only the list with the focus has a current line, which the accessibility
// interface reports as focused; the line comes back with the focus. A screen reader meets the
// lines as list_box_accessible.h gives them.
class ListBoxView final : public QListView {
 public:
  explicit ListBoxView(QWidget* parent = nullptr);
  ~ListBoxView() override;

  ListLines& Lines() { return lines_; }
  const ListLines& Lines() const { return lines_; }

  // The accessibility interface of a line (list_box_accessible.h), made when a screen reader first
  // asks for it and kept until the lines change.
  QAccessibleInterface* LineInterface(int row) const;

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;
  void doItemsLayout() override;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void updateGeometries() override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  void FitRowHeight();
  void ForgetLineInterfaces();
  void KeepBottomEdge();
  // The rows a band of the viewport shows, clamped to the lines there are; first > last for none.
  std::pair<int, int> RowsIn(int top, int bottom) const;
  QRect RowsRect(int first, int last) const;

  ListLines lines_;
  int row_height_ = 1;
  int left_row_ = -1;  // the current line when the focus left, -1 for none
  mutable std::unordered_map<int, QAccessible::Id> line_interfaces_;
};

}  // namespace brevando
