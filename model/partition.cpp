#include "partition.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "losses_sum.h"
#include "number_text.h"
#include "surface_resistances.h"

namespace brevando {
namespace {

// About the length of a dimension line, so that a block's text is made in one piece.
constexpr std::size_t LineRoom = 40;

}  // namespace

void AppendBlock(ListText& block, const PartitionRecord& partition) {
  const PartitionFigures& figures = partition.figures;
  block.Line(u" ");
  block.Line(u"-----Преграда-----");
  block.Line(u" ");
  const DimensionLines dimensions(figures.L, figures.W);
  for (std::size_t i = 0; i < figures.layers.size(); ++i) {
    AppendNameLine(block.Text(), LayerName(partition.layers[i]));
    block.EndLine();
    dimensions.Append(block.Text(), figures.layers[i].D);
    block.EndLine();
  }
  block.Line(u" ");
  AppendLossLine(block.Text(), figures.Q);
  block.EndLine();
}

ListText BlockText(const PartitionRecord& partition) {
  const auto lines = static_cast<std::size_t>(partition.LineCount());
  ListText block(lines, lines * LineRoom);
  AppendBlock(block, partition);
  return block;
}

PartitionFigures CalculatePartition(const LayerRegister& layers, double L, double W, double inside,
                                    double outside) {
  PartitionFigures figures;
  figures.layers.reserve(static_cast<std::size_t>(std::max<int>(layers.LayerCount, 0)));
  for (int i = 1; i <= layers.LayerCount; ++i) {
    const LayerLineParts parts = SplitLayerLine(layers.LayerLines[static_cast<std::size_t>(i)]);
    LayerFigures layer;
    const double conductivity = ParseNumber(parts.conductivity);
    layer.D = ParseNumber(parts.thickness) / 100;
    layer.R = layer.D / conductivity;
    // R is checked through the total below; an infinite conductivity would make it 0 unseen.
    figures.calculable = figures.calculable && std::isfinite(conductivity);
    figures.total_resistance += layer.R;
    figures.layers.push_back(layer);
  }
  // Summed in this order: another would change the last bits of U.
  figures.U = 1 / ((OutsideSurfaceResistance + figures.total_resistance) + InsideSurfaceResistance);
  figures.L = L;
  figures.W = W;
  figures.A = L * W;
  figures.temperature_difference = inside - outside;
  figures.Q = (figures.A * figures.U) * figures.temperature_difference;
  figures.calculable = figures.calculable && std::isfinite(figures.total_resistance) &&
                       std::isfinite(figures.U) && std::isfinite(figures.A) &&
                       std::isfinite(figures.temperature_difference) && std::isfinite(figures.Q);
  return figures;
}

PartitionFault CalculateRecord(const LayerRegister& layers, const PartitionTexts& texts,
                               PartitionRecord& record) {
  if (layers.LayerCount <= 0) return PartitionFault::NoLayer;
  if (layers.LayerCount > MaxLayers) return PartitionFault::TooManyLayers;
  const double inside = ParseNumber(texts.inside);
  const double outside = ParseNumber(texts.outside);
  if (inside == outside) return PartitionFault::EqualTemperatures;
  const double L = ParseNumber(texts.length);
  const double W = ParseNumber(texts.height);
  PartitionFigures computed = CalculatePartition(layers, L, W, inside, outside);
  // Sizes beyond the range of a double (typed past the six-character stop after the layers, or
  // pasted) and layer lines no layer entry makes: the block would be meaningless.
  if (!computed.calculable) return PartitionFault::NotCalculable;
  record.texts = texts;
  record.layers.assign(layers.LayerInputs.begin() + 1,
                       layers.LayerInputs.begin() + 1 + layers.LayerCount);
  record.figures = std::move(computed);
  return PartitionFault::None;
}

}  // namespace brevando
