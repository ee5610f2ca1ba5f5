/*
 * Puts the text ResultsText makes of the list on the system clipboard, replacing what was there
 * before.
 */
#include "results_export.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>

#include "results_text.h"

namespace brevando {

ResultsExport::ResultsExport(QAbstractItemView& list) : QObject(&list), list_(list) {}

void ResultsExport::Copy() const {
  QGuiApplication::clipboard()->setText(ResultsText(list_));
}

}  // namespace brevando
