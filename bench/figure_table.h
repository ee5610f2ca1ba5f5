#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace brevando::bench {

using Body = std::function<void(benchmark::State&)>;

// Registers one timed variant under name; the table refers to it by that name. iterations > 0 fixes
// the iterations of each repetition, for variants too slow to be run until the timer settles.
void AddBenchmark(const std::string& name, Body body, int iterations = 0);

// One row of the table: the median of figure, times figure_scale, beside the median of floor,
// times floor_scale, and their ratio against goal (the largest ratio that meets it).
struct Row {
  std::string row;
  std::string figure;
  std::string floor;
  double goal = 2;
  double figure_scale = 1;
  double floor_scale = 1;
};
void AddRow(Row row);

// The common case: the program's variant and its floor, registered together as "<row> | program"
// and "<row> | floor".
void AddPair(const std::string& row, double goal, Body program, Body floor, int iterations = 0);

// How a variant grows from a small input to a large one (large / small), beside how its floor
// grows over the same inputs: linear as far as the machine is, when the two grow alike.
struct GrowthRow {
  std::string row;
  std::string figure_large, figure_small;
  std::string floor_large, floor_small;
  double goal = 1.3;
};
void AddGrowthRow(GrowthRow row);

// A row measured otherwise (bytes, counts), shown in the same table.
void AddMeasuredRow(const std::string& row, const std::string& unit, double figure, double floor,
                    double goal);

// Runs every registered variant, each repetition in random order among all the others, and prints
// the medians as a table: figure, floor, ratio, goal. Flags on the command line win over defaults,
// and defaults win over the common ones (9 repetitions, random interleaving, aggregates only).
int RunFigures(int argc, char** argv, std::vector<std::string> defaults = {});

}  // namespace brevando::bench
