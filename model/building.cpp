/*
 * Keeps the partitions behind the results list, computes whole buildings and derives the total and
 * each partition's share of the loss. ComputeBuilding carries each partition through a layer
 * register into a record and returns all records or the first fault; it touches no Building, so
 * stopped work leaves the one on show as it was. List lines are matched to partitions by adding up
 * line counts from the first block. Total and shares both rest on BlockWatts, so they use the same
 * watts.
 */
#include "building.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "catalogue.h"
#include "losses_sum.h"

namespace brevando {
namespace {

bool InCatalogue(std::u16string_view material) {
  return std::ranges::find(MaterialCatalogue, material) != MaterialCatalogue.end();
}

// The layers' own faults, which layer entry would have refused.
std::optional<BuildingFault> LayerFault(std::size_t partition, std::span<const LayerInput> layers) {
  // Stops at the first faulty layer; within a layer the material is judged before the thickness.
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (!InCatalogue(layers[i].material)) {
      return BuildingFault{partition, i, BuildingFault::What::UnknownMaterial};
    }
    if (ThicknessMetres(layers[i].thickness) == 0) {
      return BuildingFault{partition, i, BuildingFault::What::ZeroThickness};
    }
  }
  return std::nullopt;
}

auto At(std::vector<PartitionRecord>& partitions, std::size_t partition) {
  return partitions.begin() + static_cast<std::ptrdiff_t>(partition);
}

}  // namespace

void Building::Add(PartitionRecord partition) {
  partitions_.push_back(std::move(partition));
  ++changes_;
}

void Building::Insert(std::size_t before, PartitionRecord partition) {
  // A position equal to the number of partitions is allowed and appends.
  partitions_.insert(At(partitions_, before), std::move(partition));
  ++changes_;
}

PartitionRecord Building::Put(std::size_t partition, PartitionRecord record) {
  // After the swap the parameter holds the old record, which is returned. The index is not
  // checked, so it must be below the number of partitions.
  std::swap(partitions_[partition], record);
  ++changes_;
  return record;
}

std::vector<PartitionRecord> Building::Replace(std::vector<PartitionRecord> partitions) {
  partitions_.swap(partitions);
  ++changes_;
  return partitions;
}

void Building::Clear() {
  if (partitions_.empty()) return;
  // Swapping with an empty vector also releases the memory, which clear() need not do.
  std::vector<PartitionRecord>().swap(partitions_);
  ++changes_;
}

PartitionRecord Building::Take(std::size_t partition) {
  PartitionRecord taken = std::move(partitions_[partition]);
  // Later partitions move down by one, so several must be taken from the last to the first, the
  // order PartitionsOfLines gives.
  partitions_.erase(At(partitions_, partition));
  ++changes_;
  return taken;
}

void Building::SetName(std::size_t partition, std::u16string_view name) {
  std::u16string kept = KeptName(name);
  std::u16string& name_now = partitions_.at(partition).name;
  // Compared after trimming and cutting, so a name that ends up the same is not counted as a
  // change.
  if (name_now == kept) return;
  name_now = std::move(kept);
  ++changes_;
}

