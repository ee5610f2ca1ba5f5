#include "results_text.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <algorithm>

#include "list_box.h"

namespace brevando {
namespace {

QStringList Lines(QModelIndexList rows) {
  std::ranges::sort(rows, {}, &QModelIndex::row);
  QStringList lines;
  for (const QModelIndex& row : rows) lines << row.data(Qt::DisplayRole).toString();
  return lines;
}

QModelIndexList AllRows(const QAbstractItemView& list) {
  QModelIndexList rows;
  const QAbstractItemModel& model = *list.model();
  for (int row = 0; row < model.rowCount(list.rootIndex()); ++row) {
    rows << model.index(row, 0, list.rootIndex());
  }
  return rows;
}

// Every line of a list box, joined where they lie into one text of the right size: no index, no
// string and no list per line.
QString Joined(const ListLines& lines) {
  qsizetype size = std::max(lines.Count() - 1, 0);
  for (int row = 0; row < lines.Count(); ++row) size += qsizetype(lines.Line(row).size());
  QString text;
  text.reserve(size);
  for (int row = 0; row < lines.Count(); ++row) {
    if (row > 0) text += QLatin1Char('\n');
    const std::u16string_view line = lines.Line(row);
    text.append(QStringView(line.data(), qsizetype(line.size())));
  }
  return text;
}

}  // namespace

QString ResultsText(const QAbstractItemView& list) {
  QModelIndexList rows = list.selectionModel()->selectedIndexes();
  const auto* lines = dynamic_cast<const ListLines*>(list.model());
  if (rows.isEmpty() && lines) return Joined(*lines);
  if (rows.isEmpty()) rows = AllRows(list);
  return Lines(rows).join(QLatin1Char('\n'));
}

}  // namespace brevando
