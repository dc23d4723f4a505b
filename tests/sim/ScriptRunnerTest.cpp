// The script runs on its own context, one frame per scriptWait.
#include <thread>

#include "ScriptHook.h"
#include "tests/support/SimTest.h"

namespace {

// Steps a script through the runner and compares the passes it made with the frames counted by the
// runner and by the host, first with a bare loop and then with the loaded plug-in.
class ScriptRunnerTest : public simtest::SimTest {};

int g_passes = 0;
// Never returns, so scriptWait is the only point at which control goes back to the runner.
void CountingScript() {
  for (;;) {
    ++g_passes;
    scriptWait(0);
  }
}

TEST_F(ScriptRunnerTest, EachFrameRunsTheScriptUpToItsNextWait) {
  g_passes = 0;
  sim::ScriptRunner runner(CountingScript);
  runner.RunFrames(3);
  EXPECT_EQ(g_passes, 3);
  EXPECT_EQ(runner.framesRun(), 3);
  EXPECT_EQ(host.frame(), 3);
}

TEST_F(ScriptRunnerTest, ThePlugInsScriptYieldsOncePerFrame) {
  sim::LoadedPlugin plugin;
  ASSERT_TRUE(plugin.ready());
  plugin.RunFrames(5);
  EXPECT_EQ(plugin.framesRun(), 5);
  EXPECT_EQ(host.frame(), 5);
}

TEST_F(ScriptRunnerTest, StoppingARunAndLoadingAgainWorks) {
  for (int run = 0; run < 3; ++run) {
    sim::LoadedPlugin plugin;
    ASSERT_TRUE(plugin.ready());
    plugin.RunFrames(2);
  }
  // Three runs of two frames each: the host's count carries on across unloading and loading.
  EXPECT_EQ(host.frame(), 6);
}

TEST_F(ScriptRunnerTest, KeyboardMessagesMayArriveFromAnotherThreadWhileTheScriptRuns) {
  sim::LoadedPlugin plugin;
  ASSERT_TRUE(plugin.ready());
  std::thread keyboard([this] {
    for (int i = 0; i < 200; ++i) host.SendKeyboardMessage(16, i % 2 == 1);
  });
  plugin.RunFrames(20);
  // Must come before the thread object is destroyed, since destroying a joinable std::thread
  // terminates the program.
  keyboard.join();
  EXPECT_EQ(plugin.framesRun(), 20);
}

}  // namespace
