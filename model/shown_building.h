#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "building.h"
#include "window_operations.h"

namespace brevando {

// The building as the results list shows it. Every change of the building's partitions goes
// through one of these, which changes List2's blocks with it: block i of the list stays partition
// i. The total under the list is left to the caller.
void AppendPartition(WindowOperations& window, Building& building, PartitionRecord partition);
void InsertPartition(WindowOperations& window, Building& building, std::size_t before,
                     PartitionRecord partition);
PartitionRecord TakePartition(WindowOperations& window, Building& building, std::size_t partition);
// In place of the partition, at its place in the list; gives back the one replaced.
PartitionRecord PutPartition(WindowOperations& window, Building& building, std::size_t partition,
                             PartitionRecord record);
// In place of every partition and every line of the list; gives back the partitions replaced.
std::vector<PartitionRecord> ShowPartitions(WindowOperations& window, Building& building,
                                            std::vector<PartitionRecord> partitions);

// No partition and no total, as "Изчисти" in the results frame leaves them.
void ClearResults(WindowOperations& window, Building& building);

// The total as Label9 shows it, and showing it again as it was.
std::u16string TotalShown(const WindowOperations& window);
bool ShowsTotal(const WindowOperations& window);
void ShowTotal(WindowOperations& window, std::u16string_view caption);
// After blocks were taken out or changed: a total shown is summed again as "Сумирай всичко"
// does; with no block left it is emptied.
void SumAgain(WindowOperations& window, const Building& building);

// Takes out these partitions (each once, the last first, as Building::PartitionsOfLines gives
// them) and their blocks, and sums a total shown again; gives back what it took, in that order.
std::vector<PartitionRecord> RemovePartitions(WindowOperations& window, Building& building,
                                              std::span<const std::size_t> partitions);

}  // namespace brevando
