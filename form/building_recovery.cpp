#include "building_recovery.h"

#include <QAbstractItemModel>
#include <variant>

#include "building_files.h"
#include "recovery_file.h"
#include "recovery_prompt.h"

namespace brevando {

BuildingRecovery::BuildingRecovery(const QString& folder, const QAbstractItemModel& results,
                                   BuildingFiles& files, const Building& building, QObject* parent)
    : QObject(parent), writer_(folder), files_(files), building_(building) {
  delay_.setSingleShot(true);
  delay_.setInterval(RecoveryDelay);
  connect(&delay_, &QTimer::timeout, this, &BuildingRecovery::Check);
  // Every change of the building changes the results list.
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
    connect(&results, signal, this, &BuildingRecovery::Changed);
  }
  connect(&results, &QAbstractItemModel::modelReset, this, &BuildingRecovery::Changed);
  connect(&results, &QAbstractItemModel::dataChanged, this, &BuildingRecovery::Changed);
  connect(&results, &QAbstractItemModel::layoutChanged, this, &BuildingRecovery::Changed);
  // A save leaves nothing to recover at once.
  connect(&files, &BuildingFiles::FileNamed, this, &BuildingRecovery::Check);
  connect(&files, &BuildingFiles::UnsavedChanged, this, &BuildingRecovery::Check);
  connect(&writer_, &RecoveryWriter::Done, this, &BuildingRecovery::Done);
}

void BuildingRecovery::TakeOver(LeftBehind recovered) {
  recovered_ = std::move(recovered);
  Check();
}

void BuildingRecovery::Changed() {
  if (!delay_.isActive()) delay_.start();
}

void BuildingRecovery::Check() {
  delay_.stop();
  // One write at a time: the next one takes the building as it is when this one is done.
  if (writer_.Busy()) {
    check_when_done_ = true;
    return;
  }
  if (!files_.Unsaved()) {
    if (written_) writer_.Remove();
    written_.reset();
    return;
  }
  const Written now{building_.Changes(), files_.CurrentFile()};
  if (written_ == now) return;
  written_ = now;
  // The copy is quick; turning it into the file's bytes is not, and is left to the writer.
  writer_.Write(building_, now.original);
}

void BuildingRecovery::Done(bool written) {
  if (written && recovered_) {
    RecoveryFolder::Forget(*recovered_);
    recovered_.reset();
  }
  if (!written && written_) written_.reset();  // tried again at the next check
  if (check_when_done_) {
    check_when_done_ = false;
    Check();
  }
}

std::optional<LeftBehind> OfferLeftBehind(QWidget& window, const QString& folder,
                                          BuildingFiles& files) {
  const RecoveryFolder recovery(folder);
  for (LeftBehind& file : recovery.LeftBehindFiles()) {
    Outcome<RecoveredBuilding> read = ReadRecovery(file.path);
    if (const auto* fault = std::get_if<Fault>(&read)) {
      files.ReportBadFile(recovery.KeepAside(file), fault->reason);
      continue;
    }
    if (!AskToRecover(window, file.written)) {
      RecoveryFolder::Forget(file);
      continue;
    }
    const auto& building = std::get<RecoveredBuilding>(read);
    const Outcome<bool> shown = files.ShowRecovered(building.partitions, building.original);
    if (const auto* fault = std::get_if<Fault>(&shown)) {
      files.ReportBadFile(recovery.KeepAside(file), fault->reason);
      continue;
    }
    if (std::get<bool>(shown)) return std::move(file);
    return std::nullopt;  // stopped: offered again at the next start
  }
  return std::nullopt;
}

}  // namespace brevando
