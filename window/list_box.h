#pragma once

// A list box of the window: its lines and the view that shows them.

#include <QAbstractListModel>
#include <QListView>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brevando {

// The lines of a list box as the window's own text: all of them in one UTF-16 text, one after
// the other, and where each ends. A line costs its characters and one index, and reads back
// without a copy.
class ListLines final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // The lines go in as one insertion, so that the view lays itself out once for all of them.
  void Append(std::span<const std::u16string_view> lines);
  void Clear();

  int Count() const { return static_cast<int>(ends_.size()); }
  // row is 0-based and below Count(). Valid until the lines change.
  std::u16string_view Line(int row) const;

 private:
  std::u16string text_;
  std::vector<std::size_t> ends_;
};

// A list box: one column of lines in the order appended, single selection, every row as high as
// the first, a vertical scroll bar when the lines do not fit and never a horizontal one.
class ListBoxView final : public QListView {
 public:
  explicit ListBoxView(QWidget* parent = nullptr);

  ListLines& Lines() { return lines_; }
  const ListLines& Lines() const { return lines_; }

 private:
  ListLines lines_;
};

}  // namespace brevando
