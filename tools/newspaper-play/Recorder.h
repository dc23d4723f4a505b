#pragma once
// Writes a played session as a scenario file, step by step as it is played:
// each step is written and flushed as soon as it is complete, so a session
// that ends in a crash leaves the steps played until then. Frames that do
// the same thing one after another make one step: `wait FRAMES`, a walk in
// one direction, `hold INPUT FRAMES`.
#include <cstdio>
#include <string>

#include "tools/newspaper-play/PlayerInput.h"
#include "tools/scenario/ScenarioScript.h"

namespace play {

// Walking goes at this pace, in units a frame. A quarter is exact in the
// game's coordinates, so that a walk of many frames replays each frame's
// position bit for bit.
inline constexpr float kWalkPace = 0.25f;

// The distance a frame's walk ends at: the next quarter toward or away from
// the seller's spot, never past the spot.
float WalkTarget(float distance, Walk walk);

class Recorder {
 public:
  Recorder() = default;
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Starts the file anew with `header` (the steps that set the game up),
  // replacing what this recorder wrote before. False when it cannot be written.
  bool Begin(const std::string& path, const std::string& header);
  bool recording() const { return file_ != nullptr; }

  // A step that runs no frame.
  void Record(const simcmd::Step& step);
  // A comment line, or lines of a scenario file.
  void Line(const std::string& line);
  // The frame just played: `from` and `to` are the player's distances from
  // the seller's spot before and after it.
  void Frame(const FramePlan& plan, float from, float to);
  // Writes the step still open (at the end of the session).
  void Finish();

 private:
  enum class Open { None, Wait, Walk, Hold };
  void Write(const std::string& line);
  void Close();

  std::FILE* file_ = nullptr;
  Open open_ = Open::None;
  int frames_ = 0;
  std::string input_;
  Device device_ = Device::Keyboard;
  Walk walk_ = Walk::None;
  bool walkMerges_ = false;
  float walkTo_ = 0.0f;
};

}  // namespace play
