#pragma once

#include <concepts>
#include <ostream>
#include <string>

namespace brevando {
namespace {

// Shows a table row by its name in test listings and failure messages. It sits in the anonymous
// namespace of brevando, where each test file keeps its rows, because only there does argument-
// dependent lookup find it.
template <typename Row>
requires requires(const Row& row) {
  { row.name } -> std::convertible_to<const char*>;
}
void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}

}  // namespace

namespace testing {

// Names each instance of a parameterised test after its row.
inline constexpr auto RowName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace testing
}  // namespace brevando
