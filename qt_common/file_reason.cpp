/*
 * Puts a failed file operation into a Bulgarian sentence, and tells which paths name something
 * other than a regular file. The error number is looked up in a table first; the kind of error Qt
 * reports is the coarser fallback. On Unix the path check hands the mode from stat to the overload
 * that judges modes; elsewhere QFileInfo answers. Nothing here reads errno, so callers must save
 * it right after the failing call.
 */
#include "file_reason.h"

#include <QFileInfo>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace brevando {
namespace {

struct Reason {
  int error_number;
  const char* text;
};

// Every number here exists on Linux; the Windows build knows fewer, and Qt tells it no number.
const Reason Reasons[] = {
    {ENOENT, "няма такъв файл или папка."},
    {EACCES, "няма права за достъп."},
    {EPERM, "операцията не е позволена."},
    {ENOSPC, "няма място на диска."},
#ifdef EDQUOT
    {EDQUOT, "квотата на диска е изчерпана."},
#endif
    {EFBIG, "файлът би станал по-голям, отколкото системата позволява."},
    {EROFS, "файловата система е само за четене."},
    {EISDIR, "това е папка, а не файл."},
    {ENOTDIR, "част от пътя не е папка."},
#ifdef ELOOP
    {ELOOP, "символните връзки в пътя образуват кръг."},
#endif
    {ENAMETOOLONG, "името е твърде дълго."},
    {EIO, "входно-изходна грешка на устройството."},
    {EMFILE, "програмата е отворила твърде много файлове."},
    {ENFILE, "системата е отворила твърде много файлове."},
    {EBUSY, "файлът е зает."},
    {EXDEV, "файлът не може да се премести на друга файлова система."},
};

QString KindReason(QFileDevice::FileError error) {
  switch (error) {
    case QFileDevice::ReadError:
      return QStringLiteral("грешка при четене.");
    case QFileDevice::WriteError:
      return QStringLiteral("грешка при запис.");
    case QFileDevice::ResourceError:
      return QStringLiteral("няма достатъчно място или памет.");
    case QFileDevice::PermissionsError:
      return QStringLiteral("няма права за достъп.");
    case QFileDevice::RenameError:
      return QStringLiteral("новият файл не можа да заеме мястото на стария.");
    case QFileDevice::OpenError:
      return QStringLiteral("файлът не може да се отвори.");
    // UnspecifiedError, the default argument in the header, lands here too.
    default:
      return QStringLiteral("грешка на файловата система.");
  }
}

Fault Special(const char* what) {
  return {QStringLiteral("това не е обикновен файл, а %1.").arg(QString::fromUtf8(what))};
}

}  // namespace

// The number wins because it is more exact: ENOSPC with WriteError gives the text about disk
// space, not the general one about writing. Zero, when no number was set, matches no row and goes
// on to KindReason.
QString FileSystemReason(int error_number, QFileDevice::FileError error) {
  for (const Reason& reason : Reasons) {
    if (reason.error_number == error_number) return QString::fromUtf8(reason.text);
  }
  return KindReason(error);
}

#ifdef Q_OS_UNIX
std::optional<Fault> SpecialFileFault(unsigned mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return Special("папка");
  if (S_ISFIFO(mode)) return Special("именуван канал (FIFO)");
  if (S_ISSOCK(mode)) return Special("гнездо (socket)");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Special("устройство");
  return Special("особен файл");
}
#endif

std::optional<Fault> SpecialFileFault(const QString& path) {
#ifdef Q_OS_UNIX
  struct stat status {};
  // stat follows symbolic links, so a link to a folder counts as a folder. When stat fails, for
  // whatever cause, there is no fault here, and the open that ReplacingFile::Open tries next has
  // to give the reason.
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return SpecialFileFault(static_cast<unsigned>(status.st_mode));
#else
  const QFileInfo info(path);
  if (!info.exists() || info.isFile()) return std::nullopt;
  return Special(info.isDir() ? "папка" : "особен файл");
#endif
}

QString FileSystemReason(const QFileDevice& file, int error_number) {
  return FileSystemReason(error_number, file.error());
}

}  // namespace brevando
