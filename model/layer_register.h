#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "window_operations.h"

namespace brevando {

inline constexpr std::int16_t MaxLayers = 200;

// A layer as the user entered it: the chooser's material line and the thickness as typed.
struct LayerInput {
  std::u16string material;
  std::u16string thickness;

  bool operator==(const LayerInput&) const = default;
};

// The layers entered so far for the partition in hand: slots 1 to LayerCount of LayerLines, and
// beside each line what it was made of, which the building keeps. Slot 0 is never used; slots above
// LayerCount may hold layers of an earlier partition and are never read.
struct LayerRegister {
  std::int16_t LayerCount = 0;
  std::array<std::u16string, MaxLayers + 1> LayerLines{};
  std::array<LayerInput, MaxLayers + 1> LayerInputs{};
};

// The three pieces of a layer line, each a part of the line itself.
struct LayerLineParts {
  std::u16string_view name;          // trimmed, as shown in the name line
  std::u16string_view conductivity;  // read with ParseNumber: W/m.K
  std::u16string_view thickness;     // read with ParseNumber: cm
};

// The chooser's text less its last five characters (the unit), "   > ", the thickness text as
// typed, and two blanks.
std::u16string LayerLineText(std::u16string_view material, std::u16string_view thickness);
inline std::u16string LayerLineText(const LayerInput& layer) {
  return LayerLineText(layer.material, layer.thickness);
}

// The name the layer's line shows, as SplitLayerLine reads it from the line, read from the
// material itself: the line's part before the marker is the material's.
std::u16string_view LayerName(const LayerInput& layer);

// The thickness in metres a thickness text in centimetres stands for: 0 refuses the layer.
double ThicknessMetres(std::u16string_view thickness);

// Splits at the first ">" and the last "-" before it. A line without ">" splits as if it stood at
// the end; one without a "-" before the marker has an empty conductivity text.
LayerLineParts SplitLayerLine(std::u16string_view line);
// The pieces would outlive a line made for the call.
LayerLineParts SplitLayerLine(std::u16string&& line) = delete;

// "Name:"
std::u16string NameLineText(std::u16string_view name);
void AppendNameLine(std::u16string& text, std::u16string_view name);

// "   L = 5 m,   W/H = 2.8 m,  D = 0.12m." for L and W in metres and D, the thickness, in metres.
std::u16string DimensionLineText(double L, double W, double D);

// The dimension lines of the layers of one partition, which share L and W: those are shown once.
class DimensionLines {
 public:
  DimensionLines(double L, double W);
  void Append(std::u16string& text, double D) const;

 private:
  std::u16string head_;  // the line up to the thickness
};

// The "Въведи Слоя..." button: checks the three sizes and stores one more layer.
void Command4_Click(WindowOperations& window, LayerRegister& layers);

}  // namespace brevando
