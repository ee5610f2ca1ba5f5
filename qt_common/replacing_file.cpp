#include "replacing_file.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "file_reason.h"

namespace brevando {
namespace {

#ifdef Q_OS_UNIX
// The earlier file's owner and group, where the process may give them (as root may).
void KeepOwner(const QString& path, int handle) {
  struct stat earlier {};
  if (::stat(QFile::encodeName(path).constData(), &earlier) != 0) return;
  if (::fchown(handle, earlier.st_uid, earlier.st_gid) != 0) {
    // Another user's file: at least its group, when the process belongs to it.
    [[maybe_unused]] const int ignored = ::fchown(handle, static_cast<uid_t>(-1), earlier.st_gid);
  }
}

void SyncFolder(const QString& path) {
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  ::fsync(handle);
  ::close(handle);
}
#endif

}  // namespace

ReplacingFile::ReplacingFile(const QString& path) : path_(path), file_(path) {
  // Writing straight into the file would lose the earlier one on a failure.
  file_.setDirectWriteFallback(false);
}

ReplacingFile::~ReplacingFile() {
  if (file_.isOpen()) file_.cancelWriting();
}

Outcome<Done> ReplacingFile::Open() {
  if (auto special = SpecialFileFault(path_)) return *special;
#ifndef Q_OS_UNIX
  // Told before Qt tries, which on Windows sets no error number.
  if (!QFileInfo(QFileInfo(path_).absolutePath()).isDir()) return Fault{FileSystemReason(ENOENT)};
#endif
  errno = 0;
  if (!file_.open(QIODevice::WriteOnly)) return Failed(errno);
  return Done{};
}

Outcome<Done> ReplacingFile::Write(QByteArrayView bytes) {
  errno = 0;
  // A write cut short by a full disk or a file size limit can leave Qt reporting success: what
  // reached the file is counted.
  if (file_.write(bytes.data(), bytes.size()) != bytes.size() || !file_.flush()) {
    return Failed(errno);
  }
  return Done{};
}

Outcome<Done> ReplacingFile::Commit() {
  errno = 0;
  if (!file_.flush() || file_.error() != QFileDevice::NoError) return Failed(errno);
  if (file_.size() != file_.pos()) {
    const int error_number = errno;
    file_.cancelWriting();
    return Fault{error_number ? FileSystemReason(error_number)
                              : QStringLiteral("файлът не можа да се запише целият: дискът "
                                               "може да е пълен.")};
  }
#ifdef Q_OS_UNIX
  KeepOwner(path_, file_.handle());
#endif
  errno = 0;
  if (!file_.commit()) return Fault{FileSystemReason(file_, errno)};
#ifdef Q_OS_UNIX
  SyncFolder(path_);
#endif
  return Done{};
}

Fault ReplacingFile::Failed(int error_number) {
  const QString reason = FileSystemReason(file_, error_number);
  file_.cancelWriting();
  return {reason};
}

}  // namespace brevando
