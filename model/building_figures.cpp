/*
 * Works out each partition's face temperatures anew on every call, from its stored figures and
 * inside temperature text, and hands the caller one row per layer.
 */
#include "building_figures.h"

#include "layer_register.h"
#include "number_text.h"
#include "temperatures.h"

namespace brevando {

void ForEachLayerFigureRow(const Building& building,
                           const std::function<void(const LayerFigureRow&)>& row) {
  for (std::size_t p = 0; p < building.Partitions().size(); ++p) {
    const PartitionRecord& partition = building.Partitions()[p];
    const SectionTemperatures section =
        CalculateTemperatures(partition.figures, ParseNumber(partition.texts.inside));
    for (std::size_t i = 0; i < partition.layer_lines.size(); ++i) {
      const LayerLineParts parts = SplitLayerLine(partition.layer_lines[i]);
      const LayerFigures& layer = partition.figures.layers[i];
      // Layer i lies between boundaries i and i + 1, so n layers need n + 1 boundaries.
      row({p, i, parts.name, layer.D, ParseNumber(parts.conductivity), layer.R,
           section.boundaries[i], section.boundaries[i + 1]});
    }
  }
}

}  // namespace brevando
