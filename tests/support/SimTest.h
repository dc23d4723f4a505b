#pragma once
// Fixtures for tests against the simulated game.
#include <gtest/gtest.h>

#include <memory>

#include "sim/FrameRunner.h"
#include "sim/Host.h"
#include "sim/PluginModule.h"
#include "sim/World.h"
#include "tests/support/CallMatchers.h"

namespace simtest {

// A fresh simulated game for every test: new world, empty log, frame 0.
class SimTest : public ::testing::Test {
 protected:
  SimTest() : host(sim::Host::Reset()) {}
  sim::World& world() { return host.world(); }
  sim::CallLog& log() { return host.log(); }

  sim::Host& host;
};

// The plug-in loaded into the simulated game as the game's host loads it,
// with its script running one frame per RunFrames step. Unloaded at the end.
class LoadedPlugin {
 public:
  LoadedPlugin();
  ~LoadedPlugin();
  bool loaded() const { return module_ != nullptr && module_->loaded(); }
  void RunFrames(int count);
  int framesRun() const;

 private:
  std::unique_ptr<sim::PluginModule> module_;
  std::unique_ptr<sim::ScriptRunner> runner_;
};

}  // namespace simtest
