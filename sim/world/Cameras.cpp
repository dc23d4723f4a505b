/*
 * Models script cameras as a map from handle to state, which the installed handlers create, change
 * and erase. The rendered view is not stored but worked out from that map and the render switch.
 * Handlers that set up a camera ignore a handle that is not alive.
 */
#include "sim/world/Cameras.h"

#include <algorithm>

#include "sim/Host.h"

namespace sim {

void Cameras::Install(Host& host) {
  host.On("CAM::CREATE_CAMERA", [this](NativeContext& call) {
    // The limit counts live cameras, so destroying one frees a place: with eight alive, the ninth
    // request gets 0 and uses up no handle.
    if (!unlimited && cameras_.size() >= kScriptCameraPool) {
      ++refused_;
      call.ReturnInt(0);
      return;
    }
    // Handles only count up, so a destroyed camera's handle never comes to mean a newer one.
    const std::int32_t handle = nextHandle_++;
    CameraState& camera = cameras_[handle];
    camera.handle = handle;
    camera.type = call.Hash(0);
    camera.active = call.Bool(1);
    ++created_;
    mostAlive_ = std::max(mostAlive_, cameras_.size());
    call.ReturnInt(handle);
  });
  host.On("CAM::DOES_CAM_EXIST",
          [this](NativeContext& call) { call.ReturnBool(Find(call.Int(0)) != nullptr); });
  host.On("CAM::DESTROY_CAM", [this](NativeContext& call) { cameras_.erase(call.Int(0)); });
  host.On("CAM::ATTACH_CAM_TO_ENTITY", [this](NativeContext& call) {
    if (CameraState* camera = Find(call.Int(0))) {
      camera->attachedTo = call.Int(1);
      camera->attachOffset = {call.Float(2), call.Float(3), call.Float(4)};
    }
  });
  host.On("CAM::POINT_CAM_AT_ENTITY", [this](NativeContext& call) {
    if (CameraState* camera = Find(call.Int(0))) {
      camera->pointedAt = call.Int(1);
      camera->pointOffset = {call.Float(2), call.Float(3), call.Float(4)};
    }
  });
  host.On("CAM::SET_CAM_FOV", [this](NativeContext& call) {
    if (CameraState* camera = Find(call.Int(0))) camera->fieldOfView = call.Float(1);
  });
  host.On("CAM::RENDER_SCRIPT_CAMS",
          [this](NativeContext& call) { renderScriptCams_ = call.Bool(0); });
  // Destroying every script camera leaves nothing to render but the game's view.
  host.On("CAM::DESTROY_ALL_CAMS", [this](NativeContext&) { cameras_.clear(); });
}

View Cameras::view() const {
  if (!renderScriptCams_) return View::Gameplay;
  for (const auto& [handle, camera] : cameras_) {
    if (camera.active) return View::ScriptCamera;
  }
  return View::Gameplay;
}

const CameraState* Cameras::Newest() const {
  // The map is ordered by handle and handles only grow, so its last entry is the newest.
  return cameras_.empty() ? nullptr : &cameras_.rbegin()->second;
}

CameraState* Cameras::Find(std::int32_t handle) {
  auto found = cameras_.find(handle);
  return found != cameras_.end() ? &found->second : nullptr;
}

}  // namespace sim
