#pragma once
// Script cameras and the view: the script makes cameras, fixes and aims them
// at entities, and switches the rendered view to its camera and back. The
// game keeps every script camera alive until the script destroys it, so the
// number of live cameras shows whether they pile up; and its pool of script
// cameras is finite: once it is full, making one gives no camera.
#include <cstdint>
#include <map>

#include "sim/world/Position.h"

namespace sim {

class Host;

// The live script cameras the game holds at most. Public reports say the
// engine stops making cameras after some number, which is not public; a
// scene rarely needs more than two or three at once, so eight is a pool a
// script that forgets its cameras fills within a few seconds of play.
inline constexpr std::size_t kScriptCameraPool = 8;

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
  // The most live cameras there were at one time over the run.
  std::size_t mostAlive() const { return mostAlive_; }
  // The newest live camera, or null.
  const CameraState* Newest() const;
  CameraState* Find(std::int32_t handle);
  int camerasCreated() const { return created_; }
  // Times making a camera gave none, the pool being full.
  int camerasRefused() const { return refused_; }

  // The pool has no limit (the kind variant: the game always makes one).
  bool unlimited = false;

 private:
  std::map<std::int32_t, CameraState> cameras_;
  bool renderScriptCams_ = false;
  std::int32_t nextHandle_ = 0x5001;
  int created_ = 0;
  int refused_ = 0;
  std::size_t mostAlive_ = 0;
};

}  // namespace sim
