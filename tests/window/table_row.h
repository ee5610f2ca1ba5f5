#pragma once

#include <QtTest>

namespace brevando::testing {

// One row of a QtTest _data() table: its tag, then a value for each column in order.
template <typename... Values>
void Row(const char* tag, const Values&... values) {
  (QTest::newRow(tag) << ... << values);
}

}  // namespace brevando::testing
