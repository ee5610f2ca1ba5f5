#include "naming_and_workbook.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "qt_text.h"
#ifdef BREVANDO_WORKBOOK
#include "workbook.h"
#endif

namespace brevando {

void AskPartitionName(QWidget& window, Building& building, PartitionDetailsWindows& details,
                      std::size_t partition) {
  QInputDialog dialog(&window);
  dialog.setObjectName(QStringLiteral("NamePartition"));
  dialog.setWindowTitle(QStringLiteral("Наименувай"));
  dialog.setLabelText(QStringLiteral("Наименование на преграда %1:").arg(partition + 1));
  dialog.setTextValue(ToQString(building.Partitions().at(partition).name));
  dialog.setOkButtonText(QStringLiteral("Добре"));
  dialog.setCancelButtonText(QStringLiteral("Отказ"));
  if (auto* field = dialog.findChild<QLineEdit*>()) {
    field->setMaxLength(static_cast<int>(MaxNameLength));
  }
  if (dialog.exec() != QDialog::Accepted) return;
  NamePartition(building, details, partition, dialog.textValue());
}

void NamePartition(Building& building, PartitionDetailsWindows& details, std::size_t partition,
                   const QString& name) {
  if (partition >= building.Partitions().size()) return;
  building.SetName(partition, name.toStdU16String());
  details.Rename(partition, building.Partitions()[partition].name);
}

bool WritesWorkbooks() {
#ifdef BREVANDO_WORKBOOK
  return true;
#else
  return false;
#endif
}

void SaveWorkbook(QWidget& window, const Building& building, const QString& building_file) {
#ifdef BREVANDO_WORKBOOK
  const QString suggested =
      building_file.isEmpty()
          ? QDir::home().filePath(QStringLiteral("сграда.xlsx"))
          : QFileInfo(building_file)
                .dir()
                .filePath(QFileInfo(building_file).completeBaseName() + QStringLiteral(".xlsx"));
  QString path =
      QFileDialog::getSaveFileName(&window, QStringLiteral("Запази като таблица"), suggested,
                                   QStringLiteral("Работна книга на Excel (*.xlsx)"));
  if (path.isEmpty()) return;
  if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) path += QStringLiteral(".xlsx");
  if (const std::optional<QString> problem = WriteWorkbook(building, path)) {
    QMessageBox::warning(&window, QStringLiteral("Грешка при запис:"),
                         QDir::toNativeSeparators(path) + QStringLiteral("\n") + *problem);
  }
#else
  (void)window;
  (void)building;
  (void)building_file;
#endif
}

}  // namespace brevando
