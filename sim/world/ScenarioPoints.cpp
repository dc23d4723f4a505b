/*
 * Answers the natives that create scenario points and switch them on or off, keeping each point in
 * a map under the handle the script gets back.
 */
#include "sim/world/ScenarioPoints.h"

#include "sim/Host.h"

namespace sim {

void ScenarioPoints::Install(Host& host) {
  host.On("TASK::CREATE_SCENARIO_POINT_HASH", [this](NativeContext& call) {
    const std::int32_t handle = nextHandle_++;
    ScenarioPointState& point = points_[handle];
    point.handle = handle;
    point.type = call.Hash(0);
    point.position = {call.Float(1), call.Float(2), call.Float(3)};
    point.heading = call.Float(4);
    call.ReturnInt(handle);
  });
  host.On("TASK::_SET_SCENARIO_POINT_ACTIVE", [this](NativeContext& call) {
    // A handle that no creation returned is ignored and adds no point to the map.
    if (ScenarioPointState* point = Find(call.Int(0))) point->active = call.Bool(1);
  });
}

ScenarioPointState* ScenarioPoints::Find(std::int32_t handle) {
  auto found = points_.find(handle);
  return found != points_.end() ? &found->second : nullptr;
}

}  // namespace sim
