/*
 * Turns a chosen material and a typed thickness into one text line and takes such a line apart
 * again. Command4_Click checks the sizes, stores the input and its line in the next slot, and
 * shows the name and dimensions in List3. LayerLineText writes the ">" that SplitLayerLine looks
 * for, so the two must change together.
 */
#include "layer_register.h"

#include <algorithm>
#include <cmath>

#include "characters.h"
#include "number_text.h"

namespace brevando {

namespace {

// The material less its unit, as its layer line starts.
std::u16string_view WithoutUnit(std::u16string_view material) {
  // The minimum keeps the unsigned length from wrapping on a text shorter than five characters,
  // which comes out empty.
  return material.substr(0, material.size() - std::min<std::size_t>(material.size(), 5));
}

}  // namespace

std::u16string LayerLineText(std::u16string_view material, std::u16string_view thickness) {
  std::u16string line(WithoutUnit(material));
  line += u"   > ";
  line += thickness;
  line += u"  ";
  return line;
}

std::u16string_view LayerName(const LayerInput& layer) {
  // The result points into layer.material and is valid only while that string stays unchanged.
  return SplitLayerLine(WithoutUnit(layer.material)).name;
}

double ThicknessMetres(std::u16string_view thickness) {
  return ParseNumber(thickness) / 100;
}

LayerLineParts SplitLayerLine(std::u16string_view line) {
  const auto marker = std::min(line.find(u'>'), line.size());
  const std::u16string_view material = line.substr(0, marker);
  const std::u16string_view thickness =
      marker < line.size() ? line.substr(marker + 1) : std::u16string_view{};
  // The last "-" counts because a name may hold one itself: "Варо Перлитов р-р - 0.180" splits
  // before 0.180. A "-" in the thickness is already cut off with the marker.
  const auto separator = material.rfind(u'-');
  if (separator == std::u16string_view::npos) return {TrimmedBlanks(material), {}, thickness};
  return {TrimmedBlanks(material.substr(0, separator)), material.substr(separator + 1), thickness};
}

std::u16string NameLineText(std::u16string_view name) {
  std::u16string line;
  AppendNameLine(line, name);
  return line;
}

void AppendNameLine(std::u16string& text, std::u16string_view name) {
  text += name;
  text += u':';
}

std::u16string DimensionLineText(double L, double W, double D) {
  std::u16string line;
  DimensionLines(L, W).Append(line, D);
  return line;
}

DimensionLines::DimensionLines(double L, double W) {
  // Room for the longest numbers, so that the head is made in one piece.
  head_.reserve(96);
  head_ = u"   L = ";
  AppendLeadingZeroText(head_, L);
  head_ += u" m,   W/H = ";
  AppendLeadingZeroText(head_, W);
  head_ += u" m,  D = ";
}

void DimensionLines::Append(std::u16string& text, double D) const {
  text += head_;
  AppendLeadingZeroText(text, D);
  text += u"m.";
}

void Command4_Click(WindowOperations& window, LayerRegister& layers) {
  const double L = ParseNumber(window.Text(TextBox::Text1));
  const double W = ParseNumber(window.Text(TextBox::Text2));
  const std::u16string thickness_text = window.Text(TextBox::Text3);
  // The sizes as the calculation will use them: a thickness so small that D comes to 0 is as
  // zero as an empty field.
  const double D = ThicknessMetres(thickness_text);
  if (L == 0 || W == 0 || D == 0) {
    Warn(window, u"Неправилни размери:", u"Дължината, Ширината, Дебелината на преградата",
         u"не може да са НУЛА !");
    window.SetFocus(TextBox::Text1);
    return;
  }
  // Infinity passes the zero test above: "1e999" reads as infinity.
  if (!std::isfinite(L) || !std::isfinite(W) || !std::isfinite(D)) {
    Warn(window, u"Неправилни размери:", u"Дължината, Ширината, Дебелината на преградата",
         u"са извън обхвата на числата !");
    window.SetFocus(TextBox::Text1);
    return;
  }
  // Tested before the count goes up, so slot is at most 200, the last index of the arrays. A
  // refused layer changes neither the register nor List3.
  if (layers.LayerCount >= MaxLayers) {
    Warn(window, u"Твърде много слоеве:", u"Една преграда може да има", u"най-много 200 слоя !");
    window.SetFocus(TextBox::Text3);
    return;
  }

  ++layers.LayerCount;
  window.SetCaption(Label::Label13, NumberText(layers.LayerCount));
  const auto slot = static_cast<std::size_t>(layers.LayerCount);
  LayerInput& input = layers.LayerInputs[slot];
  input.material = window.ComboText();
  input.thickness = thickness_text;
  std::u16string& line = layers.LayerLines[slot];
  line = LayerLineText(input);
  // SplitLayerLine returns views into line, so it needs the stored string and not a temporary.
  window.AddListLine(ListBox::List3, NameLineText(SplitLayerLine(line).name));
  window.AddListLine(ListBox::List3, DimensionLineText(L, W, D));

  // Reset only after the inputs are stored; Text1 and Text2 keep L and W for the next layer.
  window.SetComboText(window.ListLine(ListBox::List1, 0));
  window.SetText(TextBox::Text3, u"");
  window.SetFocus(TextBox::Text3);
}

}  // namespace brevando
