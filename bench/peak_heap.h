#pragma once

#include <cstddef>
#include <functional>

namespace brevando::bench {

// The most heap in use at once while work runs once, above what was in use when it began, in
// bytes. Linking peak_heap.cpp replaces malloc and its kin in the bench program, Qt's included,
// with ones that count what they hand out.
std::size_t PeakHeap(const std::function<void()>& work);

}  // namespace brevando::bench
