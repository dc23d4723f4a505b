#pragma once
// The map and the minimap: blips with their style, sprite, name and
// modifiers; whether the minimap is shown; the GPS multi-route switch.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "sim/world/Position.h"

namespace sim {

class Host;

struct BlipState {
  std::int32_t handle = 0;
  std::uint32_t style = 0;
  Position position;
  std::uint32_t sprite = 0;
  std::string name;
  std::set<std::uint32_t> modifiers;

  bool HasModifier(std::uint32_t modifier) const { return modifiers.count(modifier) != 0; }
};

class Map {
 public:
  void Install(Host& host);

  // Null when no blip has that handle.
  BlipState* Find(std::int32_t handle);
  // The newest blip with that name, or null.
  const BlipState* FindByName(const std::string& name) const;
  const std::map<std::int32_t, BlipState>& blips() const { return blips_; }

  bool minimapShown = true;
  bool gpsMultiRouteRender = false;

 private:
  std::map<std::int32_t, BlipState> blips_;
  std::int32_t nextHandle_ = 0x3001;
};

}  // namespace sim
