/*
 * Ties the tick count's advance to the host's end of frame.
 */
#include "sim/world/Machine.h"

#include "sim/Host.h"

namespace sim {

void Machine::Install(Host& host) {
  host.OnEndFrame([this] { EndFrame(); });
}

}  // namespace sim
