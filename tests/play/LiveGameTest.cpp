// The live game carries out the steps it is given as newspaper-sim does; a
// step it cannot carry out is refused with its words and the reason, for the
// play window to show, and the game plays on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/PluginModule.h"
#include "tools/newspaper-play/LiveGame.h"

namespace {

std::vector<simcmd::Step> Steps(const std::string& text) {
  const simcmd::ParsedScript parsed = simcmd::ParseScenario(text, "live.scenario");
  EXPECT_FALSE(parsed.error.has_value()) << parsed.error->Text();
  return parsed.script.steps;
}

bool Says(const std::string& error, const std::string& part) {
  return error.find(part) != std::string::npos;
}

TEST(LiveGameSteps, AStepThatCannotBeDoneSaysWhichAndWhyAndTheGamePlaysOn) {
  play::LiveGame game(sim::DefaultPluginPath(), "");
  // Far from the spot: no seller is made, and no prompt.
  ASSERT_TRUE(game.Start(Steps("place 200\nwait 1\n"))) << game.error();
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
    EXPECT_FALSE(game.Do(Steps(c.step).front()));
    EXPECT_TRUE(Says(game.error(), c.step)) << game.error();
    EXPECT_TRUE(Says(game.error(), c.why)) << game.error();
    EXPECT_EQ(game.frame(), c.runsFrames ? from + 3 : from);
  }
  const int from = game.frame();
  EXPECT_TRUE(game.Do(Steps("wait 2").front())) << game.error();
  EXPECT_EQ(game.frame(), from + 2);
  EXPECT_FLOAT_EQ(game.playerDistance(), 200.0f);
}

TEST(LiveGameSteps, AStartWhoseStepCannotBeDoneIsRefusedWithThatStep) {
  play::LiveGame game(sim::DefaultPluginPath(), "");
  EXPECT_FALSE(game.Start(Steps("place 200\nwait 1\nseller flees\nwait 1\n")));
  EXPECT_TRUE(Says(game.error(), "seller flees")) << game.error();
  EXPECT_TRUE(Says(game.error(), "no seller at the spot")) << game.error();
  EXPECT_TRUE(game.Start(Steps("place 200\nwait 1\n"))) << game.error();
  EXPECT_TRUE(game.error().empty()) << game.error();
}

}  // namespace
