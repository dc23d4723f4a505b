#pragma once
// Fixtures for tests against the simulated game.
#include <gtest/gtest.h>

#include "sim/FrameRunner.h"
#include "sim/Host.h"
#include "sim/LoadedPlugin.h"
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

}  // namespace simtest
