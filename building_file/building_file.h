#pragma once

// The .brevando file: a building's partitions as UTF-8 JSON, each with its fields and layers as the
// user typed them, so that opening computes every block again as "Пресметни" did.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "building.h"
#include "fault.h"

namespace brevando {

inline constexpr char BuildingFormat[] = "brevando-building";
// A building whose partitions have no names is saved as version 1, which every Brevando reads; one
// with names is version 2, which a Brevando without names refuses as newer.
inline constexpr int BuildingVersion = 2;
inline constexpr int UnnamedBuildingVersion = 1;
// The one limit of a file's size, for what is read and what is written alike.
inline constexpr qint64 MaxBuildingFileBytes = 64 * 1024 * 1024;
inline constexpr qsizetype MaxBuildingPartitions = 100'000;

// The limit as the faults name it: "64 MB".
QString MaxBuildingFileSize();

// The partitions of a file's bytes, each text checked against the rule of the field it came from;
// or what is wrong with them, in Bulgarian, as a warning box says it after the file's name.
Outcome<std::vector<PartitionInput>> ParseBuilding(const QByteArray& bytes);

// What stops a partition of the building from being shown, as ShowBuilding finds it.
Fault FaultText(const BuildingFault& fault);

// The building's file: the partitions in their order, each with the texts it was computed from,
// indented, or compact when the indented file would be larger than a file may be. Fails for a
// building larger than a file may hold, so that every file saved can be opened. keep_going, when
// given, hears how many partitions are written now and then; when it answers false, the work is
// cancelled and gives no bytes.
Outcome<std::optional<QByteArray>> BuildingBytes(
    const Building& building, const std::function<bool(std::size_t written)>& keep_going = {});

// Whether the path names a building file that may be read, before any of it is read: a regular
// file no larger than a building file may be. Gives its size.
Outcome<qint64> BuildingFileSize(const QString& path);

// The whole of such a file; refused when it changes size while it is read. Never waits for a
// writer, as a FIFO would make it.
Outcome<QByteArray> ReadBuildingFile(const QString& path);

// Writes the file beside the one named and puts it in that one's place (ReplacingFile).
Outcome<Done> WriteBuildingFile(const QString& path, const QByteArray& bytes);

}  // namespace brevando
