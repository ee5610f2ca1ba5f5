#include "recovery_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace brevando {

std::unique_ptr<QLockFile> RecoveryLock(const QString& path) {
  auto lock = std::make_unique<QLockFile>(path);
  // Qt counts a lock older than 30 s as stale even while its program runs.
  lock->setStaleLockTime(0);
  return lock;
}

std::vector<LeftBehind> RecoveryFolder::LeftBehindFiles() const {
  const QDir folder(folder_);
  const QString suffix = QLatin1String(RecoverySuffix);
  // Every program's name, also of one killed before it wrote, or while it wrote.
  QStringList names;
  for (const QString& entry : folder.entryList(QDir::Files)) {
    const QString name = entry.section(QLatin1Char('.'), 0, 0);
    if (!names.contains(name)) names << name;
  }
  std::vector<LeftBehind> files;
  for (const QString& name : names) {
    auto lock = RecoveryLock(folder.filePath(name + QLatin1String(LockSuffix)));
    // Held by a program that runs, or taken by one starting beside this one.
    if (!lock->tryLock(0)) continue;
    // What a write cut short left beside the file.
    for (const QString& left : folder.entryList({name + suffix + QStringLiteral(".*")}))
      QFile::remove(folder.filePath(left));
    const QFileInfo file(folder.filePath(name + suffix));
    if (file.exists())
      files.push_back({file.absoluteFilePath(), file.lastModified(), std::move(lock)});
  }
  std::sort(files.begin(), files.end(),
            [](const LeftBehind& a, const LeftBehind& b) { return a.written > b.written; });
  return files;
}

void RecoveryFolder::Forget(LeftBehind& file) {
  QFile::remove(file.path);
  file.lock->unlock();
}

QString RecoveryFolder::KeepAside(LeftBehind& file) const {
  QDir folder(folder_);
  folder.mkpath(QStringLiteral("damaged"));
  const QString name = QFileInfo(file.path).fileName();
  QString aside = folder.filePath(QStringLiteral("damaged/") + name);
  // Never over an earlier damaged file.
  for (int n = 2; QFileInfo::exists(aside); ++n) {
    aside = folder.filePath(QStringLiteral("damaged/%1-%2%3")
                                .arg(QFileInfo(name).completeBaseName())
                                .arg(n)
                                .arg(QLatin1String(RecoverySuffix)));
  }
  if (!QFile::rename(file.path, aside)) aside = file.path;
  file.lock->unlock();
  return aside;
}

}  // namespace brevando
