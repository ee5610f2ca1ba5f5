#include "building_files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QWidget>

#include "building_file.h"
#include "qt_text.h"
#include "work_progress.h"

namespace brevando {
namespace {

const QString FileFilter = QStringLiteral("Сгради на Brevando (*.brevando)");
const QString Suffix = QStringLiteral("brevando");
const QString FileProblemTitle = QStringLiteral("Грешка във файла:");
const QString SaveProblemTitle = QStringLiteral("Грешка при запис:");

QString Chosen(QWidget& window, BuildingFiles::Purpose purpose, const QString& current) {
  const QString start = current.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                            : current;
  if (purpose == BuildingFiles::Purpose::Open) {
    return QFileDialog::getOpenFileName(&window, QStringLiteral("Отвори сграда"), start,
                                        FileFilter);
  }
  QFileDialog dialog(&window, QStringLiteral("Запази сградата"), start, FileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(Suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

BuildingFiles::BuildingFiles(QWidget& window, WindowOperations& operations,
                             BuildingHistory& history)
    : QObject(&window),
      window_(window),
      operations_(operations),
      history_(history),
      caption_(window.windowTitle()),
      choose_([&window](Purpose purpose, const QString& current) {
        return Chosen(window, purpose, current);
      }) {
  connect(&history, &BuildingHistory::FileChanged, this, [this] {
    ShowCaption();
    emit FileNamed(history_.File());
  });
  // Undoing back to what was saved is saved again.
  connect(&history.Stack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
    window_.setWindowModified(!clean);
    emit UnsavedChanged();
  });
  ShowCaption();
}

bool BuildingFiles::Unsaved() const {
  return operations_.ListCount(ListBox::List2) > 0 && !history_.Stack().isClean();
}

bool BuildingFiles::Save() {
  return CurrentFile().isEmpty() ? SaveAs() : SaveTo(CurrentFile());
}

bool BuildingFiles::SaveAs() {
  const QString path = choose_(Purpose::Save, CurrentFile());
  return !path.isEmpty() && SaveTo(path);
}

bool BuildingFiles::SaveTo(const QString& path) {
  const QString cannot_save = QStringLiteral("Сградата не може да се запише във файла ");
  WorkProgress progress(&window_, QStringLiteral("Записване на сградата..."),
                        static_cast<qsizetype>(history_.Current().Partitions().size()));
  auto bytes = BuildingBytes(history_.Current(),
                             [&progress](std::size_t done) { return progress.KeepGoing(done); });
  if (auto* problem = std::get_if<FileProblem>(&bytes)) {
    Warn(SaveProblemTitle, path, cannot_save, *problem);
    return false;
  }
  if (std::holds_alternative<GivenUp>(bytes)) return false;
  if (auto problem = WriteBuildingFile(path, std::get<QByteArray>(bytes))) {
    Warn(SaveProblemTitle, path, cannot_save, *problem);
    return false;
  }
  history_.Saved(path);
  return true;
}

void BuildingFiles::Open() {
  if (!ResultsMayGo()) return;
  const QString path = choose_(Purpose::Open, CurrentFile());
  if (!path.isEmpty()) OpenFile(path);
}

bool BuildingFiles::OpenFile(const QString& path) {
  const QString cannot_open = QStringLiteral("Файлът не може да се отвори: ");
  // Made before the file is read, so that it shows at once when reading took long already.
  WorkProgress progress(&window_, QStringLiteral("Отваряне на сградата..."), 0);
  auto bytes = ReadBuildingFile(path);
  if (auto* problem = std::get_if<FileProblem>(&bytes)) {
    Warn(FileProblemTitle, path, cannot_open, *problem);
    return false;
  }
  auto partitions = ParseBuilding(std::get<QByteArray>(bytes));
  if (auto* problem = std::get_if<FileProblem>(&partitions)) {
    Warn(FileProblemTitle, path, cannot_open, *problem);
    return false;
  }
  const auto& read = std::get<std::vector<PartitionInput>>(partitions);
  progress.SetSteps(static_cast<qsizetype>(read.size()));
  auto computed =
      ComputeBuilding(read, [&progress](std::size_t done) { return progress.KeepGoing(done); });
  if (const auto* fault = std::get_if<BuildingFault>(&computed)) {
    Warn(FileProblemTitle, path, cannot_open, FaultText(*fault));
    return false;
  }
  if (std::holds_alternative<BuildingGivenUp>(computed)) return false;
  history_.Open(std::get<std::vector<PartitionRecord>>(std::move(computed)), path);
  return true;
}

bool BuildingFiles::OpenFileAsked(const QString& path) {
  return ResultsMayGo() && OpenFile(path);
}

Outcome<bool> BuildingFiles::ShowRecovered(std::span<const PartitionInput> partitions,
                                           const QString& original) {
  WorkProgress progress(&window_, QStringLiteral("Възстановяване на сградата..."),
                        static_cast<qsizetype>(partitions.size()));
  auto computed = ComputeBuilding(
      partitions, [&progress](std::size_t done) { return progress.KeepGoing(done); });
  if (const auto* fault = std::get_if<BuildingFault>(&computed)) return Fault{FaultText(*fault)};
  if (std::holds_alternative<BuildingGivenUp>(computed)) return false;
  history_.Recovered(std::get<std::vector<PartitionRecord>>(std::move(computed)), original);
  return true;
}

void BuildingFiles::ReportBadFile(const QString& path, const QString& why) {
  Warn(FileProblemTitle, path, QStringLiteral("Файлът не може да се отвори: "), why);
}

bool BuildingFiles::ResultsMayGo() {
  if (!Unsaved()) return true;
  const auto answer = QMessageBox::warning(
      &window_, QStringLiteral("Brevando"),
      QStringLiteral("Резултатите не са запазени. Да се запазят ли?"),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Discard) return true;
  if (answer == QMessageBox::Save) return Save();
  return false;
}

// Two lines, as the window's other warning boxes: the file, then what is wrong.
void BuildingFiles::Warn(const QString& title, const QString& path, const QString& first,
                         const QString& why) {
  QMessageBox box(QMessageBox::Warning, title,
                  first + QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + why,
                  QMessageBox::Ok, &window_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void BuildingFiles::SetCaptionNote(const QString& note) {
  note_ = note;
  ShowCaption();
}

// "[*]" is where the window puts the mark of unsaved results.
void BuildingFiles::ShowCaption() {
  const QString file = CurrentFile().isEmpty()
                           ? QString()
                           : QStringLiteral(" — ") + QFileInfo(CurrentFile()).fileName();
  window_.setWindowTitle(caption_ + file + QStringLiteral("[*]") + note_);
}

}  // namespace brevando
