/*
 * Loads the module first, then makes a runner for the script registered with the host; on failure
 * error_ is set and runner_ stays null.
 */
#include "tools/newspaper-sim/LoadedPlugin.h"

#include "sim/Host.h"

namespace simcmd {

LoadedPlugin::LoadedPlugin(sim::Host& host, const std::string& path)
    : module_(std::make_unique<sim::PluginModule>(path)) {
  if (!module_->loaded()) {
    error_ = "cannot load the plug-in " + path + ": " + module_->error();
  } else if (host.registeredScript() == nullptr) {
    error_ = "the plug-in registered no script when loaded";
  } else {
    runner_ = std::make_unique<sim::ScriptRunner>(host.registeredScript());
  }
}

}  // namespace simcmd
