#pragma once

#include <cstddef>
#include <functional>

namespace brevando::bench {

// How many times operator new runs while work runs once. Linking allocation_count.cpp replaces the
// global operator new of the bench program with a counting one.
std::size_t HeapAllocations(const std::function<void()>& work);

}  // namespace brevando::bench
