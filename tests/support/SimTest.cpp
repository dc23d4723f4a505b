#include "tests/support/SimTest.h"

namespace simtest {

LoadedPlugin::LoadedPlugin()
    : module_(std::make_unique<sim::PluginModule>(sim::DefaultPluginPath())) {}

LoadedPlugin::~LoadedPlugin() {
  runner_.reset();
  module_.reset();
}

void LoadedPlugin::RunFrames(int count) {
  if (!runner_) {
    void (*script)() = sim::Host::Get().registeredScript();
    if (script == nullptr) {
      ADD_FAILURE() << "the plug-in registered no script";
      return;
    }
    runner_ = std::make_unique<sim::ScriptRunner>(script);
  }
  runner_->RunFrames(count);
}

int LoadedPlugin::framesRun() const { return runner_ ? runner_->framesRun() : 0; }

}  // namespace simtest
