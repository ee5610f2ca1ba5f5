/*
 * Repeats a save dialog until its answer has the wanted ending and may be written, or is empty.
 */
#include "save_name.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

namespace brevando {

QString ChosenSaveName(QWidget& window, const QString& title, const QString& suffix,
                       const QString& start, const std::function<QString(const QString&)>& choose) {
  // With the suffix "pdf", "plan.txt" becomes "plan.txt.pdf", while "plan.PDF" stays as typed.
  const QString ending = QStringLiteral(".") + suffix;
  QString from = start;
  for (;;) {
    QString path = choose(from);
    if (path.isEmpty() || path.endsWith(ending, Qt::CaseInsensitive)) return path;
    path += ending;
    if (!QFileInfo::exists(path)) return path;
    // Looked up in Qt's own "QFileDialog" context; without a translation loaded the English text
    // shows.
    const QString question = QCoreApplication::translate(
        "QFileDialog", "%1 already exists.\nDo you want to replace it?");
    if (QMessageBox::warning(&window, title, question.arg(QFileInfo(path).fileName()),
                             QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No) == QMessageBox::Yes) {
      return path;
    }
    from = path;
  }
}

}  // namespace brevando
