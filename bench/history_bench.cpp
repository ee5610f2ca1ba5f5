// The building's history on the fake window: a partition of 200 layers reused, beside typing the
// same layers through "Въведи Слоя..."; a removal at 10,000 partitions undone and done again,
// beside the removal itself.
#include <benchmark/benchmark.h>

#include <vector>

#include "building_history.h"
#include "fake_window.h"
#include "figure_table.h"
#include "large_building.h"
#include "losses_sum.h"
#include "partition_entry.h"
#include "shown_building.h"
#include "typed_partition.h"

namespace brevando::bench {
namespace {

using testing::FakeWindow;

constexpr std::size_t Partitions = 10'000;
constexpr std::size_t Taken = Partitions / 2;

PartitionRecord ManyLayered() {
  const PartitionInput input = testing::LargeBuilding(1, MaxLayers).front();
  auto computed = ComputeBuilding({&input, 1});
  return std::get<std::vector<PartitionRecord>>(std::move(computed)).front();
}

void Reuse(benchmark::State& state) {
  const PartitionRecord partition = ManyLayered();
  FakeWindow window;
  LayerRegister layers;
  for (auto _ : state) FillEntry(window, layers, partition);
}

// What a user does by hand: the four fields, then each layer's material, thickness and click.
void Typing(benchmark::State& state) {
  const PartitionRecord partition = ManyLayered();
  FakeWindow window;
  LayerRegister layers;
  for (auto _ : state) {
    layers.LayerCount = 0;
    window.ClearList(ListBox::List3);
    testing::TypePartition(window, layers, partition);
  }
}

// A building of 10,000 partitions of three layers on the fake window, its total shown.
struct LargeShown {
  LargeShown() {
    auto computed = ComputeBuilding(testing::LargeBuilding(Partitions, 3));
    ShowPartitions(window, building, std::get<std::vector<PartitionRecord>>(std::move(computed)));
    Command2_Click(window);
  }
  FakeWindow window;
  Building building;
  BuildingHistory history{window, building};
};

void Removal(benchmark::State& state) {
  LargeShown shown;
  for (auto _ : state) {
    const std::size_t taken = Taken;
    RemovePartitions(shown.window, shown.building, {&taken, 1});
    state.PauseTiming();
    shown.history.Stack().clear();
    shown.history.Remove({Taken});
    shown.history.Undo();  // the partition back, for the next removal
    state.ResumeTiming();
  }
}

void UndoOfRemoval(benchmark::State& state) {
  LargeShown shown;
  shown.history.Remove({Taken});
  for (auto _ : state) {
    shown.history.Undo();
    state.PauseTiming();
    shown.history.Redo();
    state.ResumeTiming();
  }
}

void RedoOfRemoval(benchmark::State& state) {
  LargeShown shown;
  shown.history.Remove({Taken});
  for (auto _ : state) {
    state.PauseTiming();
    shown.history.Undo();
    state.ResumeTiming();
    shown.history.Redo();
  }
}

}  // namespace
}  // namespace brevando::bench

int main(int argc, char** argv) {
  using namespace brevando::bench;
  AddPair("reuse of a 200-layer partition, against typing its layers", 1.5, Reuse, Typing);
  AddBenchmark("removal at 10,000 partitions", Removal);
  AddBenchmark("undo of a removal at 10,000 partitions", UndoOfRemoval);
  AddBenchmark("redo of a removal at 10,000 partitions", RedoOfRemoval);
  AddRow({"undo of a removal at 10,000 partitions, against the removal",
          "undo of a removal at 10,000 partitions", "removal at 10,000 partitions", 2});
  AddRow({"redo of a removal at 10,000 partitions, against the removal",
          "redo of a removal at 10,000 partitions", "removal at 10,000 partitions", 2});
  return RunFigures(argc, argv);
}
