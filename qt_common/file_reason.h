#pragma once

#include <QFileDevice>
#include <QString>
#include <optional>

#include "fault.h"

namespace brevando {

// What the system said of a file operation that failed, in Bulgarian: from the error number it
// set, else from the kind of error Qt tells.
QString FileSystemReason(int error_number,
                         QFileDevice::FileError error = QFileDevice::UnspecifiedError);

// The reason of the last failed operation on the file, with the error number the system set for it.
QString FileSystemReason(const QFileDevice& file, int error_number);

// When the path names something that is there but is no regular file (a folder, a FIFO, a socket,
// a device), the fault that says what it is; a missing path is no such fault.
std::optional<Fault> SpecialFileFault(const QString& path);

#ifdef Q_OS_UNIX
// The same for what a stat gave: none for a regular file.
std::optional<Fault> SpecialFileFault(unsigned mode);
#endif

}  // namespace brevando
