/*
 * Reads the lines of a list view through its model, as strings in row order.
 */
#include "results_text.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <algorithm>

namespace brevando {
namespace {

QStringList Lines(QModelIndexList rows) {
  // A selection promises no order of its indexes: rows 5 and 2 must still come out as 2, 5.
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

}  // namespace

QStringList AllLines(const QAbstractItemView& list) {
  return Lines(AllRows(list));
}

QString ResultsText(const QAbstractItemView& list) {
  QModelIndexList rows = list.selectionModel()->selectedIndexes();
  // With nothing selected, the text is the whole list.
  if (rows.isEmpty()) rows = AllRows(list);
  return Lines(rows).join(QLatin1Char('\n'));
}

}  // namespace brevando
