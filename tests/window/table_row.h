#pragma once

#include <QtTest>

namespace brevando::testing {

// A character literal fills an int column, as a typed key's code; other values go in as they are.
inline int Cell(char value) {
  return value;
}
template <typename Value>
const Value& Cell(const Value& value) {
  return value;
}

// One row of a QtTest _data() table: its tag, then a value for each column in order.
template <typename... Values>
void Row(const char* tag, const Values&... values) {
  (QTest::newRow(tag) << ... << Cell(values));
}

}  // namespace brevando::testing
