#pragma once

#include <QString>
#include <QStringList>

class QAbstractItemView;

namespace brevando {

// The results as plain text, one line each: the selected lines when some are selected, otherwise
// every line, in the list's order.
QString ResultsText(const QAbstractItemView& list);

}  // namespace brevando
