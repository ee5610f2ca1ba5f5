// ParseNumber against std::from_chars on the same digits, NumberText and LeadingZeroText against
// std::to_chars(scientific, 14) of the same value. The floors write into a stack buffer and
// allocate nothing; the program's figures include building the std::u16string they return, which
// takes the heap by itself for texts of more than 7 characters (" .333333333333333").
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <string_view>

#include "allocation_count.h"
#include "figure_table.h"
#include "number_text.h"

namespace brevando::bench {
namespace {

struct ParseInput {
  const char* row;
  std::u16string_view text;
  std::string_view digits;  // what from_chars reads: the same number without blanks
};

constexpr ParseInput ParseInputs[] = {
    {"\"12\"", u"12", "12"},
    {"\" 0.022    \"", u" 0.022    ", "0.022"},
    {"\" 1234 \"", u" 1234 ", "1234"},
    {"\".5\"", u".5", ".5"},
    {"\"-12\"", u"-12", "-12"},
    {"\"123.456\"", u"123.456", "123.456"},
    {"loss line's figure \"  102 \"", u"  102 ", "102"},
};

struct ValueInput {
  const char* row;
  double value;
};

const ValueInput ValueInputs[] = {
    {"loss 102 W", 102.0}, {"0.25", 0.25},   {"1/3", 1.0 / 3},
    {"1234", 1234.0},      {"1E-05", 1e-05}, {"0.022", 0.022},
};

void AddParseRows() {
  for (const ParseInput& input : ParseInputs) {
    AddPair(
        std::string("ParseNumber ") + input.row, 2,
        [text = input.text](benchmark::State& state) {
          for (auto _ : state) {
            std::u16string_view shown = text;
            benchmark::DoNotOptimize(shown);
            benchmark::DoNotOptimize(ParseNumber(shown));
          }
        },
        [digits = input.digits](benchmark::State& state) {
          for (auto _ : state) {
            std::string_view shown = digits;
            benchmark::DoNotOptimize(shown);
            double value = 0;
            std::from_chars(shown.data(), shown.data() + shown.size(), value);
            benchmark::DoNotOptimize(value);
          }
        });
  }
}

void ToCharsFloor(benchmark::State& state, double value) {
  for (auto _ : state) {
    double shown = value;
    benchmark::DoNotOptimize(shown);
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, shown, std::chars_format::scientific, 14);
    benchmark::DoNotOptimize(buffer);
    benchmark::DoNotOptimize(result.ptr);
  }
}

template <std::u16string (*Format)(double)>
void AddFormatRows(const char* name) {
  for (const ValueInput& input : ValueInputs) {
    AddPair(
        std::string(name) + " " + input.row, 2,
        [value = input.value](benchmark::State& state) {
          for (auto _ : state) {
            double shown = value;
            benchmark::DoNotOptimize(shown);
            std::u16string text = Format(shown);
            benchmark::DoNotOptimize(text.data());
          }
        },
        [value = input.value](benchmark::State& state) { ToCharsFloor(state, value); });
  }
}

// Heap allocations of one call beside those of a returned string of the same length, which the
// language makes the caller pay for.
template <std::u16string (*Format)(double)>
void AddAllocationRows(const char* name) {
  for (const ValueInput& input : ValueInputs) {
    std::size_t length = 0;
    const std::size_t calls = HeapAllocations([&] { length = Format(input.value).size(); });
    const std::size_t returned =
        HeapAllocations([&] { benchmark::DoNotOptimize(std::u16string(length, u'0').data()); });
    AddMeasuredRow(std::string(name) + " " + input.row + ": heap allocations", "",
                   static_cast<double>(calls), static_cast<double>(returned), 1);
  }
}

void AddParseAllocationRows() {
  for (const ParseInput& input : ParseInputs) {
    const std::size_t calls =
        HeapAllocations([&] { benchmark::DoNotOptimize(ParseNumber(input.text)); });
    AddMeasuredRow(std::string("ParseNumber ") + input.row + ": heap allocations", "",
                   static_cast<double>(calls), 0, 1);
  }
}

}  // namespace
}  // namespace brevando::bench

int main(int argc, char** argv) {
  using namespace brevando;
  bench::AddParseRows();
  bench::AddFormatRows<NumberText>("NumberText");
  bench::AddFormatRows<LeadingZeroText>("LeadingZeroText");
  bench::AddParseAllocationRows();
  bench::AddAllocationRows<NumberText>("NumberText");
  bench::AddAllocationRows<LeadingZeroText>("LeadingZeroText");
  return bench::RunFigures(argc, argv);
}
