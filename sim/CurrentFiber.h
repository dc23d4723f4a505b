#pragma once
// The fiber that runs now, in a Windows build.
#include "Win32.h"

namespace sim {

// mingw's GetCurrentFiber() reads the fiber from the thread's information
// block, a load from offset 0x20 of the gs segment; GCC takes that offset for a
// near-null pointer and warns (-Warray-bounds). The load is sound, so the
// warning is silenced for this one call and nowhere else.
inline void* CurrentFiber() {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
  return GetCurrentFiber();
#pragma GCC diagnostic pop
}

}  // namespace sim
