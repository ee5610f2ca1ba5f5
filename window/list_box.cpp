#include "list_box.h"

#include <QEvent>
#include <QHeaderView>
#include <QString>
#include <QStyle>
#include <QStyleOptionViewItem>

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
  for (std::u16string_view line : lines) {
    text_ += line;
    ends_.push_back(text_.size());
  }
  endInsertRows();
}

void ListLines::Remove(int first, int count) {
  if (count <= 0) return;
  const auto from = static_cast<std::size_t>(first);
  const auto to = from + static_cast<std::size_t>(count);
  beginRemoveRows(QModelIndex(), first, first + count - 1);
  const std::size_t begin = from == 0 ? 0 : ends_[from - 1];
  const std::size_t removed = ends_[to - 1] - begin;
  text_.erase(begin, removed);
  ends_.erase(ends_.begin() + static_cast<std::ptrdiff_t>(from),
              ends_.begin() + static_cast<std::ptrdiff_t>(to));
  for (auto end = ends_.begin() + static_cast<std::ptrdiff_t>(from); end != ends_.end(); ++end) {
    *end -= removed;
  }
  endRemoveRows();
}

void ListLines::Clear() {
  beginResetModel();
  // Gives the memory back: a cleared results list may have been long.
  std::u16string().swap(text_);
  std::vector<std::size_t>().swap(ends_);
  endResetModel();
}

ListBoxView::ListBoxView(QWidget* parent) : QTableView(parent) {
  // The headers are hidden before the lines arrive, so that the view never measures their
  // sections, in a bold font the list does not use.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setModel(&lines_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // Tab leaves the list, as from any other control.
  setTabKeyNavigation(false);
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// Measured once the list is about to be shown, in its own font: a list never shown (List1) loads
// no font for it.
bool ListBoxView::event(QEvent* event) {
  if (event->type() == QEvent::Polish) FitRowHeight();
  return QTableView::event(event);
}

void ListBoxView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  const bool polished = testAttribute(Qt::WA_WState_Polished);
  if (polished && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
    FitRowHeight();
  }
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
  verticalHeader()->setDefaultSectionSize(row.height());
}

}  // namespace brevando
