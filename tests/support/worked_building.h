#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "building.h"
#include "catalogue.h"
#include "fake_window.h"
#include "shown_building.h"

namespace brevando::testing {

inline constexpr std::size_t WorkedAsbestos = 17, WorkedWool = 5;

// The README's worked partition: 5 m by 2.5 m, 25 cm of asbestos board and 10 cm of wool, 22
// degrees inside and -12 outside.
inline PartitionInput WorkedPartitionInput() {
  return {{u"5", u"2.5", u"22", u"-12"},
          {{std::u16string(MaterialCatalogue[WorkedAsbestos]), u"25"},
           {std::u16string(MaterialCatalogue[WorkedWool]), u"10"}}};
}

// A partition of layers of every material in turn, 1 to 9 cm thick.
inline PartitionInput ManyLayeredInput(std::size_t layers) {
  PartitionInput input{{u"4", u"2.7", u"20", u"-15"}, {}};
  for (std::size_t i = 0; i < layers; ++i) {
    input.layers.push_back({std::u16string(MaterialCatalogue[i % MaterialCatalogue.size()]),
                            std::u16string(1, static_cast<char16_t>(u'1' + i % 9))});
  }
  return input;
}

// Computes every partition as "Пресметни" does. Only when each one can be computed, the results
// list shows their blocks in place of its lines, the total is emptied as by "Изчисти" and the
// building holds them, as opening a file does; otherwise nothing changes.
enum class BuildingShown { Whole, Cancelled };
inline std::variant<BuildingShown, BuildingFault> ShowBuilding(
    WindowOperations& window, Building& building, std::span<const PartitionInput> partitions,
    const std::function<bool(std::size_t computed)>& keep_going = {}) {
  auto computed = ComputeBuilding(partitions, keep_going);
  if (auto* fault = std::get_if<BuildingFault>(&computed)) return *fault;
  if (std::holds_alternative<BuildingCancelled>(computed)) return BuildingShown::Cancelled;
  ShowPartitions(window, building, std::get<std::vector<PartitionRecord>>(std::move(computed)));
  ShowTotal(window, u" ");
  return BuildingShown::Whole;
}

// Takes out the blocks of these lines of the results list, as "Премахни преградата" does.
inline void RemovePartitions(WindowOperations& window, Building& building,
                             std::span<const int> lines) {
  brevando::RemovePartitions(window, building, building.PartitionsOfLines(lines));
}

// The building these partitions make, computed as "Пресметни" computes them.
inline Building BuildingOf(const std::vector<PartitionInput>& partitions) {
  FakeWindow window;
  Building building;
  const auto shown = ShowBuilding(window, building, partitions);
  const auto* whole = std::get_if<BuildingShown>(&shown);
  if (!whole || *whole != BuildingShown::Whole) throw std::logic_error("not calculable");
  return building;
}

inline Building WorkedBuilding(std::size_t copies = 1) {
  return BuildingOf(std::vector<PartitionInput>(copies, WorkedPartitionInput()));
}

}  // namespace brevando::testing
