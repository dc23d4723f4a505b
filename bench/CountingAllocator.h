#pragma once
// Counts every heap allocation and release the process makes: the benchmark
// binary replaces the global allocation functions (CountingAllocator.cpp), so
// the plug-in, the simulator and the standard library are all counted.
#include <cstdint>

namespace bench {

struct HeapCounts {
  std::uint64_t allocations = 0;
  std::uint64_t releases = 0;
  std::uint64_t bytes = 0;
};

// The counts since the process started.
HeapCounts CurrentHeapCounts();

}  // namespace bench
