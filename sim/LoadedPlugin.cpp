/*
 * Loads the module, then either records why it cannot run or starts its script on a new runner.
 */
#include "sim/LoadedPlugin.h"

#include "sim/Host.h"

namespace sim {

LoadedPlugin::LoadedPlugin(const std::string& path)
    : module_(std::make_unique<PluginModule>(path)) {
  if (!module_->loaded()) {
    error_ = "cannot load the plug-in " + path + ": " + module_->error();
  } else if (Host::Get().registeredScript() == nullptr) {
    error_ = "the plug-in registered no script when loaded";
  } else {
    RestartScript();
  }
}

void LoadedPlugin::RestartScript() {
  // The old context goes first, so two never exist together.
  runner_.reset();
  runner_ = std::make_unique<ScriptRunner>(Host::Get().registeredScript());
}

}  // namespace sim
