#include "partition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "number_text.h"

namespace brevando {
namespace {

// Surface resistances inside and outside, m²K/W.
constexpr double InsideSurfaceResistance = 1.0 / 24;
constexpr double OutsideSurfaceResistance = 1.0 / 8;

// The most lines a block has: the header, two lines for each layer, the blank and the loss line.
constexpr std::size_t MaxBlockLines = 5 + 2 * MaxLayers;

// Lines written one after the other into one text, and handed on together.
class BlockLines {
 public:
  explicit BlockLines(std::size_t line_count) { text_.reserve(line_count * 40); }
  std::u16string& Text() { return text_; }
  void EndLine() { ends_[count_++] = text_.size(); }
  void Line(std::u16string_view line) {
    text_ += line;
    EndLine();
  }
  // Valid while the block lives and no line is added.
  std::vector<std::u16string_view> Lines() const {
    std::vector<std::u16string_view> lines(count_);
    std::size_t begin = 0;
    for (std::size_t i = 0; i < count_; ++i) {
      lines[i] = std::u16string_view(text_).substr(begin, ends_[i] - begin);
      begin = ends_[i];
    }
    return lines;
  }

 private:
  std::u16string text_;
  std::size_t count_ = 0;
  std::array<std::size_t, MaxBlockLines> ends_;  // left unset beyond count_
};

}  // namespace

PartitionFigures CalculatePartition(const LayerRegister& layers, double L, double W, double inside,
                                    double outside) {
  PartitionFigures figures;
  figures.layers.reserve(static_cast<std::size_t>(std::max<int>(layers.LayerCount, 0)));
  for (int i = 1; i <= layers.LayerCount; ++i) {
    const LayerLineParts parts = SplitLayerLine(layers.LayerLines[static_cast<std::size_t>(i)]);
    LayerFigures layer{parts.name};
    const double conductivity = ParseNumber(parts.conductivity);
    layer.D = ParseNumber(parts.thickness) / 100;
    layer.R = layer.D / conductivity;
    // R is checked through the total below; an infinite conductivity would make it 0 unseen.
    figures.calculable = figures.calculable && std::isfinite(conductivity);
    figures.total_resistance += layer.R;
    figures.layers.push_back(std::move(layer));
  }
  figures.U = 1 / ((InsideSurfaceResistance + figures.total_resistance) + OutsideSurfaceResistance);
  figures.A = L * W;
  figures.temperature_difference = inside - outside;
  figures.Q = (figures.A * figures.U) * figures.temperature_difference;
  figures.calculable = figures.calculable && std::isfinite(figures.total_resistance) &&
                       std::isfinite(figures.U) && std::isfinite(figures.A) &&
                       std::isfinite(figures.temperature_difference) && std::isfinite(figures.Q);
  return figures;
}

void Command1_Click(WindowOperations& window, LayerRegister& layers) {
  if (layers.LayerCount == 0) {
    Warn(window, u"Грешка:", u"Няма въведени данни поне за ", u"'Един' слой от преградата!");
    window.SetFocus(TextBox::Text1);
    return;
  }
  const double inside = ParseNumber(window.Text(TextBox::Text4));
  const double outside = ParseNumber(window.Text(TextBox::Text5));
  if (inside == outside) {
    Warn(window, u"Невалидни температути:", u"Вътрешната и външната температури",
         u"не може да са РАВНИ !");
    window.SetText(TextBox::Text4, u"");
    window.SetText(TextBox::Text5, u"");
    window.SetFocus(TextBox::Text4);
    return;
  }

  const double L = ParseNumber(window.Text(TextBox::Text1));
  const double W = ParseNumber(window.Text(TextBox::Text2));
  const PartitionFigures figures = CalculatePartition(layers, L, W, inside, outside);
  if (!figures.calculable) {
    // Sizes beyond the range of a double (typed past the six-character stop after the layers,
    // or pasted) and layer lines no layer entry makes: the block would be meaningless.
    Warn(window, u"Грешка:", u"Преградата не може да се пресметне:",
         u"проверете размерите и слоевете !");
    window.SetFocus(TextBox::Text1);
    return;
  }

  BlockLines block(5 + 2 * figures.layers.size());
  block.Line(u" ");
  block.Line(u"-----Преграда-----");
  block.Line(u" ");
  const DimensionLines dimensions(L, W);
  for (const LayerFigures& layer : figures.layers) {
    AppendNameLine(block.Text(), layer.name);
    block.EndLine();
    dimensions.Append(block.Text(), layer.D);
    block.EndLine();
  }
  block.Line(u" ");
  block.Text() += u"Загуби: ";
  AppendNumberText(block.Text(), std::floor(figures.Q));
  block.Text() += u" W";
  block.EndLine();
  window.AddListLines(ListBox::List2, block.Lines());

  layers.LayerCount = 0;
  window.SetCaption(Label::Label13, NumberText(layers.LayerCount));
  window.ClearList(ListBox::List3);
}

}  // namespace brevando
