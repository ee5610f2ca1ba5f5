/*
 * Calculates the heat loss of the partition in the register and files the result. Command1_Click
 * gathers the field texts, CalculateBlock checks them and has CalculatePartition work out the
 * figures, and AppendBlock writes these as lines. Only when no fault comes back does the handler
 * show the block, hand the record to the building and empty the register for the next partition.
 */
#include "partition.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "building.h"
#include "losses_sum.h"
#include "number_text.h"
#include "surface_resistances.h"

namespace brevando {
namespace {

// About the length of a dimension line, so that a block's text is made in one piece.
constexpr std::size_t LineRoom = 40;

// Writes three lines, two for each layer and two at the end, nine for two layers; BlockLineCount
// must change along with this.
void AppendBlock(ListText& block, const LayerRegister& layers, const PartitionFigures& figures,
                 double L, double W) {
  block.Line(u" ");
  block.Line(u"-----Преграда-----");
  block.Line(u" ");
  const DimensionLines dimensions(L, W);
  for (std::size_t i = 0; i < figures.layers.size(); ++i) {
    // Figures count from 0 and register slots from 1, so both must come from the same register
    // contents.
    AppendNameLine(block.Text(), SplitLayerLine(layers.LayerLines[i + 1]).name);
    block.EndLine();
    dimensions.Append(block.Text(), figures.layers[i].D);
    block.EndLine();
  }
  block.Line(u" ");
  // Command2_Click finds this line by its mark and sums the figure written here, so its total is
  // made of watts already rounded down.
  AppendLossLine(block.Text(), figures.Q);
  block.EndLine();
}

}  // namespace

// With L 5, W 2.8, 20 inside, -5 outside and one layer of 12 cm and conductivity 0.6, R is 0.12 /
// 0.6 = 0.2, U is 1 / (1/24 + 0.2 + 1/8), about 2.727, A is 14 and Q about 954.5 W.
PartitionFigures CalculatePartition(const LayerRegister& layers, double L, double W, double inside,
                                    double outside) {
  PartitionFigures figures;
  // A negative count cast to std::size_t would ask for an enormous reserve.
  figures.layers.reserve(static_cast<std::size_t>(std::max<int>(layers.LayerCount, 0)));
  for (int i = 1; i <= layers.LayerCount; ++i) {
    const LayerLineParts parts = SplitLayerLine(layers.LayerLines[static_cast<std::size_t>(i)]);
    LayerFigures layer;
    const double conductivity = ParseNumber(parts.conductivity);
    layer.D = ParseNumber(parts.thickness) / 100;
    // A conductivity of 0, which a line without a dash also gives, makes R infinite or NaN, and
    // the total carries that to the final check.
    layer.R = layer.D / conductivity;
    // R is checked through the total below; an infinite conductivity would make it 0 unseen.
    figures.calculable = figures.calculable && std::isfinite(conductivity);
    figures.total_resistance += layer.R;
    figures.layers.push_back(layer);
  }
  // Summed in this order: another would change the last bits of U.
  figures.U = 1 / ((OutsideSurfaceResistance + figures.total_resistance) + InsideSurfaceResistance);
  figures.A = L * W;
  figures.temperature_difference = inside - outside;
  figures.Q = (figures.A * figures.U) * figures.temperature_difference;
  // The total needs its own test: an infinite one makes U and Q 0, which are finite. A can
  // overflow even when L and W are both finite.
  figures.calculable = figures.calculable && std::isfinite(figures.total_resistance) &&
                       std::isfinite(figures.U) && std::isfinite(figures.A) &&
                       std::isfinite(figures.temperature_difference) && std::isfinite(figures.Q);
  return figures;
}

PartitionFault CalculateBlock(const LayerRegister& layers, const PartitionTexts& texts,
                              PartitionFigures& figures, ListText& block) {
  if (layers.LayerCount <= 0) return PartitionFault::NoLayer;
  // Must come before the calculation, which reads a slot of LayerLines for every layer counted.
  if (layers.LayerCount > MaxLayers) return PartitionFault::TooManyLayers;
  const double inside = ParseNumber(texts.inside);
  const double outside = ParseNumber(texts.outside);
  // Compares the numbers read, not the texts: two empty fields are both 0 and count as equal.
  if (inside == outside) return PartitionFault::EqualTemperatures;
  const double L = ParseNumber(texts.length);
  const double W = ParseNumber(texts.height);
  PartitionFigures computed = CalculatePartition(layers, L, W, inside, outside);
  // Sizes beyond the range of a double (typed past the six-character stop after the layers, or
  // pasted) and layer lines no layer entry makes: the block would be meaningless.
  if (!computed.calculable) return PartitionFault::NotCalculable;
  // Written before the move below takes the layers out of computed.
  AppendBlock(block, layers, computed, L, W);
  figures = std::move(computed);
  return PartitionFault::None;
}

void Command1_Click(WindowOperations& window, LayerRegister& layers, Building& building) {
  if (layers.LayerCount == 0) {
    Warn(window, u"Грешка:", u"Няма въведени данни поне за ", u"'Един' слой от преградата!");
    window.SetFocus(TextBox::Text1);
    return;
  }
  // Length and height are read afresh, so the values in the fields now apply to the whole
  // partition, whatever they were when each layer was entered.
  PartitionRecord record{{window.Text(TextBox::Text1), window.Text(TextBox::Text2),
                          window.Text(TextBox::Text4), window.Text(TextBox::Text5)},
                         {},
                         {}};
  const auto layer_count = static_cast<std::size_t>(std::max<int>(layers.LayerCount, 0));
  // Room only, not a limit: one layer reserves 7 lines and 280 characters.
  ListText block(static_cast<std::size_t>(BlockLineCount(layer_count)),
                 static_cast<std::size_t>(BlockLineCount(layer_count)) * LineRoom);
  switch (CalculateBlock(layers, record.texts, record.figures, block)) {
    case PartitionFault::None:
      break;
    case PartitionFault::EqualTemperatures:
      Warn(window, u"Невалидни температути:", u"Вътрешната и външната температури",
           u"не може да са РАВНИ !");
      window.SetText(TextBox::Text4, u"");
      window.SetText(TextBox::Text5, u"");
      window.SetFocus(TextBox::Text4);
      return;
    // NoLayer gets here only for a negative count, as zero was turned away above.
    case PartitionFault::NoLayer:
    case PartitionFault::TooManyLayers:
    case PartitionFault::NotCalculable:
      Warn(window, u"Грешка:", u"Преградата не може да се пресметне:",
           u"проверете размерите и слоевете !");
      window.SetFocus(TextBox::Text1);
      return;
  }
  window.AddListLines(ListBox::List2, block.Lines());

  // Slot 1 becomes the first of layer_lines; slots past the count may hold older lines and stay
  // out.
  record.layer_lines.assign(
      layers.LayerLines.begin() + 1,
      layers.LayerLines.begin() + 1 + static_cast<std::ptrdiff_t>(layer_count));
  building.Add(std::move(record));
  // Setting the count to 0 is enough to empty the register, since later entries overwrite the old
  // lines.
  layers.LayerCount = 0;
  window.SetCaption(Label::Label13, NumberText(layers.LayerCount));
  window.ClearList(ListBox::List3);
}

}  // namespace brevando
