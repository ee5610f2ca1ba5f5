#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "building.h"
#include "recovery_folder.h"
#include "recovery_writer.h"

class QAbstractItemModel;

namespace brevando {

class BuildingFiles;

// Keeps the building's recovery file following it: within RecoveryDelay of a change the building
// is written, in the background, while it is unsaved; once nothing is unsaved, the file goes.
class BuildingRecovery : public QObject {
  Q_OBJECT

 public:
  // Changes gathered for one write, so that typing at a large building does not write at each key.
  static constexpr int RecoveryDelay = 500;  // ms

  BuildingRecovery(const QString& folder, const QAbstractItemModel& results, BuildingFiles& files,
                   const Building& building, QObject* parent);

  // The recovered file of a program that no longer runs goes once this one's file holds its
  // building.
  void TakeOver(LeftBehind recovered);
  const QString& Path() const { return writer_.Path(); }

 private:
  void Changed();
  void Check();
  void Done(bool written);

  RecoveryWriter writer_;
  BuildingFiles& files_;
  const Building& building_;
  QTimer delay_;
  bool check_when_done_ = false;
  // What the file holds: the building at this change count, named by this file; none when there
  // is no file.
  struct Written {
    std::uint64_t changes;
    QString original;
    bool operator==(const Written&) const = default;
  };
  std::optional<Written> written_;
  std::optional<LeftBehind> recovered_;
};

// Offers the building of each program that did not close normally, newest first, until one is
// recovered into the window; the rest wait for the next start. A damaged file is reported and kept
// aside. Gives the one recovered.
std::optional<LeftBehind> OfferLeftBehind(QWidget& window, const QString& folder,
                                          BuildingFiles& files);

}  // namespace brevando
