#pragma once

#include <QString>
#include <variant>

namespace brevando {

// Why reading, writing, printing or recovering a building did not happen, in Bulgarian, as the
// warning box gives it.
struct Fault {
  QString reason;
};

// What such a step gives: its value or its fault. Steps with nothing to give give Done.
struct Done {};
template <typename Value>
using Outcome = std::variant<Value, Fault>;

}  // namespace brevando
