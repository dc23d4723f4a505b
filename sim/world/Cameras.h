#pragma once
// Script cameras and the view: the script makes cameras, fixes and aims them
// at entities, and switches the rendered view to its camera and back. The
// game keeps every script camera alive until the script destroys it, so the
// number of live cameras shows whether they pile up.
#include <cstdint>
#include <map>

#include "sim/world/Position.h"

namespace sim {

class Host;

struct CameraState {
  std::int32_t handle = 0;
  std::uint32_t type = 0;
  bool active = false;
  std::int32_t attachedTo = 0;  // entity it is fixed to, 0: none
  Position attachOffset;
  std::int32_t pointedAt = 0;  // entity it aims at, 0: none
  Position pointOffset;
  float fieldOfView = 0.0f;
};

enum class View { Gameplay, ScriptCamera };

class Cameras {
 public:
  void Install(Host& host);

  // What the player sees: the script's camera while script cameras are
  // rendered and an active one exists, else the game's own view.
  View view() const;
  std::size_t liveCount() const { return cameras_.size(); }
  // The newest live camera, or null.
  const CameraState* Newest() const;
  CameraState* Find(std::int32_t handle);
  int camerasCreated() const { return created_; }

 private:
  std::map<std::int32_t, CameraState> cameras_;
  bool renderScriptCams_ = false;
  std::int32_t nextHandle_ = 0x5001;
  int created_ = 0;
};

}  // namespace sim
