#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

namespace brevando {

// The folder of recovery files: each running program writes NAME.brevando beside its lock file
// NAME.lock, which it holds while it runs.
inline constexpr char RecoverySuffix[] = ".brevando";
inline constexpr char LockSuffix[] = ".lock";

// A lock file that only a program that no longer runs leaves behind as stale, however old it is.
std::unique_ptr<QLockFile> RecoveryLock(const QString& path);

// The recovery file of a program that no longer runs, with its lock now held here, so that no
// other program starting at the same time offers it too.
struct LeftBehind {
  QString path;
  QDateTime written;
  std::unique_ptr<QLockFile> lock;
};

class RecoveryFolder {
 public:
  explicit RecoveryFolder(QString folder) : folder_(std::move(folder)) {}

  // Newest first.
  std::vector<LeftBehind> LeftBehindFiles() const;
  // Removes the file and its lock: its building is recovered or declined.
  static void Forget(LeftBehind& file);
  // Moves a damaged file into the folder's damaged/ for the user to look at, and gives its path
  // there.
  QString KeepAside(LeftBehind& file) const;

 private:
  QString folder_;
};

}  // namespace brevando
