// "Въведи Слоя...", "Пресметни" and "Сумирай всичко" on the fake window, fed any field texts, any
// layer lines and any results lines, in any order. Each partition is also worked out here from
// the rules, with the reference reader of numbers: a block must come exactly when every figure is
// finite, show the figures as computed, and the total must be the sum of the loss lines.
#include <fuzzer/FuzzedDataProvider.h>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "building.h"
#include "catalogue.h"
#include "fake_window.h"
#include "fuzz_text.h"
#include "layer_register.h"
#include "losses_sum.h"
#include "number_oracle.h"
#include "partition.h"
#include "partition_entry.h"
#include "shown_building.h"

namespace {

using brevando::ListBox;
using brevando::TextBox;
using brevando::fuzzing::Fail;
using brevando::testing::ExpectedNumber;
using brevando::testing::RoundedTo15Digits;

// A line counts as a loss line when this stands anywhere in it, not only at its start.
constexpr std::u16string_view LossMark = u"Загуби:";

// What one fuzz input works on. It lives through all commands of the input, so each command meets
// the fields, layers and results the earlier ones left.
struct Session {
  brevando::testing::FakeWindow window;
  brevando::LayerRegister layers;
  brevando::Building building;

  // Not const, because the main loop also pushes lines of its own; the building is not told of
  // those.
  std::vector<std::u16string>& Results() { return window.List(ListBox::List2); }
  std::u16string Field(TextBox box) const { return window.Text(box); }
};

// The limit counts input bytes, not characters: the three bytes FF 04 36 become the one character
// U+0436.
std::u16string AnyText(FuzzedDataProvider& input, std::size_t longest) {
  const std::string bytes = input.ConsumeRandomLengthString(longest);
  return brevando::fuzzing::Text(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// A material line from the catalogue, or any text at all.
std::u16string AnyMaterial(FuzzedDataProvider& input) {
  if (input.ConsumeIntegralInRange<int>(0, 7) == 0) return AnyText(input, 60);
  // The catalogue must hold at least 22 lines, or this index runs past its end.
  const auto index = input.ConsumeIntegralInRange<std::size_t>(0, 21);
  return std::u16string(brevando::MaterialCatalogue[index]);
}

// The first ">" marks the thickness, the last "-" before it the conductivity.
void SplitByTheRules(const std::u16string& line, double& conductivity, double& thickness) {
  // For "a-b-0.5>12" the marker ends at 7 and the separator at 3, so the conductivity is read from
  // "0.5" and the thickness from "12". Without a ">" the marker stays at the line's length, and a
  // separator equal to the marker means that no "-" was found.
  std::size_t marker = 0;
  while (marker < line.size() && line[marker] != u'>') ++marker;
  std::size_t separator = marker;
  for (std::size_t i = 0; i < marker; ++i) {
    if (line[i] == u'-') separator = i;
  }
  // A missing part counts as 0. A conductivity of 0 then makes the layer's resistance infinite or
  // NaN, which Calculate treats as a refusal.
  conductivity =
      separator < marker
          ? ExpectedNumber(std::u16string_view(line).substr(separator + 1, marker - separator - 1))
          : 0.0;
  thickness =
      marker < line.size() ? ExpectedNumber(std::u16string_view(line).substr(marker + 1)) : 0.0;
}

bool ShowsNonFinite(std::u16string_view shown) {
  return shown.find(u"Inf") != std::u16string_view::npos ||
         shown.find(u"NaN") != std::u16string_view::npos;
}

// The number between two fixed pieces of a line, read by the rules.
double Between(std::u16string_view line, std::u16string_view before, std::u16string_view after) {
  const auto from = line.find(before);
  // When the first piece is missing, this sum wraps round, which is defined for unsigned numbers;
  // the test below stops the run before either position is used to cut the line.
  const auto to = line.find(after, from + before.size());
  if (from == std::u16string_view::npos || to == std::u16string_view::npos) {
    Fail("a piece is missing", std::u16string(line));
  }
  const std::u16string_view number = line.substr(from + before.size(), to - from - before.size());
  if (ShowsNonFinite(number)) Fail("a shown number is not finite", std::u16string(line));
  return ExpectedNumber(number);
}

void ExpectShown(double shown, double value, const std::u16string& line) {
  // The lines carry at most 15 significant digits, so the computed value is rounded the same way
  // first: 0.1 + 0.2 is expected as 0.3. The comparison is negated so that a NaN fails too.
  const double expected = RoundedTo15Digits(value);
  if (!(shown == expected || (shown == 0 && expected == 0))) Fail("a figure shown wrongly", line);
}

// Works out the expected figures before the click, because a block that succeeds empties the
// layers they come from.
void Calculate(Session& s) {
  const double L = ExpectedNumber(s.Field(TextBox::Text1));
  const double W = ExpectedNumber(s.Field(TextBox::Text2));
  const double inside = ExpectedNumber(s.Field(TextBox::Text4));
  const double outside = ExpectedNumber(s.Field(TextBox::Text5));
  const int count = s.layers.LayerCount;
  // Layers count from 1, as in LayerLines; element 0 stays unused.
  std::vector<double> D(static_cast<std::size_t>(count) + 1);
  bool finite = true;
  double total_resistance = 0;
  for (int i = 1; i <= count; ++i) {
    double conductivity = 0, thickness = 0;
    SplitByTheRules(s.layers.LayerLines[static_cast<std::size_t>(i)], conductivity, thickness);
    D[static_cast<std::size_t>(i)] = thickness / 100;
    // Tested on its own because an infinite conductivity gives a resistance of 0, which would
    // leave the sum finite and hide it.
    finite = finite && std::isfinite(conductivity);
    total_resistance += (thickness / 100) / conductivity;
  }
  // One layer of 12 with conductivity 0.5 has resistance 0.24, so U is about 2.459; with L 4, W 3
  // and a difference of 34, Q is about 1003.28. Keep the grouping of the sums and products:
  // another order can change the last digits, which are compared.
  const double U = 1 / ((1.0 / 24 + total_resistance) + 1.0 / 8);
  const double A = L * W;
  const double difference = inside - outside;
  const double Q = (A * U) * difference;
  // Each step is tested, since a later one can hide an infinity: an infinite resistance gives a U
  // of 0.
  finite = finite && std::isfinite(total_resistance) && std::isfinite(U) && std::isfinite(A) &&
           std::isfinite(difference) && std::isfinite(Q);

  const std::size_t lines_before = s.Results().size();
  const auto layers_before = s.layers.LayerCount;
  // Cleared so that the count afterwards holds this click's warnings alone.
  s.window.warnings.clear();
  brevando::Command1_Click(s.window, s.layers, s.building);
  const std::size_t added = s.Results().size() - lines_before;
  const bool calculated = count > 0 && inside != outside && finite;
  if (!calculated) {
    if (added != 0 || s.window.warnings.size() != 1) Fail("no block, yet no one warning", u"");
    if (s.layers.LayerCount != layers_before) Fail("a refusal changed the layers", u"");
    return;
  }
  // Three header lines, two lines for each layer, a blank and the loss line: two layers make 9.
  if (added != 5 + 2 * static_cast<std::size_t>(count) || !s.window.warnings.empty()) {
    Fail("not a whole block", u"");
  }
  if (s.layers.LayerCount != 0) Fail("a block left layers entered", u"");
  const auto block =
      std::vector<std::u16string>(s.Results().begin() + lines_before, s.Results().end());
  if (block[0] != u" " || block[1] != u"-----Преграда-----" || block[2] != u" " ||
      block[block.size() - 2] != u" ") {
    Fail("block header", block[1]);
  }
  for (int i = 1; i <= count; ++i) {
    // The figures of layer 1 are at index 4, those of layer 2 at 6.
    const std::u16string& line = block[static_cast<std::size_t>(2 * i + 2)];
    ExpectShown(Between(line, u"   L = ", u" m,   W/H = "), L, line);
    ExpectShown(Between(line, u" m,   W/H = ", u" m,  D = "), W, line);
    ExpectShown(Between(line, u" m,  D = ", u"m."), D[static_cast<std::size_t>(i)], line);
  }
  const std::u16string& loss = block.back();
  if (loss.rfind(u"Загуби: ", 0) != 0) Fail("no loss line", loss);
  // The loss is shown rounded down to whole watts: 1003.28 as 1003, and -0.5 as -1.
  ExpectShown(Between(loss, u"Загуби: ", u" W"), std::floor(Q), loss);
}

// Presses the layer button and accepts two outcomes: List3 grows by two lines, or it stays as it
// was and exactly one warning comes.
void EnterLayer(Session& s) {
  const std::size_t listed = s.window.List(ListBox::List3).size();
  s.window.warnings.clear();
  brevando::Command4_Click(s.window, s.layers);
  const std::size_t added = s.window.List(ListBox::List3).size() - listed;
  if (added != 0 && added != 2) Fail("List3 grew by other than a layer", u"");
  if (added == 0 && s.window.warnings.size() != 1) Fail("no layer, yet no one warning", u"");
  if (added == 2) {
    const std::u16string& line = s.window.List(ListBox::List3).back();
    // The results are dropped on purpose: Between itself fails when a piece is missing or a number
    // is not finite.
    Between(line, u"   L = ", u" m,   W/H = ");
    Between(line, u" m,   W/H = ", u" m,  D = ");
    Between(line, u" m,  D = ", u"m.");
  }
}

void Sum(Session& s) {
  double watts = 0;
  for (const std::u16string& line : s.Results()) {
    if (line.find(LossMark) == std::u16string::npos) continue;
    // The number starts after the 8 characters of "Загуби: " and ends before the last character,
    // so "Загуби: 1003 W" gives "1003 ". The two size tests keep short lines from wrapping the
    // subtraction or cutting past the end.
    const std::size_t from = line.size() < 8 ? line.size() : 8;
    const std::size_t length = line.size() > from ? line.size() - from - 1 : 0;
    watts += ExpectedNumber(std::u16string_view(line).substr(from, length));
  }
  const std::u16string before = s.window.captions[brevando::Label::Label9];
  s.window.warnings.clear();
  brevando::Command2_Click(s.window);
  const std::u16string caption = s.window.captions[brevando::Label::Label9];
  if (s.Results().empty()) {
    if (caption != before || !s.window.warnings.empty()) Fail("an empty list changed", caption);
    return;
  }
  // Whole watts, halves to the even neighbour.
  const double kilowatts = std::nearbyint(watts / 1000 * 1000) / 1000;
  // Results lines can hold any number, so two losses of 1E308 already add up to infinity. Such a
  // total must leave the caption alone and warn once.
  if (!std::isfinite(kilowatts)) {
    if (caption != before || s.window.warnings.size() != 1) Fail("a total not finite", caption);
    return;
  }
  // The length is tested first, since the subtraction would wrap on a shorter caption.
  if (caption.size() < 3 || caption.substr(caption.size() - 3) != u" kW") Fail("no kW", caption);
  const std::u16string_view number = std::u16string_view(caption).substr(0, caption.size() - 3);
  if (ShowsNonFinite(number)) Fail("a total not finite shown", caption);
  ExpectShown(ExpectedNumber(number), kilowatts, caption);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // A new session for each input keeps runs independent, so a kept input replays alone.
  Session s;
  s.window.SetText(TextBox::Text4, u"22");
  s.window.SetText(TextBox::Text5, u"-12");
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange<int>(0, 7)) {
      case 0:
        // Relies on the five text boxes having the values 0 to 4.
        s.window.SetText(static_cast<TextBox>(input.ConsumeIntegralInRange<int>(0, 4)),
                         AnyText(input, 400));
        break;
      case 1: {
        // A layer line as the register would hold it, or any line at all.
        if (s.layers.LayerCount >= brevando::MaxLayers) break;
        const std::u16string material = AnyMaterial(input);
        const std::u16string thickness = AnyText(input, 40);
        // The count is raised before it is used, so the first layer goes to element 1.
        s.layers.LayerLines[static_cast<std::size_t>(++s.layers.LayerCount)] =
            input.ConsumeBool() ? brevando::LayerLineText(material, thickness) : thickness;
        break;
      }
      case 2:
        s.window.SetComboText(AnyMaterial(input));
        s.window.SetText(TextBox::Text3, AnyText(input, 40));
        EnterLayer(s);
        break;
      case 3:
      case 4:
        Calculate(s);
        break;
      case 5:
        Sum(s);
        break;
      default:
        // Lines no block makes: a loss line of any number, or any line.
        s.Results().push_back(input.ConsumeBool() ? u"Загуби: " + AnyText(input, 40) + u" W"
                                                  : AnyText(input, 40));
    }
    // Checked after every command, since Calculate sizes its vector and indexes LayerLines by this
    // count.
    if (s.layers.LayerCount < 0 || s.layers.LayerCount > brevando::MaxLayers) {
      Fail("LayerCount out of 0 to 200", u"");
    }
  }
  return 0;
}
