#pragma once

// A list box of the window: its lines and the view that shows them.

#include <QAbstractListModel>
#include <QTableView>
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
  // Takes out count lines from first on, in one removal.
  void Remove(int first, int count);

  int Count() const { return static_cast<int>(ends_.size()); }
  // row is 0-based and below Count(). Valid until the lines change.
  std::u16string_view Line(int row) const {
    const auto at = static_cast<std::size_t>(row);
    const std::size_t begin = at == 0 ? 0 : ends_[at - 1];
    return {text_.data() + begin, ends_[at] - begin};
  }

 private:
  std::u16string text_;
  std::vector<std::size_t> ends_;
};

// A list box: one column of lines in the order appended, single selection, a vertical scroll bar
// when the lines do not fit and never a horizontal one. Every row is one line of text in the
// list's font, as high as the style makes such a row; a table of one column keeps rows of one
// height without laying out every row again when lines are appended, as a list view does.
class ListBoxView final : public QTableView {
 public:
  explicit ListBoxView(QWidget* parent = nullptr);

  ListLines& Lines() { return lines_; }
  const ListLines& Lines() const { return lines_; }

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitRowHeight();

  ListLines lines_;
};

}  // namespace brevando
