#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "layer_register.h"
#include "list_text.h"

namespace brevando {

// One layer of a partition: its figures. Its name is that of its layer line.
struct LayerFigures {
  double D = 0;  // thickness, m
  double R = 0;  // thermal resistance, m²K/W
};

// What one partition comes to, each figure in the order the calculation fixes.
struct PartitionFigures {
  std::vector<LayerFigures> layers;
  double L = 0;                       // length, m
  double W = 0;                       // height or width, m
  double total_resistance = 0;        // m²K/W
  double U = 0;                       // W/m²K
  double A = 0;                       // m²
  double temperature_difference = 0;  // inside less outside, K
  double Q = 0;                       // W
  // Every figure is finite, each layer's conductivity and R among them.
  bool calculable = true;
};

// The four fields the calculation reads, as they were read.
struct PartitionTexts {
  std::u16string length;   // Text1, m
  std::u16string height;   // Text2, height or width, m
  std::u16string inside;   // Text4, degrees
  std::u16string outside;  // Text5, degrees
};

// A partition as the user entered it, and as a building file holds it.
struct PartitionInput {
  PartitionTexts texts;
  std::vector<LayerInput> layers;
  std::u16string name{};  // what the user calls it; none by default
};

// The number of lines of the block of a partition of this many layers.
constexpr int BlockLineCount(std::size_t layer_count) {
  return 5 + 2 * static_cast<int>(layer_count);
}

// A partition behind one block of the results list: what was typed, and the figures the
// calculation gave. Its block is made from these.
struct PartitionRecord : PartitionInput {
  PartitionFigures figures;

  int LineCount() const { return BlockLineCount(layers.size()); }
};

// Why a partition is not calculated, in the order it is checked.
enum class PartitionFault {
  None,
  NoLayer,
  TooManyLayers,
  EqualTemperatures,
  NotCalculable,
};

// The layers of the register, for a partition of L by W metres between the two temperatures.
PartitionFigures CalculatePartition(const LayerRegister& layers, double L, double W, double inside,
                                    double outside);

// Computes the partition of the register's layers and these texts as "Пресметни" does and, when it
// can be computed, fills figures and adds its block's lines to block. Changes nothing otherwise.
PartitionFault CalculateBlock(const LayerRegister& layers, const PartitionTexts& texts,
                              PartitionFigures& figures, ListText& block);

// Computes the partition of the register's layers and these texts as "Пресметни" does: the record
// of the layers and texts entered, when it can be computed.
PartitionFault CalculateRecord(const LayerRegister& layers, const PartitionTexts& texts,
                               PartitionRecord& record);

// The lines of the partition's block in the results list.
void AppendBlock(ListText& block, const PartitionRecord& partition);
ListText BlockText(const PartitionRecord& partition);

}  // namespace brevando
