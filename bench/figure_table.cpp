/*
 * Collects benchmarks and table rows in one shared Table, runs the benchmarks, and prints each
 * figure beside its floor with their ratio and a verdict. Rows refer to benchmarks by name, and a
 * reporter stores the medians under those names during the run. Rows and benchmarks may be added
 * in either order, but before RunFigures. A row that needs a median which was not recorded is left
 * out of the table.
 */
#include "figure_table.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace brevando::bench {
namespace {

struct MeasuredRow {
  std::string row;
  std::string unit;
  double figure;
  double floor;
  double goal;
};

// What one run of a bench program registers and collects; lives for the whole run.
struct Table {
  std::vector<Row> rows;
  std::vector<GrowthRow> growth;
  std::vector<MeasuredRow> measured;
  // Nanoseconds per iteration, keyed by the name given to AddBenchmark.
  std::map<std::string, double> median_ns;
};

Table& TheTable() {
  static Table table;
  return table;
}

class MedianReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // The library makes aggregates only from two or more repetitions, so a run with one
      // repetition leaves the timed rows out.
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      // The multiplier is the number of units in a second: 2.5 ms / 1e3 * 1e9 gives 2.5e6 ns.
      const double ns =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      // The function name lacks what the library appends, such as the iteration count, so it still
      // matches the rows.
      TheTable().median_ns[run.run_name.function_name] = ns;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

// The unit is chosen before rounding: 2500 gives "2.50 us", but 999.96 gives "1000.0 ns".
std::string Time(double ns) {
  char text[32];
  if (ns >= 1e6) {
    std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
  } else if (ns >= 1e3) {
    std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.1f ns", ns);
  }
  return text;
}

void PrintLine(std::string_view row, const std::string& figure, const std::string& floor,
               double ratio, double goal) {
  // A ratio equal to the goal meets it; a NaN compares false and counts as missed.
  const char* verdict = ratio <= goal ? "ok" : "MISSED";
  std::printf("%-58.*s %14s %14s %8.2f %6.2f  %s\n", static_cast<int>(row.size()), row.data(),
              figure.c_str(), floor.c_str(), ratio, goal, verdict);
}

void PrintTable() {
  const Table& table = TheTable();
  std::printf("\n%-58s %14s %14s %8s %6s\n", "figure", "program", "floor", "ratio", "goal");
  for (const Row& row : table.rows) {
    const auto figure = table.median_ns.find(row.figure);
    const auto floor = table.median_ns.find(row.floor);
    if (figure == table.median_ns.end() || floor == table.median_ns.end()) continue;
    // Scales turn totals into shares: 40,000 ns for 200 layers at 1/200 is 200 ns, 2,500 ns for 10
    // layers at 1/10 is 250 ns, and the ratio is 0.80.
    const double figure_ns = figure->second * row.figure_scale;
    const double floor_ns = floor->second * row.floor_scale;
    PrintLine(row.row, Time(figure_ns), Time(floor_ns), figure_ns / floor_ns, row.goal);
  }
  for (const GrowthRow& row : table.growth) {
    // A missing median becomes NAN, which survives the divisions, so two checks cover all four
    // names.
    const auto median = [&](const std::string& name) {
      const auto found = table.median_ns.find(name);
      return found == table.median_ns.end() ? NAN : found->second;
    };
    // If the program grows from 1,000 to 10,500 ns and the floor tenfold, the ratio is 10.5 / 10 =
    // 1.05.
    const double figure = median(row.figure_large) / median(row.figure_small);
    const double floor = median(row.floor_large) / median(row.floor_small);
    if (std::isnan(figure) || std::isnan(floor)) continue;
    char figure_text[32], floor_text[32];
    std::snprintf(figure_text, sizeof figure_text, "%.2f x", figure);
    std::snprintf(floor_text, sizeof floor_text, "%.2f x", floor);
    PrintLine(row.row, figure_text, floor_text, figure / floor, row.goal);
  }
  for (const MeasuredRow& row : table.measured) {
    char figure[32], floor[32];
    std::snprintf(figure, sizeof figure, "%.1f %s", row.figure, row.unit.c_str());
    std::snprintf(floor, sizeof floor, "%.1f %s", row.floor, row.unit.c_str());
    // Against a floor of nothing, only nothing meets the goal.
    const double ratio = row.floor > 0 ? row.figure / row.floor : (row.figure > 0 ? INFINITY : 1);
    PrintLine(row.row, figure, floor, ratio, row.goal);
  }
  std::printf("(medians; %u hardware threads)\n", std::thread::hardware_concurrency());
}

}  // namespace

void AddBenchmark(const std::string& name, Body body, int iterations) {
  // The registered benchmark owns the body, which therefore lives until the run.
  auto* benchmark = benchmark::RegisterBenchmark(
      name.c_str(), [body = std::move(body)](benchmark::State& state) { body(state); });
  benchmark->Unit(benchmark::kNanosecond);
  if (iterations > 0) benchmark->Iterations(iterations);
}

void AddRow(Row row) {
  TheTable().rows.push_back(std::move(row));
}

void AddPair(const std::string& row, double goal, Body program, Body floor, int iterations) {
  const std::string program_name = row + " | program";
  const std::string floor_name = row + " | floor";
  AddBenchmark(program_name, std::move(program), iterations);
  AddBenchmark(floor_name, std::move(floor), iterations);
  AddRow({row, program_name, floor_name, goal});
}

void AddGrowthRow(GrowthRow row) {
  TheTable().growth.push_back(std::move(row));
}

void AddMeasuredRow(const std::string& row, const std::string& unit, double figure, double floor,
                    double goal) {
  TheTable().measured.push_back({row, unit, figure, floor, goal});
}

int RunFigures(int argc, char** argv, std::vector<std::string> defaults) {
  std::vector<char*> args{argv[0]};
  // Later flags win, so the order is common flags, defaults, command line: repetitions of 9, then
  // 5, then 3 leave 3.
  defaults.insert(defaults.begin(),
                  {"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
                   "--benchmark_report_aggregates_only=true"});
  // args points into these strings, so defaults must not change from here on.
  for (std::string& flag : defaults) args.push_back(flag.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  // Initialize takes out the flags it knows; anything left beyond the program name ends the run
  // before it starts.
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  // Each variant's own lines go to the error stream; the table alone to the output.
  MedianReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintTable();
  return 0;
}

}  // namespace brevando::bench
