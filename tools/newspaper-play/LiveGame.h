#pragma once
// The simulated game played live: the plug-in module loaded into a fresh
// simulated game as the game's host loads the .asi, run one frame at a time
// on the steps of a scenario file, carried out by newspaper-sim's own step
// executor, so that a session played here and its recording replayed there
// make the same native calls frame by frame. A held key is the one step that is
// carried out a frame at a time, as it is held. Each frame's native calls go
// to the call log file, if any, as they are made; only the last frame's
// draws are kept, for the picture.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "preview/drawcalls/DrawCalls.h"
#include "tools/newspaper-sim/LoadedPlugin.h"
#include "tools/newspaper-sim/ScenarioScript.h"
#include "tools/newspaper-sim/StepExecutor.h"

namespace sim {
class Host;
class World;
}  // namespace sim

namespace play {

class LiveGame {
 public:
  // `callsPath`: the file each frame's native calls are written to, started
  // anew with each fresh game; empty for none.
  LiveGame(std::string pluginPath, std::string callsPath);
  ~LiveGame();
  LiveGame(const LiveGame&) = delete;
  LiveGame& operator=(const LiveGame&) = delete;

  // A fresh game: the steps set it up (and may play frames); the plug-in is
  // loaded before the first frame. False, with error(), when a step fails.
  bool Start(const std::vector<simcmd::Step>& steps);
  // One step, as newspaper-sim carries it out; false, with error() (the step's
  // words and why), when it cannot be done.
  bool Do(const simcmd::Step& step);
  // One frame of `hold INPUT FRAMES`: `first` and `last` say whether it is
  // the hold's first or last frame.
  void HoldFrame(const simcmd::InputTarget& input, bool first, bool last);
  sim::World& world();
  const sim::World& world() const;
  // Frames run since the start; the number of the next frame.
  int frame() const;
  bool running() const { return plugin_ != nullptr && plugin_->ready(); }
  // The player can walk: the plug-in does not hold him still.
  bool playerFree() const;
  float playerDistance() const { return steps_->scenario().PlayerDistance(); }
  const std::vector<drawcalls::DrawItem>& lastDrawing() const { return drawing_; }
  const std::string& error() const { return error_; }

 private:
  bool Load();
  void RunFrame();
  std::unique_ptr<simcmd::StepExecutor> NewSteps();
  bool Fail(std::string error);
  void Stop();

  std::string pluginPath_;
  std::string callsPath_;
  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, CloseFile> calls_;
  sim::Host* host_;
  std::unique_ptr<simcmd::StepExecutor> steps_;  // made anew with each fresh world
  std::unique_ptr<simcmd::LoadedPlugin> plugin_;
  std::vector<drawcalls::DrawItem> drawing_;
  std::string error_;
};

}  // namespace play
