#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

#include "fault.h"

namespace brevando {

// A file written beside the one named, which takes that one's place only when Commit succeeds: a
// crash, a full disk, a killed process or a cancel leave the earlier file whole and nothing beside
// it. The new file keeps the earlier one's mode, and its owner and group where the process may set
// them; after the rename the folder is synced, so that a power cut keeps the new file.
class ReplacingFile {
 public:
  explicit ReplacingFile(const QString& path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Before any work: refuses a place where no file can be written, or a special file there.
  Outcome<Done> Open();
  // What a writer such as QPdfWriter writes to, once open.
  QIODevice& Device() { return file_; }
  Outcome<Done> Write(QByteArrayView bytes);
  // Puts the new file in place when everything written reached it.
  Outcome<Done> Commit();

 private:
  Fault Failed(int error_number);

  QString path_;
  QSaveFile file_;
};

}  // namespace brevando
