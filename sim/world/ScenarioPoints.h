#pragma once
// Scenario points: spots where a ped plays out a scenario (selling papers),
// each switched active or inactive by the script.
#include <cstdint>
#include <map>

#include "sim/world/Position.h"

namespace sim {

class Host;

struct ScenarioPointState {
  std::int32_t handle = 0;
  std::uint32_t type = 0;
  Position position;
  float heading = 0.0f;
  bool active = false;
};

class ScenarioPoints {
 public:
  void Install(Host& host);

  ScenarioPointState* Find(std::int32_t handle);
  const std::map<std::int32_t, ScenarioPointState>& all() const { return points_; }

 private:
  std::map<std::int32_t, ScenarioPointState> points_;
  std::int32_t nextHandle_ = 0x4001;
};

}  // namespace sim
