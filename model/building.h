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
#include "window_operations.h"

namespace brevando {

// A partition behind one block of the results list: the fields and the layer lines it was computed
// from, and the figures the calculation gave.
struct PartitionRecord {
  PartitionTexts texts;
  std::vector<std::u16string> layer_lines;  // slots 1 to LayerCount of the register
  PartitionFigures figures;
  std::u16string name{};  // what the user calls it; none by default

  int LineCount() const { return BlockLineCount(layer_lines.size()); }
};

inline constexpr std::size_t MaxNameLength = 100;

// A layer as the user entered it: the chooser's material line and the thickness as typed.
struct LayerInput {
  std::u16string material;
  std::u16string thickness;

  bool operator==(const LayerInput&) const = default;
};

// A partition as a building file holds it.
struct PartitionInput {
  PartitionTexts texts;
  std::vector<LayerInput> layers;
  std::u16string name{};
};

// The material line and thickness text a layer line was made of, when it was made of a material of
// the catalogue: the inverse of LayerLineText.
std::optional<LayerInput> LayerInputOf(std::u16string_view layer_line);

// The partitions behind the blocks of the results list, in the list's order: block i of the list
// is partition i.
class Building {
 public:
  const std::vector<PartitionRecord>& Partitions() const { return partitions_; }
  bool Empty() const { return partitions_.empty(); }
  // Counts every change, so that a caller can tell whether the building changed since it looked.
  std::uint64_t Changes() const { return changes_; }

  void Add(PartitionRecord partition);
  void Replace(std::vector<PartitionRecord> partitions);
  void Clear();
  void Remove(std::size_t partition);
  // The partition's name, cut to MaxNameLength characters, blanks at its ends dropped.
  void SetName(std::size_t partition, std::u16string_view name);

  // The partition whose block holds the list's line (0-based), if any.
  std::optional<std::size_t> PartitionAt(int line) const;
  int FirstLine(std::size_t partition) const;

 private:
  std::vector<PartitionRecord> partitions_;
  std::uint64_t changes_ = 0;
};

// What stops a building from being shown: its partition and, for a layer's fault, the layer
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

// Computes every partition as "Пресметни" does. Only when each one can be computed, the results
// list shows their blocks in place of its lines, the total is emptied as by "Изчисти" and the
// building holds them; otherwise nothing changes. The partition being entered is left alone.
// keep_going, when given, hears how many partitions are computed now and then; when it answers
// false, the work is cancelled and nothing changes.
enum class BuildingShown { Whole, Cancelled };
std::variant<BuildingShown, BuildingFault> ShowBuilding(
    WindowOperations& window, Building& building, std::span<const PartitionInput> partitions,
    const std::function<bool(std::size_t computed)>& keep_going = {});

// Takes out the whole block of each of these lines of the results list, and its partition. A
// total shown is summed again as "Сумирай всичко" does; with no block left it is emptied.
void RemovePartitions(WindowOperations& window, Building& building, std::span<const int> lines);

}  // namespace brevando
