// The game session both programs stand on: it carries out the steps it is
// given, loads the plug-in only when the first frame is about to run (so the
// set-up steps before it are what the plug-in finds), refuses a step it
// cannot carry out with that step and the reason while the game plays on,
// writes each frame's calls out, and restarts in a fresh game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sim/Host.h"
#include "sim/PluginModule.h"
#include "sim/World.h"
#include "tools/scenario/GameSession.h"

namespace {

std::vector<simcmd::Step> Steps(const std::string& text) {
  const simcmd::ParsedScript parsed = simcmd::ParseScenario(text, "session.scenario");
  EXPECT_FALSE(parsed.error.has_value()) << parsed.error->Text();
  return parsed.script.steps;
}

bool Says(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(GameSession, AStepThatCannotBeDoneIsRefusedWithThatStepAndWhyAndTheGamePlaysOn) {
  simcmd::GameSession game({.pluginPath = sim::DefaultPluginPath()}, {});
  // Far from the spot: no seller is made, and no prompt.
  for (const simcmd::Step& step : Steps("place 200\nwait 1\n")) ASSERT_TRUE(game.Do(step));
  struct Refused {
    const char* step;
    const char* why;
    bool runsFrames;  // whether it played its frames before it gave up
  };
  for (const Refused& c : {Refused{"seller dies", "no seller at the spot", false},
                           Refused{"walk 1000000 0.001", "more than 100000", false},
                           Refused{"hold-prompt \"Buy Paper\" 3", "no prompt labelled", true}}) {
    SCOPED_TRACE(c.step);
    const int from = game.frame();
    const simcmd::Step step = Steps(c.step).front();
    EXPECT_FALSE(game.Do(step));
    ASSERT_TRUE(game.failure().has_value());
    EXPECT_EQ(game.failure()->step, step);
    EXPECT_TRUE(Says(game.failure()->why, c.why)) << game.failure()->why;
    EXPECT_EQ(game.frame(), c.runsFrames ? from + 3 : from);
  }
  const int from = game.frame();
  EXPECT_TRUE(game.Do(Steps("wait 2").front()));
  EXPECT_FALSE(game.failure().has_value()) << "a step done clears the refusal before it";
  EXPECT_EQ(game.frame(), from + 2);
  EXPECT_FLOAT_EQ(game.playerDistance(), 200.0f);
}

TEST(GameSession, ThePlugInIsLoadedWhenTheFirstFrameIsAboutToRunAndARestartIsAFreshGame) {
  int starts = 0;
  std::vector<int> frames;
  simcmd::GameSession game(
      {.pluginPath = sim::DefaultPluginPath()},
      {.started =
           [&](const sim::World& world) {
             ++starts;
             // The set-up steps before the first frame are what the plug-in finds.
             EXPECT_EQ(world.machine.screenWidth, 1280);
           },
       .frameRun = [&](int frame,
                       const std::vector<const sim::LoggedCall*>&) { frames.push_back(frame); }});
  for (const simcmd::Step& step : Steps("screen 1280 720\nplace 50\n")) ASSERT_TRUE(game.Do(step));
  EXPECT_FALSE(game.running());
  EXPECT_EQ(starts, 0);
  ASSERT_TRUE(game.Do(Steps("wait 2").front()));
  EXPECT_TRUE(game.running());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(frames, (std::vector<int>{0, 1}));

  game.Restart();
  EXPECT_FALSE(game.running());
  EXPECT_EQ(game.frame(), 0);
  EXPECT_EQ(game.framesRun(), 0);
  EXPECT_EQ(game.world().machine.screenWidth, sim::Machine().screenWidth);
  for (const simcmd::Step& step : Steps("screen 1280 720\nwait 1\n")) ASSERT_TRUE(game.Do(step));
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 0}));
}

TEST(GameSession, EachFramesCallsAreHandedOverThenWrittenOutAndTheLogKeepsOnlyTheLastFrame) {
  std::ostringstream written;
  std::vector<std::size_t> handed;
  simcmd::GameSession game(
      {.pluginPath = sim::DefaultPluginPath(), .calls = &written},
      {.frameRun = [&](int frame, const std::vector<const sim::LoggedCall*>& calls) {
        for (const sim::LoggedCall* call : calls) EXPECT_EQ(call->frame, frame);
        handed.push_back(calls.size());
      }});
  for (const simcmd::Step& step : Steps("place 20\nwait 3\n")) ASSERT_TRUE(game.Do(step));
  ASSERT_EQ(handed.size(), 3u);
  for (std::size_t count : handed) EXPECT_GT(count, 0u);
  // The log holds the last frame's calls, for a picture of it; the rest are written.
  for (const sim::LoggedCall& call : sim::Host::Get().log().All()) EXPECT_EQ(call.frame, 2);
  EXPECT_TRUE(Says(written.str(), "frame 0  ")) << written.str().substr(0, 200);
  EXPECT_TRUE(Says(written.str(), "frame 1  "));
  EXPECT_FALSE(Says(written.str(), "frame 2  "));
  game.WriteOutCalls();
  EXPECT_TRUE(Says(written.str(), "frame 2  "));
  EXPECT_TRUE(sim::Host::Get().log().All().empty());
}

TEST(GameSession, APlugInThatCannotBeLoadedIsRefusedWithoutAFrame) {
  simcmd::GameSession game({.pluginPath = "/nonexistent/NewspaperSeller.so"}, {});
  EXPECT_FALSE(game.Do(Steps("wait 1").front()));
  ASSERT_TRUE(game.failure().has_value());
  EXPECT_FALSE(game.failure()->step.has_value());
  EXPECT_TRUE(Says(game.failure()->why, "cannot load the plug-in /nonexistent/NewspaperSeller.so"))
      << game.failure()->why;
  EXPECT_EQ(game.framesRun(), 0);
}

}  // namespace
