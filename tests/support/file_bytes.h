#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace brevando::testing {

// The whole of a file, or nothing when it cannot be read.
inline QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace brevando::testing
