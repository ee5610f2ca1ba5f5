#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "building.h"
#include "catalogue.h"

namespace brevando::testing {

// A building of many partitions as a user types them: sizes, temperatures and thicknesses from
// short lists, materials in turn through the catalogue. Buildings of another variant differ in
// every partition's length.
inline std::vector<PartitionInput> LargeBuilding(std::size_t partitions, std::size_t layers,
                                                 int variant = 0) {
  constexpr std::array<std::u16string_view, 5> Sizes = {u"5", u"2.5", u"12.75", u".8", u"3"};
  constexpr std::array<std::u16string_view, 4> Thicknesses = {u"25", u"10", u"12.5", u"2"};
  constexpr std::array<std::u16string_view, 3> Inside = {u"22", u"20", u"18.5"};
  constexpr std::array<std::u16string_view, 3> Outside = {u"-12", u"-5", u"0"};
  std::vector<PartitionInput> building(partitions);
  std::size_t material = 0;
  for (std::size_t p = 0; p < partitions; ++p) {
    PartitionInput& partition = building[p];
    partition.texts.length = std::u16string(Sizes[(p + static_cast<std::size_t>(variant)) % 5]);
    partition.texts.length += std::u16string(1, static_cast<char16_t>(u'1' + variant % 9));
    partition.texts.height = Sizes[(p / 5) % Sizes.size()];
    partition.texts.inside = Inside[p % Inside.size()];
    partition.texts.outside = Outside[(p / 3) % Outside.size()];
    for (std::size_t i = 0; i < layers; ++i) {
      partition.layers.push_back(
          {std::u16string(MaterialCatalogue[material++ % MaterialCatalogue.size()]),
           std::u16string(Thicknesses[(p + i) % Thicknesses.size()])});
    }
  }
  return building;
}

}  // namespace brevando::testing
