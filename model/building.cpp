#include "building.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "catalogue.h"
#include "losses_sum.h"
#include "number_text.h"

namespace brevando {
namespace {

// What LayerLineText puts between the material and the thickness, and after the thickness.
constexpr std::u16string_view ThicknessMark = u"   > ";
constexpr std::u16string_view ThicknessEnd = u"  ";

// The line a material and a thickness make, in the register slot that the calculation reads.
void Enter(LayerRegister& layers, std::size_t slot, const LayerInput& layer) {
  layers.LayerLines[slot] = LayerLineText(layer.material, layer.thickness);
}

bool InCatalogue(std::u16string_view material) {
  return std::ranges::find(MaterialCatalogue, material) != MaterialCatalogue.end();
}

// The layers' own faults, which layer entry would have refused.
std::optional<BuildingFault> LayerFault(std::size_t partition, std::span<const LayerInput> layers) {
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (!InCatalogue(layers[i].material)) {
      return BuildingFault{partition, i, BuildingFault::What::UnknownMaterial};
    }
    if (ParseNumber(layers[i].thickness) / 100 == 0) {
      return BuildingFault{partition, i, BuildingFault::What::ZeroThickness};
    }
  }
  return std::nullopt;
}

bool ShowsTotal(std::u16string_view caption) {
  return caption.find_first_not_of(u' ') != std::u16string_view::npos;
}

}  // namespace

std::optional<LayerInput> LayerInputOf(std::u16string_view layer_line) {
  for (std::u16string_view material : MaterialCatalogue) {
    const std::u16string_view kept = material.substr(0, material.size() - 5);
    if (!layer_line.starts_with(kept)) continue;
    std::u16string_view rest = layer_line.substr(kept.size());
    if (!rest.starts_with(ThicknessMark) || !rest.ends_with(ThicknessEnd) ||
        rest.size() < ThicknessMark.size() + ThicknessEnd.size()) {
      continue;
    }
    rest.remove_prefix(ThicknessMark.size());
    rest.remove_suffix(ThicknessEnd.size());
    return LayerInput{std::u16string(material), std::u16string(rest)};
  }
  return std::nullopt;
}

void Building::Add(PartitionRecord partition) {
  partitions_.push_back(std::move(partition));
  ++changes_;
}

void Building::Replace(std::vector<PartitionRecord> partitions) {
  partitions_ = std::move(partitions);
  ++changes_;
}

void Building::Clear() {
  if (partitions_.empty()) return;
  std::vector<PartitionRecord>().swap(partitions_);
  ++changes_;
}

void Building::Remove(std::size_t partition) {
  partitions_.erase(partitions_.begin() + static_cast<std::ptrdiff_t>(partition));
  ++changes_;
}

void Building::SetName(std::size_t partition, std::u16string_view name) {
  const std::size_t first = name.find_first_not_of(u' ');
  name = first == std::u16string_view::npos ? std::u16string_view() : name.substr(first);
  name = name.substr(0, name.find_last_not_of(u' ') + 1);
  std::size_t end = 0;
  for (std::size_t characters = 0; end < name.size() && characters < MaxNameLength; ++characters) {
    const bool pair = name[end] >= 0xD800 && name[end] < 0xDC00 && end + 1 < name.size();
    end += pair ? 2 : 1;
  }
  std::u16string& kept = partitions_.at(partition).name;
  if (kept == name.substr(0, end)) return;
  kept = name.substr(0, end);
  ++changes_;
}

std::optional<std::size_t> Building::PartitionAt(int line) const {
  if (line < 0) return std::nullopt;
  int first = 0;
  for (std::size_t i = 0; i < partitions_.size(); ++i) {
    first += partitions_[i].LineCount();
    if (line < first) return i;
  }
  return std::nullopt;
}

int Building::FirstLine(std::size_t partition) const {
  int first = 0;
  for (std::size_t i = 0; i < partition; ++i) first += partitions_[i].LineCount();
  return first;
}

std::variant<BuildingShown, BuildingFault> ShowBuilding(
    WindowOperations& window, Building& building, std::span<const PartitionInput> partitions,
    const std::function<bool(std::size_t computed)>& keep_going) {
  std::vector<PartitionRecord> records(partitions.size());
  std::size_t line_count = 0;
  for (const PartitionInput& partition : partitions) {
    line_count += static_cast<std::size_t>(BlockLineCount(partition.layers.size()));
  }
  ListText lines(line_count, line_count * 40);
  // The register is large; one serves every partition, as the window's serves every partition.
  const auto layers = std::make_unique<LayerRegister>();
  for (std::size_t p = 0; p < partitions.size(); ++p) {
    if (keep_going && p % ProgressStep == 0 && !keep_going(p)) return BuildingShown::Cancelled;
    const PartitionInput& partition = partitions[p];
    if (partition.layers.size() > static_cast<std::size_t>(MaxLayers)) {
      return BuildingFault{p, 0, BuildingFault::What::Partition, PartitionFault::TooManyLayers};
    }
    if (auto fault = LayerFault(p, partition.layers)) return *fault;
    layers->LayerCount = static_cast<std::int16_t>(partition.layers.size());
    for (std::size_t i = 0; i < partition.layers.size(); ++i) {
      Enter(*layers, i + 1, partition.layers[i]);
    }
    PartitionRecord& record = records[p];
    record.texts = partition.texts;
    record.name = partition.name;
    const PartitionFault fault = CalculateBlock(*layers, record.texts, record.figures, lines);
    if (fault != PartitionFault::None) {
      return BuildingFault{p, 0, BuildingFault::What::Partition, fault};
    }
    record.layer_lines.assign(layers->LayerLines.begin() + 1,
                              layers->LayerLines.begin() + 1 + layers->LayerCount);
  }

  window.ClearList(ListBox::List2);
  window.SetCaption(Label::Label9, u" ");
  window.AddListLines(ListBox::List2, lines.Lines());
  building.Replace(std::move(records));
  return BuildingShown::Whole;
}

void RemovePartitions(WindowOperations& window, Building& building, std::span<const int> lines) {
  std::vector<std::size_t> partitions;
  for (int line : lines) {
    if (const auto partition = building.PartitionAt(line)) partitions.push_back(*partition);
  }
  if (partitions.empty()) return;
  // From the last, so that the blocks before keep their places. (std::ranges::unique does not
  // build with clang 14 against GCC 12's library, which the fuzz build uses.)
  std::sort(partitions.begin(), partitions.end(), std::greater<>());
  partitions.erase(std::unique(partitions.begin(), partitions.end()), partitions.end());
  for (std::size_t partition : partitions) {
    window.RemoveListLines(ListBox::List2, building.FirstLine(partition),
                           building.Partitions()[partition].LineCount());
    building.Remove(partition);
  }

  if (!ShowsTotal(window.Caption(Label::Label9))) return;
  if (building.Empty()) {
    window.SetCaption(Label::Label9, u" ");
  } else {
    Command2_Click(window);
  }
}

}  // namespace brevando
