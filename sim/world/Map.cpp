/*
 * Answers the script's map natives by keeping blips in a map keyed by handle, plus two plain
 * switches. A script adds a blip, gets its handle back and passes it to the later calls, which
 * change the stored state. Tests of that state read it through the lookups.
 */
#include "sim/world/Map.h"

#include "sim/Host.h"

namespace sim {

void Map::Install(Host& host) {
  host.On("MAP::BLIP_ADD_FOR_COORDS", [this](NativeContext& call) {
    const std::int32_t handle = nextHandle_++;
    BlipState& blip = blips_[handle];
    blip.handle = handle;
    blip.style = call.Hash(0);
    blip.position = {call.Float(1), call.Float(2), call.Float(3)};
    call.ReturnInt(handle);
  });
  // The change runs only for a handle that has a blip; any other handle is ignored.
  auto onBlip = [this, &host](std::string_view name, auto change) {
    host.On(name, [this, change](NativeContext& call) {
      if (BlipState* blip = Find(call.Int(0))) change(*blip, call);
    });
  };
  onBlip("MAP::SET_BLIP_SPRITE",
         [](BlipState& blip, NativeContext& call) { blip.sprite = call.Hash(1); });
  onBlip("MAP::_SET_BLIP_NAME", [](BlipState& blip, NativeContext& call) {
    blip.name = call.Text(1) != nullptr ? call.Text(1) : "";
  });
  onBlip("MAP::BLIP_ADD_MODIFIER",
         [](BlipState& blip, NativeContext& call) { blip.modifiers.insert(call.Hash(1)); });
  onBlip("MAP::BLIP_REMOVE_MODIFIER",
         [](BlipState& blip, NativeContext& call) { blip.modifiers.erase(call.Hash(1)); });

  host.On("MAP::DISPLAY_RADAR", [this](NativeContext& call) { minimapShown = call.Bool(0); });
  host.On("MAP::SET_GPS_MULTI_ROUTE_RENDER",
          [this](NativeContext& call) { gpsMultiRouteRender = call.Bool(0); });
}

BlipState* Map::Find(std::int32_t handle) {
  auto found = blips_.find(handle);
  return found != blips_.end() ? &found->second : nullptr;
}

const BlipState* Map::FindByName(const std::string& name) const {
  // Handles only grow, so walking the map backwards meets the newest blip first: 0x3002 before
  // 0x3001.
  for (auto it = blips_.rbegin(); it != blips_.rend(); ++it) {
    if (it->second.name == name) return &it->second;
  }
  return nullptr;
}

}  // namespace sim
