#pragma once

// The outcomes of file work and printing, as the tests look at them.

#include <QString>
#include <optional>
#include <variant>

#include "fault.h"

namespace brevando::testing {

// The reason given, or an empty text when there is none.
template <typename Value>
QString ReasonOf(const Outcome<Value>& outcome) {
  const auto* fault = std::get_if<Fault>(&outcome);
  return fault ? fault->reason : QString();
}

// Whether the work ended whole (Ending::Whole), neither cancelled nor failed.
template <typename Ending>
bool Whole(const Outcome<Ending>& outcome) {
  const auto* ending = std::get_if<Ending>(&outcome);
  return ending && *ending == Ending::Whole;
}

// The bytes of a building saved whole.
template <typename Bytes>
Bytes WholeBytes(const Outcome<std::optional<Bytes>>& outcome) {
  const auto* bytes = std::get_if<std::optional<Bytes>>(&outcome);
  return bytes && *bytes ? **bytes : Bytes();
}

}  // namespace brevando::testing
