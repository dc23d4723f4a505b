#pragma once
// The plug-in module loaded into the simulated host as the game's host loads
// the .asi, with the script it registered on a context of its own, ready to
// run frame by frame. Both programs load it when the first frame is about to
// run, after the set-up steps before it.
#include <memory>
#include <string>

#include "sim/FrameRunner.h"
#include "sim/PluginModule.h"

namespace sim {
class Host;
}  // namespace sim

namespace simcmd {

class LoadedPlugin {
 public:
  LoadedPlugin(sim::Host& host, const std::string& path);
  LoadedPlugin(const LoadedPlugin&) = delete;
  LoadedPlugin& operator=(const LoadedPlugin&) = delete;

  // Whether the module loaded and registered its script; else error() says why.
  bool ready() const { return runner_ != nullptr; }
  const std::string& error() const { return error_; }
  void RunFrame() { runner_->RunFrame(); }

 private:
  // Members go in reverse: the script's context before the module it runs in.
  std::unique_ptr<sim::PluginModule> module_;
  std::unique_ptr<sim::ScriptRunner> runner_;
  std::string error_;
};

}  // namespace simcmd
