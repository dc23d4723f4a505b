#pragma once
// Turns what a person presses, as it comes, into what each game frame does,
// one scenario step at a time: a press is one frame, a held prompt key is
// held frame by frame until let go, walking walks a frame while the player
// is free to walk, and a frame with none of these just passes. Steps that
// run no frame (a keyboard message, the input device, a developer's step)
// go before the frame, in the order they came. One thing happens in a frame,
// as in a scenario file, so every frame played is a frame a scenario file
// can say; input that comes during a frame waits for the next.
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "tools/newspaper-play/InputMap.h"
#include "tools/scenario/InputNames.h"
#include "tools/scenario/ScenarioScript.h"

namespace play {

using simcmd::Device;

struct FramePlan {
  enum class Kind { Idle, Press, Hold, Walk };
  std::vector<simcmd::Step> instants;  // steps that run no frame: `key Shift down`, `hour 10`
  Kind kind = Kind::Idle;
  std::string input;  // Press, Hold: the key or pad button, as scenario files name it
  Device device = Device::Keyboard;  // Press, Hold: the device in use, which names the input
  bool first = false;                // Hold: the hold's first frame (its key goes down)
  bool last = false;                 // Hold: its last frame (its key comes up)
  Walk walk = Walk::None;
};

class PlayerInput {
 public:
  // A key or button went down; `playerFree`: the player can walk now (the
  // menu does not hold him still), so the keys that also walk walk.
  void Down(const Binding& binding, Device device, bool repeat, bool playerFree);
  void Up(const Binding& binding);
  // The gamepad's stick: which way it points, None when centred.
  void Stick(Walk walk) { stick_ = walk; }
  // A step of the developer's that runs no frame, e.g. `hour 10`.
  void Instant(simcmd::Step step) { queue_.push_back({std::move(step), nullptr, false, device_}); }

  // What the coming frame does.
  FramePlan Next(bool playerFree);
  // Forgets everything pending and held (a fresh game).
  void Clear();

 private:
  struct Queued {
    simcmd::Step instant;
    const Binding* binding = nullptr;  // a press, or the start of a hold
    bool released = false;             // a hold let go before it started
    Device device = Device::Keyboard;  // the device in use when it came
  };
  void SwitchTo(Device device);
  Walk Way() const;

  std::deque<Queued> queue_;
  Device device_ = Device::Keyboard;
  const Binding* holding_ = nullptr;  // the hold in progress
  Device holdDevice_ = Device::Keyboard;
  bool holdReleased_ = false;
  std::set<const Binding*> walkKeys_;
  std::set<const Binding*> lockOnHeld_;  // the mouse button and the trigger both lock on
  Walk stick_ = Walk::None;
};

}  // namespace play
