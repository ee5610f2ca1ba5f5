/*
 * Saves, opens and recovers a building for the window and keeps the window's caption in step.
 * Opening computes the whole set of partitions first and hands it to history_ only when nothing
 * failed or was cancelled; saving tells history_ only after the file is committed. The caption
 * follows history_ through its signals, not through the methods that save or open. SaveTo and
 * OpenFile show faults in a box, while a cancel ends quietly, and Open and OpenFileAsked first go
 * through ResultsMayGo.
 */
#include "building_files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <memory>
#include <optional>

#include "building_file.h"
#include "replacing_file.h"
#include "save_name.h"
#include "work_progress.h"

namespace brevando {
namespace {

const QString FileFilter = QStringLiteral("Сгради на Brevando (*.brevando)");
const QString Suffix = QStringLiteral("brevando");
const QString SaveTitle = QStringLiteral("Запази сградата");
const QString FileProblemTitle = QStringLiteral("Грешка във файла:");
const QString SaveProblemTitle = QStringLiteral("Грешка при запис:");

// Documents when the user has that folder, else the home folder.
QString StartFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // writableLocation can give an empty path or a folder that does not exist; both fail isDir.
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString Chosen(QWidget& window, BuildingFiles::Purpose purpose, const QString& current) {
  const QString start = !current.isEmpty() ? current
                        : purpose == BuildingFiles::Purpose::Save
                            ? QDir(StartFolder()).filePath(QStringLiteral("Сграда.") + Suffix)
                            : StartFolder();
  if (purpose == BuildingFiles::Purpose::Open) {
    return QFileDialog::getOpenFileName(&window, QStringLiteral("Отвори сграда"), start,
                                        FileFilter);
  }
  // The static save call takes no default suffix, so a dialog object is used, which adds one to a
  // name typed without it. Cancelling gives an empty string.
  QFileDialog dialog(&window, SaveTitle, start, FileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(Suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

// caption_ takes the window's title before ShowCaption first changes it; read later, the title
// would already hold the mark and perhaps a file's name.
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
  if (history_.Stack().isClean()) return false;
  // An empty list that no file stands behind has nothing to lose; an emptied file has.
  return operations_.ListCount(ListBox::List2) > 0 || !CurrentFile().isEmpty();
}

// False means that the save did not complete, through a fault or a cancel; ResultsMayGo relies on
// this to keep the results.
bool BuildingFiles::Save() {
  return CurrentFile().isEmpty() ? SaveAs() : SaveTo(CurrentFile());
}

bool BuildingFiles::SaveAs() {
  const QString path =
      ChosenSaveName(window_, SaveTitle, Suffix, CurrentFile(),
                     [this](const QString& start) { return choose_(Purpose::Save, start); });
  return !path.isEmpty() && SaveTo(path);
}

bool BuildingFiles::SaveTo(const QString& path) {
  const auto written = Write(path);
  if (const auto* fault = std::get_if<Fault>(&written)) {
    Warn(SaveProblemTitle, path, QStringLiteral("Сградата не може да се запише във файла "),
         fault->reason);
    return false;
  }
  if (std::get<Ending>(written) == Ending::Cancelled) return false;
  history_.Saved(path);
  return true;
}

Outcome<Ending> BuildingFiles::Write(const QString& path) {
  ReplacingFile file(path);
  // Opened before the bytes are made, so that a file that cannot be opened is reported before that
  // work starts.
  if (auto opened = file.Open(); std::holds_alternative<Fault>(opened)) {
    return std::get<Fault>(opened);
  }
  const Building& building = history_.Current();
  const auto steps = static_cast<qsizetype>(building.Partitions().size());
  // Made when the work starts, so that a building refused at once shows no progress.
  std::optional<WorkProgress> progress;
  const auto keep_going = [&](std::size_t done) {
    if (!progress) progress.emplace(&window_, QStringLiteral("Записване на сградата..."), steps);
    return progress->KeepGoing(done);
  };
  auto bytes = BuildingBytes(building, keep_going);
  if (auto* fault = std::get_if<Fault>(&bytes)) return std::move(*fault);
  const auto& whole = std::get<std::optional<QByteArray>>(bytes);
  // An empty optional stands for a cancel, not a fault.
  if (!whole) return Ending::Cancelled;
  if (auto done = file.Write(*whole); std::holds_alternative<Fault>(done)) {
    return std::get<Fault>(done);
  }
  // The last moment "Отказ" counts, with what the user pressed while the file was written.
  if (!keep_going(static_cast<std::size_t>(steps))) return Ending::Cancelled;
  progress->Finishing(QStringLiteral("Записването завършва..."));
  if (auto done = file.Commit(); std::holds_alternative<Fault>(done)) return std::get<Fault>(done);
  return Ending::Whole;
}

void BuildingFiles::Open() {
  if (!ResultsMayGo()) return;
  const QString path = choose_(Purpose::Open, CurrentFile());
  if (!path.isEmpty()) OpenFile(path);
}

// Does not ask about unsaved results itself; Open and OpenFileAsked do so first. False covers both
// a fault, already shown, and a cancel.
bool BuildingFiles::OpenFile(const QString& path) {
  auto read = Read(path);
  if (const auto* fault = std::get_if<Fault>(&read)) {
    Warn(FileProblemTitle, path, QStringLiteral("Файлът не може да се отвори: "), fault->reason);
    return false;
  }
  auto& partitions = std::get<std::optional<std::vector<PartitionRecord>>>(read);
  if (!partitions) return false;
  history_.Open(std::move(*partitions), path);
  return true;
}

Outcome<std::optional<std::vector<PartitionRecord>>> BuildingFiles::Read(const QString& path) {
  if (auto size = BuildingFileSize(path); std::holds_alternative<Fault>(size)) {
    return std::get<Fault>(size);
  }
  // Starts with 0 steps, as the number of partitions is known only after parsing; SetSteps gives
  // it below.
  WorkProgress progress(&window_, QStringLiteral("Отваряне на сградата..."), 0);
  // Read and parsed on a thread of its own, so that the window paints and "Отказ" answers; a
  // cancelled reader finishes alone and takes its partitions with it.
  auto parsed = std::make_shared<Outcome<std::vector<PartitionInput>>>(Fault{});
  // Captures copies of path and the shared pointer, not references: after a cancel this method
  // returns while the thread may still be writing its result.
  std::unique_ptr<QThread> reader(QThread::create([path, parsed] {
    auto bytes = ReadBuildingFile(path);
    if (auto* fault = std::get_if<Fault>(&bytes)) {
      *parsed = std::move(*fault);
    } else {
      *parsed = ParseBuilding(std::get<QByteArray>(bytes));
    }
  }));
  reader->start();
  if (!progress.Await(*reader)) {
    // Destroying a QThread that still runs ends the program, so the unique_ptr lets go and the
    // thread object is deleted once it has finished.
    QThread* alone = reader.release();
    connect(alone, &QThread::finished, alone, &QObject::deleteLater);
    // The thread may have finished before connect, and its signal is then missed. Where both calls
    // happen, the second deleteLater changes nothing.
    if (alone->isFinished()) alone->deleteLater();
    return std::nullopt;
  }
  // *parsed may be read only after this wait: the thread writes it without a lock.
  reader->wait();
  if (auto* fault = std::get_if<Fault>(parsed.get())) return std::move(*fault);
  const auto& partitions = std::get<std::vector<PartitionInput>>(*parsed);
  progress.SetSteps(static_cast<qsizetype>(partitions.size()));
  // Runs on the calling thread, unlike the parsing. Its result is a fault, a cancel, passed on as
  // an empty optional, or the partitions.
  auto computed = ComputeBuilding(
      partitions, [&progress](std::size_t done) { return progress.KeepGoing(done); });
  if (const auto* fault = std::get_if<BuildingFault>(&computed)) return Fault{FaultText(*fault)};
  if (std::holds_alternative<BuildingCancelled>(computed)) return std::nullopt;
  return std::get<std::vector<PartitionRecord>>(std::move(computed));
}

bool BuildingFiles::OpenFileAsked(const QString& path) {
  return ResultsMayGo() && OpenFile(path);
}

// Gives a fault back instead of showing it, unlike OpenFile, and false for a cancel; either way
// history_ is not touched. Does not ask about unsaved results.
Outcome<bool> BuildingFiles::ShowRecovered(std::span<const PartitionInput> partitions,
                                           const QString& original) {
  WorkProgress progress(&window_, QStringLiteral("Възстановяване на сградата..."),
                        static_cast<qsizetype>(partitions.size()));
  auto computed = ComputeBuilding(
      partitions, [&progress](std::size_t done) { return progress.KeepGoing(done); });
  if (const auto* fault = std::get_if<BuildingFault>(&computed)) return Fault{FaultText(*fault)};
  if (std::holds_alternative<BuildingCancelled>(computed)) return false;
  history_.Recovered(std::get<std::vector<PartitionRecord>>(std::move(computed)), original);
  return true;
}

void BuildingFiles::ReportBadFile(const QString& path, const QString& why) {
  Warn(FileProblemTitle, path, QStringLiteral("Файлът не може да се отвори: "), why);
}

// True lets the caller replace the results. The answer Save passes only when Save() succeeds, so a
// failed or cancelled save keeps them; closing the box counts as Cancel.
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
  // Qt would otherwise guess the format, and a path or reason that looks like markup would be
  // shown as rich text.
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
  // With caption_ "Brevando", the file docs/Къща.brevando and an empty note, the title is
  // "Brevando — Къща.brevando[*]".
  window_.setWindowTitle(caption_ + file + QStringLiteral("[*]") + note_);
}

}  // namespace brevando
