// What each frame pass does around the menu: the player held still, the
// minimap, the thanks line.
#include <algorithm>
#include <iterator>
#include <vector>

#include "tests/endtoend/SellerGame.h"

namespace {

using simtest::CallsAre;
using simtest::Only;

// The tests read a frame from two sides: the log, for which natives were called and in what order,
// and the simulated world, for the state they left behind.
class FramePassTest : public simtest::SellerGameTest {
 protected:
  // The frozen state each pass gave the player, one entry per frame.
  std::vector<bool> FreezesInFrame(int frame) {
    std::vector<bool> freezes;
    for (const sim::LoggedCall* call : NamedInFrame("ENTITY::FREEZE_ENTITY_POSITION", frame)) {
      EXPECT_EQ(call->Int(0), Player());
      freezes.push_back(call->Bool(1));
    }
    return freezes;
  }
};

TEST_F(FramePassTest, ThePlayerIsHeldStillExactlyWhileTheMenuIsOpen) {
  scene.PlacePlayer(300.0f);
  scene.RunFrames(3);
  for (int frame = 0; frame < 3; ++frame) {
    // Comparing with a vector of one entry checks the number of calls as well as the value: a
    // frame with no freeze call, or with two, fails too.
    EXPECT_EQ(FreezesInFrame(frame), std::vector<bool>{false})
        << "frame " << frame << ", no seller yet";
  }
  scene.PlacePlayer(5.0f);
  // Leaves time for the seller's model to load and for him to be made: 4 frames with the default
  // loadFrames of 2.
  scene.RunFrames(world().streaming.loadFrames + 2);
  ASSERT_GT(HoldBuyPaper(), 0);
  const int openFrame = LastFrame();
  EXPECT_EQ(FreezesInFrame(openFrame), std::vector<bool>{false})
      << "the hold is read after the player step";
  // The player step sees the open menu one frame late, so the opening frame still sends false and
  // the two after it send true.
  scene.RunFrames(2);
  EXPECT_EQ(FreezesInFrame(openFrame + 1), std::vector<bool>{true});
  EXPECT_EQ(FreezesInFrame(openFrame + 2), std::vector<bool>{true});
  EXPECT_TRUE(world().peds.player().frozen);

  Back();
  // The release is looked for one frame after Back, just as the freeze came one frame after the
  // opening.
  RunFrame();
  EXPECT_EQ(FreezesInFrame(LastFrame()), std::vector<bool>{false});
  EXPECT_FALSE(world().peds.player().frozen);
}

TEST_F(FramePassTest, ThePlayerCannotWalkWhileTheMenuIsOpen) {
  WalkUpToSeller();
  ASSERT_GT(HoldBuyPaper(), 0);
  // Without this frame the player would not be frozen yet and could still walk.
  RunFrame();
  const float before = scene.PlayerDistance();
  EXPECT_FALSE(scene.Walk(-3.0f));
  EXPECT_EQ(scene.PlayerDistance(), before);
  Back();
  RunFrame();
  EXPECT_TRUE(scene.Walk(-3.0f));
  // A negative step leads away from the seller, so walking -3 adds 3 to the distance.
  EXPECT_EQ(scene.PlayerDistance(), before + 3.0f);
}

TEST_F(FramePassTest, TheMinimapIsHiddenWhileTheMenuIsOpenAndShownWhenItCloses) {
  WalkUpToSeller();
  EXPECT_TRUE(world().map.minimapShown);
  ASSERT_GT(HoldBuyPaper(), 0);
  // Unlike the freeze, the minimap changes within the opening frame itself, and below within Back,
  // so no extra frame is run before either check.
  EXPECT_FALSE(world().map.minimapShown);
  scene.RunFrames(3);
  EXPECT_FALSE(world().map.minimapShown);
  Back();
  EXPECT_TRUE(world().map.minimapShown);
  scene.RunFrames(3);
  EXPECT_TRUE(world().map.minimapShown);
}

TEST_F(FramePassTest, TheThanksLineFollowsTheBackPromptOnly) {
  WalkUpToSeller();
  // Back while the menu is closed: its prompt is hidden, nothing is said.
  Back();
  EXPECT_EQ(world().audio.TimesHeard("GENERIC_THANKS"), 0);
  ASSERT_GT(HoldBuyPaper(), 0);
  RunFrame();
  Back();
  const int backFrame = LastFrame();
  EXPECT_EQ(world().audio.TimesHeard("GENERIC_THANKS"), 1);
  // Keeps only the standard-mode queries of the frame. The last of them must carry the Back
  // prompt's id, as the thanks line asks after the menu has asked.
  const auto thanks =
      Only(log().InFrame(backFrame), {"HUD::_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED"});
  ASSERT_FALSE(thanks.empty());
  const int backPrompt = world().prompts.FindByText("Back")->id;
  EXPECT_TRUE(simtest::IsCall(thanks.back(),
                              {"HUD::_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED", {backPrompt, 0}}));
  RunFrame();
  EXPECT_EQ(world().audio.TimesHeard("GENERIC_THANKS"), 1) << "once per Back";
}

// The thanks line asks after the Back prompt once the menu's update is done
// with its prompts for the frame, and before the trading hours' step.
TEST_F(FramePassTest, TheThanksLineComesBetweenTheMenusUpdateAndTheTradingHours) {
  WalkUpToSeller();
  ASSERT_GT(HoldBuyPaper(), 0);
  RunFrame();
  Back();
  const std::vector<const sim::LoggedCall*> calls = log().InFrame(LastFrame());
  const auto thanks = std::find_if(calls.begin(), calls.end(), [](const sim::LoggedCall* call) {
    // The spoken line travels in a record passed as argument 1, so its texts are checked for being
    // empty before the first is read.
    return call->Is("AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE") &&
           !call->args[1].recordTexts.empty() && call->args[1].recordTexts[0] == "GENERIC_THANKS";
  });
  ASSERT_NE(thanks, calls.end()) << "no thanks in the frame of the Back";
  const int menuPrompts[] = {world().prompts.FindByText("Select")->id,
                             world().prompts.FindByText("Back")->id};
  const auto onAMenuPrompt = [&](const sim::LoggedCall* call) {
    // Searching backwards from position 0 can match only at the start of the name, which makes
    // this a prefix test. It comes before the id check because argument 0 is a prompt id only for
    // the prompt natives.
    return call->Name().rfind("HUD::_UI_PROMPT_", 0) == 0 &&
           std::find(std::begin(menuPrompts), std::end(menuPrompts), call->Int(0)) !=
               std::end(menuPrompts);
  };
  // The search starts at the thanks, so reaching the end means that no call on either menu prompt
  // followed it.
  EXPECT_EQ(std::find_if(thanks, calls.end(), onAMenuPrompt), calls.end())
      << "a call on the menu's prompts after the thanks";
  const auto hours = std::find_if(calls.begin(), calls.end(), [](const sim::LoggedCall* call) {
    return call->Is("CLOCK::GET_CLOCK_HOURS");
  });
  // Iterators into one vector compare by position, so greater means later in the frame. As hours
  // is the first clock read, none can have come before the thanks.
  EXPECT_GT(hours, thanks) << "the trading hours are read after the thanks";
}

}  // namespace
