/*
 * Asks the user for a partition's name or a workbook's file and passes the answer on, to the
 * building's history or to the workbook writer. Both questions are modal, and cancelling either
 * ends the call with nothing stored or written.
 */
#include "naming_and_workbook.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "qt_text.h"
#include "save_name.h"
#ifdef BREVANDO_WORKBOOK
#include "workbook.h"
#endif

namespace brevando {

void AskPartitionName(QWidget& window, BuildingHistory& history, std::size_t partition) {
  QInputDialog dialog(&window);
  dialog.setObjectName(QStringLiteral("NamePartition"));
  dialog.setWindowTitle(QStringLiteral("Наименувай"));
  // Partitions are indexed from 0 but shown from 1, so index 0 asks about partition 1.
  dialog.setLabelText(QStringLiteral("Наименование на преграда %1:").arg(partition + 1));
  // An index out of range throws here, before the dialog opens.
  dialog.setTextValue(ToQString(history.Current().Partitions().at(partition).name));
  dialog.setOkButtonText(QStringLiteral("Добре"));
  dialog.setCancelButtonText(QStringLiteral("Отказ"));
  // The limit is set on the dialog's own line edit, after the text: a present name longer than it
  // is cut to fit.
  if (auto* field = dialog.findChild<QLineEdit*>()) {
    field->setMaxLength(static_cast<int>(MaxNameLength));
  }
  if (dialog.exec() != QDialog::Accepted) return;
  history.Name(partition, dialog.textValue().toStdU16String());
}

// Settled when the program is built, by the same macro that guards the body of SaveWorkbook: where
// this is false, that function returns without asking or warning.
bool WritesWorkbooks() {
#ifdef BREVANDO_WORKBOOK
  return true;
#else
  return false;
#endif
}

void SaveWorkbook(QWidget& window, const Building& building, const QString& building_file) {
#ifdef BREVANDO_WORKBOOK
  // Only the last suffix is replaced: for a building file house.v2.txt the suggestion is
  // house.v2.xlsx in the same folder.
  const QString suggested =
      building_file.isEmpty()
          ? QDir::home().filePath(QStringLiteral("сграда.xlsx"))
          : QFileInfo(building_file)
                .dir()
                .filePath(QFileInfo(building_file).completeBaseName() + QStringLiteral(".xlsx"));
  const QString title = QStringLiteral("Запази като таблица");
  const QString path =
      ChosenSaveName(window, title, QStringLiteral("xlsx"), suggested, [&](const QString& start) {
        return QFileDialog::getSaveFileName(&window, title, start,
                                            QStringLiteral("Работна книга на Excel (*.xlsx)"));
      });
  // The file dialog returns an empty path when cancelled.
  if (path.isEmpty()) return;
  const Outcome<Done> written = WriteWorkbook(building, path);
  // Success is silent; only a Fault opens a box, with the path and the reason.
  if (const auto* fault = std::get_if<Fault>(&written)) {
    QMessageBox::warning(&window, QStringLiteral("Грешка при запис:"),
                         QDir::toNativeSeparators(path) + QStringLiteral("\n") + fault->reason);
  }
#else
  (void)window;
  (void)building;
  (void)building_file;
#endif
}

}  // namespace brevando
