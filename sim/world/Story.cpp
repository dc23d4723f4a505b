/*
 * Keeps completed missions as name hashes, so the script's query by hash finds a mission completed
 * by its name.
 */
#include "sim/world/Story.h"

#include "sim/HashNames.h"
#include "sim/Host.h"

namespace sim {

void Story::Install(Host& host) {
  host.On("MISSIONDATA::MISSIONDATA_WAS_COMPLETED",
          [this](NativeContext& call) { call.ReturnBool(WasCompleted(call.Hash(0))); });
}

void Story::Complete(std::string_view mission) { completed_.insert(RememberName(mission)); }

}  // namespace sim
