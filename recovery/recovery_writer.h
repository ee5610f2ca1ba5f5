#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <memory>

#include "building.h"

namespace brevando {

// This program's own recovery file, locked while the program runs. Writing and removing happen on
// a thread of their own, one after the other in the order asked, so that a large building is
// written while the window goes on taking keys.
class RecoveryWriter : public QObject {
  Q_OBJECT

 public:
  // Takes a name no other program has in the folder, and its lock.
  explicit RecoveryWriter(const QString& folder, QObject* parent = nullptr);
  // A normal exit: waits for the work under way, then removes the file and the lock.
  ~RecoveryWriter() override;

  // The building as it is now, written over the earlier recovery file in one step.
  void Write(Building building, QString original);
  void Remove();
  // Whether work asked for is not done yet.
  bool Busy() const { return waiting_ > 0; }
  const QString& Path() const { return path_; }

 signals:
  // Work asked for is done; a write that failed leaves the earlier file.
  void Done(bool written);

 private:
  void Finish(bool written);

  QString path_;
  std::unique_ptr<QLockFile> lock_;
  QThreadPool thread_;
  int waiting_ = 0;
};

}  // namespace brevando
