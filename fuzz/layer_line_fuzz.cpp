// LayerLineText, SplitLayerLine and DimensionLineText on any texts and values. The input holds a
// chooser text, a thickness text and a layer line, separated by '|'; its first byte also picks a
// catalogue line and its first 24 bytes give L, W and D.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "fuzz_text.h"
#include "layer_register.h"
#include "number_oracle.h"
#include "number_text.h"

namespace {

using brevando::fuzzing::Fail;

// Strips only character 32, so a tab at an end stays; a text of blanks alone comes back empty.
std::u16string WithoutEndBlanks(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return std::u16string(text);
}

void CheckLayerLineText(const std::u16string& material, const std::u16string& thickness) {
  const std::u16string line = brevando::LayerLineText(material, thickness);
  // LayerLineText drops the material's last five characters, which in a catalogue line are
  // "W/m.K". A material of five or fewer leaves nothing, and the test keeps the unsigned
  // subtraction from wrapping.
  const std::size_t kept = material.size() > 5 ? material.size() - 5 : 0;
  if (line != material.substr(0, kept) + u"   > " + thickness + u"  ") {
    Fail("LayerLineText", line);
  }
}

// The marker is the first ">", the separator the last "-" before it.
void CheckSplit(const std::u16string& line) {
  std::size_t marker = 0;
  while (marker < line.size() && line[marker] != u'>') ++marker;
  std::size_t separator = marker;
  // Without a "-" before the marker, separator stays equal to marker and the name takes everything
  // up to it. For "a-b - 1 > 2" the marker is at 8 and the separator at 4, giving "a-b", " 1 " and
  // " 2".
  for (std::size_t i = 0; i < marker; ++i) {
    if (line[i] == u'-') separator = i;
  }
  const bool has_separator = separator < marker;
  const brevando::LayerLineParts parts = brevando::SplitLayerLine(line);
  const std::u16string name = WithoutEndBlanks(line.substr(0, separator));
  const std::u16string conductivity =
      has_separator ? line.substr(separator + 1, marker - separator - 1) : u"";
  const std::u16string thickness = marker < line.size() ? line.substr(marker + 1) : u"";
  if (parts.name != name) Fail("SplitLayerLine name", line);
  if (parts.conductivity != conductivity) Fail("SplitLayerLine conductivity", line);
  if (parts.thickness != thickness) Fail("SplitLayerLine thickness", line);
}

// A layer line made from a catalogue line gives back its name, its conductivity and the
// thickness as typed, whatever was typed.
void CheckCatalogueRoundTrip(std::size_t index, const std::u16string& thickness) {
  const std::u16string_view material = brevando::MaterialCatalogue[index];
  const std::u16string line = brevando::LayerLineText(material, thickness);
  const brevando::LayerLineParts parts = brevando::SplitLayerLine(line);
  if (parts.name != WithoutEndBlanks(material.substr(0, 29))) Fail("catalogue name", line);
  // The line keeps 37 of the material's 42 characters, so the digits at 31 to 35 are followed by
  // the material's own blank and the three of "   > ". The "-" at 29 is the last one even after
  // "Варо Перлитов р-р".
  const std::u16string conductivity = u" " + std::u16string(material.substr(31, 5)) + u"    ";
  if (parts.conductivity != conductivity) Fail("catalogue conductivity", line);
  // The typed text may itself hold ">" or "-": the split stops at the first ">", which here is the
  // one LayerLineText added.
  if (parts.thickness != u" " + thickness + u"  ") Fail("thickness as typed", line);

  const std::string lambda(material.begin() + 31, material.begin() + 36);
  if (brevando::ParseNumber(parts.conductivity) != std::strtod(lambda.c_str(), nullptr)) {
    Fail("conductivity does not read back", line);
  }
  const double typed = brevando::ParseNumber(thickness);
  const double read = brevando::ParseNumber(parts.thickness);
  // Bits are compared, so even the sign of a zero must survive the added blanks.
  if (std::bit_cast<std::uint64_t>(typed) != std::bit_cast<std::uint64_t>(read)) {
    Fail("thickness does not read back", line);
  }
}

// The three pieces between the fixed texts, each reading back as its value shown.
void CheckDimensionLine(double L, double W, double D) {
  const std::u16string line = brevando::DimensionLineText(L, W, D);
  const std::u16string_view marks[] = {u"   L = ", u" m,   W/H = ", u" m,  D = ", u"m."};
  const double values[] = {L, W, D};
  std::size_t at = 0;
  for (int piece = 0; piece < 4; ++piece) {
    const std::size_t mark = line.find(marks[piece], at);
    if (mark == std::u16string::npos || (piece == 0 && mark != 0)) Fail("dimension line", line);
    // Each mark after the first ends the value before it, so L is read when mark 1 is found. A NaN
    // or an infinity has no digits to read back, and for it only the marks are checked.
    if (piece > 0 && std::isfinite(values[piece - 1])) {
      const double shown = brevando::ParseNumber(std::u16string_view(line).substr(at, mark - at));
      if (shown != brevando::testing::RoundedTo15Digits(values[piece - 1]))
        Fail("dimension does not read back", line);
    }
    at = mark + marks[piece].size();
  }
  if (at != line.size()) Fail("dimension line ends", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto texts = brevando::fuzzing::Texts(data, size);
  const std::u16string& material = texts[0];
  const std::u16string thickness = texts.size() > 1 ? texts[1] : u"";
  // With fewer than three texts the chooser text also serves as the layer line, so short inputs
  // still reach the split.
  const std::u16string line = texts.size() > 2 ? texts[2] : material;

  CheckLayerLineText(material, thickness);
  CheckSplit(line);
  CheckSplit(brevando::LayerLineText(material, thickness));
  CheckCatalogueRoundTrip(size > 0 ? data[0] % brevando::MaterialCatalogue.size() : 0, thickness);

  double sizes[3] = {0, 0, 0};
  // An input shorter than 24 bytes leaves the remaining bytes zero. The copied bits can form any
  // double, NaN included.
  std::memcpy(sizes, data, size < sizeof sizes ? size : sizeof sizes);
  CheckDimensionLine(sizes[0], sizes[1], sizes[2]);
  return 0;
}
