#pragma once
// The plug-in module loaded into the simulated host as the game's host loads
// the .asi, with the script it registered on a context of its own, ready to
// run frame by frame. The programs load it when the first frame is about to
// run, after the set-up steps before it; the tests load it as their fixture.
#include <memory>
#include <string>

#include "sim/FrameRunner.h"
#include "sim/PluginModule.h"

namespace sim {

class LoadedPlugin {
 public:
  // Loads the module into the host of the moment (Host::Get()).
  explicit LoadedPlugin(const std::string& path = DefaultPluginPath());
  LoadedPlugin(const LoadedPlugin&) = delete;
  LoadedPlugin& operator=(const LoadedPlugin&) = delete;

  // Whether the module loaded and registered its script; else error() says why.
  bool ready() const { return runner_ != nullptr; }
  const std::string& error() const { return error_; }
  void RunFrame() { runner_->RunFrame(); }
  void RunFrames(int count) { runner_->RunFrames(count); }
  // Frames the script has run since it was started.
  int framesRun() const { return runner_ != nullptr ? runner_->framesRun() : 0; }
  // The host starts the script over on a new context and drops the old one;
  // the module stays loaded.
  void RestartScript();

 private:
  // Members go in reverse: the script's context before the module it runs in.
  std::unique_ptr<PluginModule> module_;
  std::unique_ptr<ScriptRunner> runner_;
  std::string error_;
};

}  // namespace sim
