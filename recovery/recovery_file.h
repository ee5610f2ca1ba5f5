#pragma once

// A recovery file is a .brevando file that also names the file the building came from, so that a
// recovered building is saved where the user meant it to go.

#include <QByteArray>
#include <QString>
#include <vector>

#include "building.h"
#include "fault.h"

namespace brevando {

Outcome<QByteArray> RecoveryBytes(const Building& building, const QString& original);

struct RecoveredBuilding {
  std::vector<PartitionInput> partitions;
  QString original;  // empty for a building that had no file
};

// Reads and checks the whole file; a damaged one gives its fault as a bad building file would.
Outcome<RecoveredBuilding> ReadRecovery(const QString& path);

}  // namespace brevando
