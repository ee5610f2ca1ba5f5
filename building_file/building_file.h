#pragma once

// The .brevando file: a building's partitions as UTF-8 JSON, each with its fields and layers as the
// user typed them, so that opening computes every block again as "Пресметни" did.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "building.h"

namespace brevando {

inline constexpr char BuildingFormat[] = "brevando-building";
// A building whose partitions have no names is saved as version 1, which every Brevando reads; one
// with names is version 2, which a Brevando without names refuses as newer.
inline constexpr int BuildingVersion = 2;
inline constexpr int UnnamedBuildingVersion = 1;
inline constexpr qint64 MaxBuildingFileBytes = 64 * 1024 * 1024;
inline constexpr qsizetype MaxBuildingPartitions = 100'000;

// What is wrong, in Bulgarian, as a warning box says it after the file's name.
using FileProblem = QString;

// The partitions of a file's bytes, each text checked against the rule of the field it came from;
// or what is wrong with them.
std::variant<std::vector<PartitionInput>, FileProblem> ParseBuilding(QByteArrayView bytes);

// What stops a partition of the building from being shown, as ShowBuilding finds it.
FileProblem FaultText(const BuildingFault& fault);

// The building's file: the partitions in their order, each with the texts it was computed from.
// Fails for a building larger than a file may hold, so that every file saved can be opened, and for
// a layer line that no material of the catalogue made. keep_going, when given, hears how many
// partitions are written now and then; when it answers false, the file is given up.
struct GivenUp {};
std::variant<QByteArray, FileProblem, GivenUp> BuildingBytes(
    const Building& building, const std::function<bool(std::size_t written)>& keep_going = {});

// The whole of a file no larger than a building file may be.
std::variant<QByteArray, FileProblem> ReadBuildingFile(const QString& path);

// Writes beside the file and puts the new file in its place in one step, so that a crash, a full
// disk or a killed process leave the earlier file whole. Gives the reason when it fails.
std::optional<FileProblem> WriteBuildingFile(const QString& path, const QByteArray& bytes);

}  // namespace brevando
