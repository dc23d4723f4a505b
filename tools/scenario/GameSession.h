#pragma once
// One game session in the simulated game, the loop both programs stand on: a
// fresh host and world, the steps carried out by the step executor, the
// plug-in module loaded as the game's host loads the .asi when the first
// frame is about to run (after the set-up steps before it), each frame's
// native calls handed to the program and then written out, and restarts in
// a fresh game. newspaper-sim adds its files to it, newspaper-play its window
// and live input; a session played live and its recording replayed make the
// same native calls frame by frame.
//
// The host's log holds the calls of the frame just run until the next frame
// runs (a picture of the frame reads them there). Calls before that are
// written to the calls stream when there is one, so that memory stays flat
// however many frames run; without, they are kept in the log when asked (for
// tests, which look at them afterwards) and else dropped.
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/CallLog.h"
#include "sim/LoadedPlugin.h"
#include "tools/scenario/ScenarioScript.h"
#include "tools/scenario/StepExecutor.h"

namespace sim {
class Host;
class World;
}  // namespace sim

namespace simcmd {

struct SessionOptions {
  std::string pluginPath = "";
  std::ostream* calls = nullptr;  // every native call, a line each, frame by frame
  bool keepCalls = false;         // without a calls stream: the log keeps every call
  // Set (by a signal handler) when the session is to stop: no frame runs after it.
  const volatile std::sig_atomic_t* stop = nullptr;
  // Points on which every fresh game is the kind one (`game POINT kind` before any step); "all".
  std::vector<std::string> kindPoints = {};
};

struct SessionHooks {
  // The plug-in is loaded; its first frame is about to run.
  std::function<void(const sim::World& world)> started = nullptr;
  // The frame `frame` ran with these calls.
  std::function<void(int frame, const std::vector<const sim::LoggedCall*>& calls)> frameRun =
      nullptr;
  // A step carried out otherwise than written, said of the frame just run.
  std::function<void(std::string note)> note = nullptr;
};

// A step that could not be carried out, and why; no step when the plug-in
// could not be loaded for the first frame.
struct StepFailure {
  std::optional<Step> step;
  std::string why;
};

class GameSession {
 public:
  GameSession(SessionOptions options, SessionHooks hooks);
  ~GameSession();  // writes out the calls left, then unloads the plug-in
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // A fresh game: the plug-in unloaded, a new world, frame 0; the calls of
  // the game before are written out first.
  void Restart();
  // Carries out one step, loading the plug-in first when the step runs the
  // first frame (`restart` is Restart()). False, with failure(), when it cannot be done.
  bool Do(const Step& step);
  // One frame of `hold INPUT FRAMES`: `first` and `last` say whether it is
  // the hold's first or last frame. False when the plug-in cannot be loaded.
  bool HoldFrame(const InputTarget& input, bool first, bool last);
  // Loads the plug-in now, unless it runs; false, with failure(), when it cannot.
  bool Load();
  // The module the next load takes (a rebuilt plug-in, say); the one running stays.
  void UsePlugin(std::string path) { options_.pluginPath = std::move(path); }
  const std::string& pluginPath() const { return options_.pluginPath; }
  // Writes out the calls the log still holds.
  void WriteOutCalls();

  sim::Host& host() { return *host_; }
  sim::World& world();
  const sim::World& world() const;
  // The number of the next frame.
  int frame() const;
  // Frames run in this game, and in all the games since the session began.
  int framesRun() const { return framesRun_; }
  int framesRunInAll() const { return framesRunInAll_; }
  bool running() const { return plugin_ != nullptr && plugin_->ready(); }
  bool stopped() const { return options_.stop != nullptr && *options_.stop != 0; }
  // The player can walk: the plug-in does not hold him still.
  bool playerFree() const;
  float playerDistance() const { return steps_->driver().PlayerDistance(); }
  const std::optional<StepFailure>& failure() const { return failure_; }

 private:
  void RunFrame();
  bool Fail(std::optional<Step> step, std::string why);

  SessionOptions options_;
  SessionHooks hooks_;
  sim::Host* host_;
  std::unique_ptr<StepExecutor> steps_;  // made anew with each fresh world
  std::unique_ptr<sim::LoadedPlugin> plugin_;
  std::size_t logCursor_ = 0;  // the first call not yet handed to the program
  int framesRun_ = 0;
  int framesRunInAll_ = 0;
  std::optional<StepFailure> failure_;
};

}  // namespace simcmd