std::u16string KeptName(std::u16string_view name) {
  const std::size_t first = name.find_first_not_of(u' ');
  name = first == std::u16string_view::npos ? std::u16string_view() : name.substr(first);
  // For a name of blanks only, the search finds nothing and adding 1 wraps to 0, which leaves it
  // empty.
  name = name.substr(0, name.find_last_not_of(u' ') + 1);
  std::size_t end = 0;
  for (std::size_t characters = 0; end < name.size() && characters < MaxNameLength; ++characters) {
    // A high surrogate and the unit after it count as one character, so the cut does not split a
    // pair: 100 such characters take 200 units.
    const bool pair = name[end] >= 0xD800 && name[end] < 0xDC00 && end + 1 < name.size();
    end += pair ? 2 : 1;
  }
  return std::u16string(name.substr(0, end));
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

std::vector<std::size_t> Building::PartitionsOfLines(std::span<const int> lines) const {
  std::vector<std::size_t> partitions;
  for (int line : lines) {
    if (const auto partition = PartitionAt(line)) partitions.push_back(*partition);
  }
  // (std::ranges::unique does not build with clang 14 against GCC 12's library, which the fuzz
  // build uses.)
  std::sort(partitions.begin(), partitions.end(), std::greater<>());
  // unique drops only neighbours, so it needs the sort above: 1, 0, 1 becomes 1, 1, 0 and then 1,
  // 0.
  partitions.erase(std::unique(partitions.begin(), partitions.end()), partitions.end());
  return partitions;
}

int Building::FirstLine(std::size_t partition) const {
  int first = 0;
  for (std::size_t i = 0; i < partition; ++i) first += partitions_[i].LineCount();
  return first;
}

std::variant<std::vector<PartitionRecord>, BuildingFault, BuildingCancelled> ComputeBuilding(
    std::span<const PartitionInput> partitions,
    const std::function<bool(std::size_t computed)>& keep_going) {
  std::vector<PartitionRecord> records(partitions.size());
  // The register is large; one serves every partition, as the window's serves every partition.
  const auto layers = std::make_unique<LayerRegister>();
  for (std::size_t p = 0; p < partitions.size(); ++p) {
    // Asked before partitions 0, 256, 512 and so on, with the number already computed.
    if (keep_going && p % ProgressStep == 0 && !keep_going(p)) return BuildingCancelled{};
    const PartitionInput& partition = partitions[p];
    // Must come before the register is filled, as its layers have places 1 to MaxLayers.
    if (partition.layers.size() > static_cast<std::size_t>(MaxLayers)) {
      return BuildingFault{p, 0, BuildingFault::What::Partition, PartitionFault::TooManyLayers};
    }
    if (auto fault = LayerFault(p, partition.layers)) return *fault;
    // Set anew for each partition, since places above the count may still hold an earlier
    // partition's layers.
    layers->LayerCount = static_cast<std::int16_t>(partition.layers.size());
    for (std::size_t i = 0; i < partition.layers.size(); ++i) {
      layers->LayerInputs[i + 1] = partition.layers[i];
      layers->LayerLines[i + 1] = LayerLineText(partition.layers[i]);
    }
    const PartitionFault fault = CalculateRecord(*layers, partition.texts, records[p]);
    records[p].name = partition.name;
    if (fault != PartitionFault::None) {
      return BuildingFault{p, 0, BuildingFault::What::Partition, fault};
    }
  }
  return records;
}

namespace {

// The watts of each partition's loss line, as "Сумирай всичко" reads them, and their sum.
double BlockWatts(const Building& building, std::vector<double>* each = nullptr) {
  double watts = 0;
  std::u16string line;
  for (const PartitionRecord& partition : building.Partitions()) {
    // AppendLossLine adds to the text, so the last partition's line must go first.
    line.clear();
    AppendLossLine(line, partition.figures.Q);
    const double block = LineWatts(line);
    if (each) each->push_back(block);
    watts += block;
  }
  return watts;
}

}  // namespace

std::optional<std::u16string> BuildingTotalText(const Building& building) {
  if (building.Empty()) return std::nullopt;
  return TotalText(BlockWatts(building));
}

std::vector<std::optional<double>> LossShares(const Building& building) {
  std::vector<double> each;
  each.reserve(building.Partitions().size());
  const double watts = BlockWatts(building, &each);
  std::vector<std::optional<double>> shares;
  shares.reserve(each.size());
  for (const double block : each) {
    // Losses of 300 and -100 give 150 and -50 percent. A sum of zero makes the division infinite
    // or NaN, which becomes no share.
    const double share = block / watts * 100;
    shares.push_back(std::isfinite(share) ? std::optional<double>(share) : std::nullopt);
  }
  return shares;
}

}  // namespace brevando
