#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "partition.h"

namespace brevando {

inline constexpr std::size_t MaxNameLength = 100;

// A name as a partition keeps it: blanks at its ends dropped, cut to MaxNameLength characters.
std::u16string KeptName(std::u16string_view name);

// The partitions behind the blocks of the results list, in the list's order: block i of the list
// is partition i.
class Building {
 public:
  const std::vector<PartitionRecord>& Partitions() const { return partitions_; }
  bool Empty() const { return partitions_.empty(); }
  // Counts every change, so that a caller can tell whether the building changed since it looked.
  std::uint64_t Changes() const { return changes_; }

  void Add(PartitionRecord partition);
  void Insert(std::size_t before, PartitionRecord partition);
  // Gives back the record it replaced.
  PartitionRecord Put(std::size_t partition, PartitionRecord record);
  // Gives back the partitions it replaced.
  std::vector<PartitionRecord> Replace(std::vector<PartitionRecord> partitions);
  void Clear();
  PartitionRecord Take(std::size_t partition);
  // The partition's name, cut to MaxNameLength characters, blanks at its ends dropped.
  void SetName(std::size_t partition, std::u16string_view name);

  // The partition whose block holds the list's line (0-based), if any.
  std::optional<std::size_t> PartitionAt(int line) const;
  // The partitions whose blocks hold these lines, each once, the last first.
  std::vector<std::size_t> PartitionsOfLines(std::span<const int> lines) const;
  int FirstLine(std::size_t partition) const;

 private:
  std::vector<PartitionRecord> partitions_;
  std::uint64_t changes_ = 0;
};

// What stops a building from being computed: its partition and, for a layer's fault, the layer
// (0-based both).
struct BuildingFault {
  enum class What { UnknownMaterial, ZeroThickness, Partition };
  std::size_t partition = 0;
  std::size_t layer = 0;
  What what = What::Partition;
  PartitionFault fault = PartitionFault::None;  // for What::Partition
};

// How many partitions long work on a building does between two reports of its progress: often
// enough for a progress bar, seldom enough to cost nothing.
inline constexpr std::size_t ProgressStep = 256;

// Computes every partition as "Пресметни" does, each layer entered as "Въведи Слоя..." would
// have taken it. keep_going, when given, hears how many partitions are computed now and then; when
// it answers false, the work is cancelled.
struct BuildingCancelled {};
std::variant<std::vector<PartitionRecord>, BuildingFault, BuildingCancelled> ComputeBuilding(
    std::span<const PartitionInput> partitions,
    const std::function<bool(std::size_t computed)>& keep_going = {});

// What "Сумирай всичко" shows for the blocks of these partitions, "0.102 kW"; nothing where it
// would show nothing or warn.
std::optional<std::u16string> BuildingTotalText(const Building& building);

// Each partition's loss as a percentage of the building's, both in the whole watts "Сумирай всичко"
// adds up; none when the building's loss is zero or beyond the range of a double.
std::vector<std::optional<double>> LossShares(const Building& building);

}  // namespace brevando
