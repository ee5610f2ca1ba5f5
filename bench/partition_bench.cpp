// Command1_Click against the fake window, for partitions of 1, 10 and 200 layers, beside a floor
// that does only the essential work with the standard library: per layer, read λ and the thickness
// with std::from_chars (from their digits, cut out beforehand), format D with
// std::to_chars(scientific, 14) and append the layer's two lines, made beforehand, to the fake
// window; per partition, read the four fields through the window and their digits with from_chars,
// format L, W and the loss with to_chars, append the header, the blank and the loss line, made
// beforehand, and start the next partition (the count's caption, List3 emptied).
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "allocation_count.h"
#include "building.h"
#include "catalogue.h"
#include "fake_window.h"
#include "figure_table.h"
#include "layer_register.h"
#include "number_text.h"
#include "partition.h"
#include "partition_entry.h"
#include "shown_building.h"

namespace brevando::bench {
namespace {

using testing::FakeWindow;

// Lines a list may gather before the bench empties it, in both variants alike.
constexpr std::size_t ListRoom = 200'000;

constexpr std::u16string_view Thicknesses[] = {u"25", u"10", u"12.5", u"38"};

struct Partition {
  explicit Partition(int layer_count) {
    window.SetText(TextBox::Text1, u"5");
    window.SetText(TextBox::Text2, u"2.5");
    window.SetText(TextBox::Text4, u"22");
    window.SetText(TextBox::Text5, u"-12");
    for (int i = 1; i <= layer_count; ++i) {
      const auto slot = static_cast<std::size_t>(i);
      layers.LayerInputs[slot] = {
          std::u16string(MaterialCatalogue[slot % MaterialCatalogue.size()]),
          std::u16string(Thicknesses[slot % std::size(Thicknesses)])};
      layers.LayerLines[slot] = LayerLineText(layers.LayerInputs[slot]);
    }
    layers.LayerCount = static_cast<std::int16_t>(layer_count);
  }
  FakeWindow window;
  LayerRegister layers;
  Building building;
};

void Program(benchmark::State& state, int layer_count) {
  Partition partition(layer_count);
  std::vector<std::u16string>& results = partition.window.List(ListBox::List2);
  for (auto _ : state) {
    partition.layers.LayerCount = static_cast<std::int16_t>(layer_count);
    Command1_Click(partition.window, partition.layers, partition.building);
    if (results.size() > ListRoom) {
      results.clear();
      partition.building.Clear();
    }
  }
  state.counters["layers"] = layer_count;
}

// The pieces of each layer line, already cut, and the lines of the block, already made.
struct Floor {
  explicit Floor(int layer_count) {
    Partition partition(layer_count);
    partition.layers.LayerCount = static_cast<std::int16_t>(layer_count);
    Command1_Click(partition.window, partition.layers, partition.building);
    block = partition.window.List(ListBox::List2);
    for (int i = 1; i <= layer_count; ++i) {
      const LayerLineParts parts =
          SplitLayerLine(partition.layers.LayerLines[static_cast<std::size_t>(i)]);
      conductivities.push_back(Digits(parts.conductivity));
      thicknesses.push_back(Digits(parts.thickness));
    }
  }
  std::vector<std::u16string> block;
  std::vector<std::string> conductivities;
  std::vector<std::string> thicknesses;

 private:
  static std::string Digits(std::u16string_view text) {
    std::string digits;
    for (char16_t c : text) {
      if (c != u' ') digits.push_back(static_cast<char>(c));
    }
    return digits;
  }
};

double Read(const std::string& digits) {
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

void FloorWork(benchmark::State& state, int layer_count) {
  const Floor floor(layer_count);
  FakeWindow window;
  std::vector<std::u16string>& results = window.List(ListBox::List2);
  const std::size_t count = static_cast<std::size_t>(layer_count);
  window.SetText(TextBox::Text1, u"5");
  window.SetText(TextBox::Text2, u"2.5");
  window.SetText(TextBox::Text4, u"22");
  window.SetText(TextBox::Text5, u"-12");
  const std::string field_digits[] = {"5", "2.5", "22", "-12"};
  constexpr TextBox Fields[] = {TextBox::Text1, TextBox::Text2, TextBox::Text4, TextBox::Text5};
  for (auto _ : state) {
    double sizes_and_temperatures[4];
    for (std::size_t i = 0; i < 4; ++i) {
      benchmark::DoNotOptimize(window.Text(Fields[i]).data());
      sizes_and_temperatures[i] = Read(field_digits[i]);
    }
    for (double value : {sizes_and_temperatures[0], sizes_and_temperatures[1], 102.0}) {
      char text[32];
      const auto end =
          std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
      benchmark::DoNotOptimize(text);
      benchmark::DoNotOptimize(end.ptr);
    }
    for (std::size_t i = 0; i < 3; ++i) window.AddListLine(ListBox::List2, floor.block[i]);
    for (std::size_t i = 0; i < count; ++i) {
      const double conductivity = Read(floor.conductivities[i]);
      const double thickness = Read(floor.thicknesses[i]);
      benchmark::DoNotOptimize(conductivity);
      char D[32];
      const auto end =
          std::to_chars(D, D + sizeof D, thickness / 100, std::chars_format::scientific, 14);
      benchmark::DoNotOptimize(D);
      benchmark::DoNotOptimize(end.ptr);
      window.AddListLine(ListBox::List2, floor.block[3 + 2 * i]);
      window.AddListLine(ListBox::List2, floor.block[4 + 2 * i]);
    }
    window.AddListLine(ListBox::List2, floor.block[3 + 2 * count]);
    window.AddListLine(ListBox::List2, floor.block[4 + 2 * count]);
    window.SetCaption(Label::Label13, u" 0");
    window.ClearList(ListBox::List3);
    if (results.size() > ListRoom) results.clear();
  }
}

// Heap allocations of one calculation beside those of appending its block, made beforehand.
void AddAllocationRow(int layer_count) {
  // The second calculation in each window, when its lists have room and its fields are known.
  Partition partition(layer_count);
  Command1_Click(partition.window, partition.layers, partition.building);
  partition.window.List(ListBox::List2).clear();
  partition.layers.LayerCount = static_cast<std::int16_t>(layer_count);
  const std::size_t program = HeapAllocations(
      [&] { Command1_Click(partition.window, partition.layers, partition.building); });
  const Floor made(layer_count);
  FakeWindow window;
  auto append = [&] {
    for (const std::u16string& line : made.block) window.AddListLine(ListBox::List2, line);
  };
  append();
  window.List(ListBox::List2).clear();
  const std::size_t floor = HeapAllocations(append);
  AddMeasuredRow("Command1_Click, " + std::to_string(layer_count) + " layers: heap allocations", "",
                 static_cast<double>(program), static_cast<double>(floor), 2);
}

}  // namespace
}  // namespace brevando::bench

int main(int argc, char** argv) {
  using namespace brevando::bench;
  for (int layers : {1, 10, 200}) {
    AddPair(
        "Command1_Click, " + std::to_string(layers) + " layers", 2,
        [layers](benchmark::State& state) { Program(state, layers); },
        [layers](benchmark::State& state) { FloorWork(state, layers); });
  }
  for (int layers : {1, 10, 200}) AddAllocationRow(layers);
  // Flat per layer: the time per layer of 200 layers against that of 10.
  AddRow({"Command1_Click per layer, 200 layers against 10", "Command1_Click, 200 layers | program",
          "Command1_Click, 10 layers | program", 1.5, 1.0 / 200, 1.0 / 10});
  return RunFigures(argc, argv);
}
