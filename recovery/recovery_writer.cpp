/*
 * Keeps one recovery file for the running program, written and removed on a pool of one thread.
 * Write and Remove count the job in waiting_ and queue it; when it ends, Finish is posted back to
 * this object's thread, lowers the count and emits Done.
 */
#include "recovery_writer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtDebug>
#include <variant>

#include "building_file.h"
#include "recovery_file.h"
#include "recovery_folder.h"

namespace brevando {

RecoveryWriter::RecoveryWriter(const QString& folder, QObject* parent) : QObject(parent) {
  QDir().mkpath(folder);
  const QDir place(folder);
  // The process and the moment it started are never those of another program in the folder.
  const QString name = QStringLiteral("%1-%2")
                           .arg(QCoreApplication::applicationPid())
                           .arg(QDateTime::currentMSecsSinceEpoch());
  path_ = place.filePath(name + QLatin1String(RecoverySuffix));
  lock_ = RecoveryLock(place.filePath(name + QLatin1String(LockSuffix)));
  // A lock that cannot be had is only warned about; writing still goes ahead.
  if (!lock_->tryLock(0)) {
    qWarning().noquote() << "Brevando: the recovery folder cannot be locked:" << folder;
  }
  thread_.setMaxThreadCount(1);
}

RecoveryWriter::~RecoveryWriter() {
  // A job still running could write the file again after its removal. lock_ is released only
  // later, as the members are destroyed, so the file is gone before its lock is.
  thread_.waitForDone();
  QFile::remove(path_);
}

void RecoveryWriter::Write(Building building, QString original) {
  ++waiting_;
  thread_.start([this, building = std::move(building), original = std::move(original)] {
    const Outcome<QByteArray> bytes = RecoveryBytes(building, original);
    bool written = false;
    if (const auto* file = std::get_if<QByteArray>(&bytes)) {
      const Outcome<brevando::Done> done = WriteBuildingFile(path_, *file);
      if (const auto* fault = std::get_if<Fault>(&done)) {
        qWarning().noquote() << "Brevando: no recovery file:" << fault->reason;
      }
      written = std::holds_alternative<brevando::Done>(done);
    }
    // Queued, so that the count goes down on this object's thread and not on the pool's.
    QMetaObject::invokeMethod(
        this, [this, written] { Finish(written); }, Qt::QueuedConnection);
  });
}

void RecoveryWriter::Remove() {
  ++waiting_;
  thread_.start([this] {
    QFile::remove(path_);
    QMetaObject::invokeMethod(
        this, [this] { Finish(false); }, Qt::QueuedConnection);
  });
}

void RecoveryWriter::Finish(bool written) {
  --waiting_;
  emit Done(written);
}

}  // namespace brevando
