/*
 * Keeps the list of blocks and the building in step by changing the list first and the building
 * after it, within one call. The order matters: a block's text is made before its record is moved
 * away, and the lines to remove are located while the building still holds the old partition.
 * Whether a total is shown is read back from Label9's caption, where blanks mean none.
 */
#include "shown_building.h"

#include <utility>

#include "losses_sum.h"

namespace brevando {

void AppendPartition(WindowOperations& window, Building& building, PartitionRecord partition) {
  window.AddListLines(ListBox::List2, BlockText(partition).Lines());
  building.Add(std::move(partition));
}

void InsertPartition(WindowOperations& window, Building& building, std::size_t before,
                     PartitionRecord partition) {
  // FirstLine is asked only for a partition that exists; a place at the end means after the list's
  // last line.
  const int first = before < building.Partitions().size() ? building.FirstLine(before)
                                                          : window.ListCount(ListBox::List2);
  window.InsertListLines(ListBox::List2, first, BlockText(partition).Lines());
  building.Insert(before, std::move(partition));
}

PartitionRecord TakePartition(WindowOperations& window, Building& building, std::size_t partition) {
  window.RemoveListLines(ListBox::List2, building.FirstLine(partition),
                         building.Partitions()[partition].LineCount());
  return building.Take(partition);
}

PartitionRecord PutPartition(WindowOperations& window, Building& building, std::size_t partition,
                             PartitionRecord record) {
  const int first = building.FirstLine(partition);
  // The old record's line count is removed, not the new one's: replacing two layers by three takes
  // out 9 lines and puts in 11.
  window.RemoveListLines(ListBox::List2, first, building.Partitions()[partition].LineCount());
  window.InsertListLines(ListBox::List2, first, BlockText(record).Lines());
  return building.Put(partition, std::move(record));
}

std::vector<PartitionRecord> ShowPartitions(WindowOperations& window, Building& building,
                                            std::vector<PartitionRecord> partitions) {
  std::size_t line_count = 0;
  for (const PartitionRecord& partition : partitions) {
    line_count += static_cast<std::size_t>(partition.LineCount());
  }
  ListText lines(line_count, line_count * 40);
  // All blocks go into one text first, so that the list is filled by a single AddListLines.
  for (const PartitionRecord& partition : partitions) AppendBlock(lines, partition);
  window.ClearList(ListBox::List2);
  window.AddListLines(ListBox::List2, lines.Lines());
  return building.Replace(std::move(partitions));
}

void ClearResults(WindowOperations& window, Building& building) {
  ShowPartitions(window, building, {});
  ShowTotal(window, u" ");
}

std::u16string TotalShown(const WindowOperations& window) {
  return window.Caption(Label::Label9);
}

bool ShowsTotal(const WindowOperations& window) {
  return TotalShown(window).find_first_not_of(u' ') != std::u16string::npos;
}

void ShowTotal(WindowOperations& window, std::u16string_view caption) {
  window.SetCaption(Label::Label9, caption);
}

void SumAgain(WindowOperations& window, const Building& building) {
  if (!ShowsTotal(window)) return;
  if (building.Empty()) {
    ShowTotal(window, u" ");
  } else {
    // Command2_Click is given only the window, so the list must already hold the changed blocks.
    Command2_Click(window);
  }
}

std::vector<PartitionRecord> RemovePartitions(WindowOperations& window, Building& building,
                                              std::span<const std::size_t> partitions) {
  std::vector<PartitionRecord> taken;
  if (partitions.empty()) return taken;
  taken.reserve(partitions.size());
  // From the last, so that the blocks before keep their places.
  for (std::size_t partition : partitions) {
    // For {3, 1}, taking 3 leaves 1 where it was; the other way round, 3 would by then name the
    // former 4.
    taken.push_back(TakePartition(window, building, partition));
  }
  SumAgain(window, building);
  return taken;
}

}  // namespace brevando
