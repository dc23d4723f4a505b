// The seller's "Buy Paper" sits in his target group: through the real plug-in
// module, it is on screen, fills and opens his page only while the player
// holds the lock-on control within range of him. The menu's own prompts are
// in no ped's group and show as they always do.
#include <ostream>
#include <string>

#include "sim/NameHash.h"
#include "tests/endtoend/SellerGame.h"

namespace {

constexpr int kFramesToFill = 31;  // 1000 ms at 33 ms a frame
constexpr int kHeldLong = 45;      // well past a full hold

struct LockOnCase {
  const char* name;
  float distance;
  bool lockOn;
  bool shown;  // the prompt is on screen, fills and opens the page
};

void PrintTo(const LockOnCase& c, std::ostream* out) { *out << c.name; }

class SellerLockOnTest : public simtest::SellerGameTest,
                         public ::testing::WithParamInterface<LockOnCase> {
 protected:
  // The seller is made with the player standing `distance` from his spot.
  void StandAt(float distance) {
    world().clock.Set(10, 0, 0);
    scene.PlacePlayer(distance);
    scene.RunFrames(3 + world().streaming.loadFrames);
    ASSERT_NE(scene.Seller(), nullptr);
  }
  const sim::PromptState& BuyPaper() { return *world().prompts.FindByText("Buy Paper"); }
  bool BuyPaperOnScreen() { return world().prompts.OnScreen(BuyPaper()); }
  // Holds E for `frames` frames; the frame of the first menu opening, or -1.
  int HoldE(int frames) {
    const int before = world().audio.TimesPlayed("MENU_ENTER");
    for (int i = 0; i < frames; ++i) {
      scene.HoldControl("INPUT_ENTER", 1);
      if (world().audio.TimesPlayed("MENU_ENTER") > before) return i;
    }
    return -1;
  }
  bool PageDrawn() {
    for (const sim::LoggedCall* draw : NamedInFrame("UIDEBUG::_BG_DISPLAY_TEXT", LastFrame())) {
      if (draw->Text(0).find("PERIODICO") != std::string::npos) return true;
    }
    return false;
  }
};

TEST_P(SellerLockOnTest, ThePromptShowsFillsAndOpensThePageOnlyWhileLockedOnInRange) {
  const LockOnCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StandAt(c.distance));
  if (c.lockOn) scene.Focus();
  scene.RunFrames(1);
  EXPECT_EQ(BuyPaperOnScreen(), c.shown);
  const int opened = HoldE(kHeldLong);
  if (c.shown) {
    EXPECT_EQ(opened, kFramesToFill - 1) << "the page opens in the frame the hold fills";
    EXPECT_EQ(world().audio.TimesHeard("GREET_GENERAL_STRANGER"), 1);
    EXPECT_TRUE(PageDrawn()) << "the page is drawn in the pass that opens it";
  } else {
    EXPECT_EQ(opened, -1) << "the page opened";
    EXPECT_EQ(BuyPaper().holdCompletions, 0);
    EXPECT_EQ(world().audio.TimesHeard("GREET_GENERAL_STRANGER"), 0);
    EXPECT_FALSE(PageDrawn());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SellerLockOnTest,
                         ::testing::Values(LockOnCase{"NearAndLockedOn", 2.0f, true, true},
                                           LockOnCase{"NearNotLockedOn", 2.0f, false, false},
                                           LockOnCase{"LockedOnBeyondRange", 20.0f, true, false},
                                           LockOnCase{"LockedOnFromAcrossTheWay", 80.0f, true,
                                                      false}),
                         [](const ::testing::TestParamInfo<LockOnCase>& param) {
                           return std::string(param.param.name);
                         });

class SellerHoldTest : public SellerLockOnTest {};

TEST_F(SellerHoldTest, LettingGoOfTheLockOnMidHoldStartsTheHoldAgain) {
  ASSERT_NO_FATAL_FAILURE(StandAt(2.0f));
  scene.Focus();
  EXPECT_EQ(HoldE(kFramesToFill - 5), -1);
  scene.Unfocus();
  EXPECT_EQ(HoldE(1), -1) << "E held on, lock-on let go";
  EXPECT_FALSE(BuyPaperOnScreen());
  scene.Focus();
  EXPECT_EQ(HoldE(kHeldLong), kFramesToFill - 1) << "a new hold, from empty";
  EXPECT_TRUE(PageDrawn());
}

// The game tells of the completion once a frame while E stays down past the
// fill; the page opens once for that hold: one greeting, one opening sound,
// one camera. Released, the next hold starts from empty and opens it again.
TEST_F(SellerHoldTest, EHeldPastTheFillOpensThePageOnceThoughTheGameTellsItEveryFrame) {
  ASSERT_NO_FATAL_FAILURE(StandAt(2.0f));
  scene.Focus();
  ASSERT_EQ(HoldE(kFramesToFill), kFramesToFill - 1);
  scene.HoldControl("INPUT_ENTER", 10);
  EXPECT_EQ(BuyPaper().holdCompletions, 11) << "the game answered in every frame";
  EXPECT_EQ(world().audio.TimesHeard("GREET_GENERAL_STRANGER"), 1);
  EXPECT_EQ(world().audio.TimesPlayed("MENU_ENTER"), 1);
  EXPECT_EQ(world().cameras.camerasCreated(), 1);
  scene.RunFrames(1);
  EXPECT_EQ(BuyPaper().holdCompletions, 11) << "let go: no answer more";
  EXPECT_EQ(HoldE(kFramesToFill - 1), -1) << "the next hold starts from empty";
  EXPECT_EQ(HoldE(1), 0) << "and opens the page when it fills";
  EXPECT_EQ(world().audio.TimesHeard("GREET_GENERAL_STRANGER"), 2);
}

// One opening per hold, whatever the game answers while E stays down: the
// openings, greetings and cameras made, and only the last camera alive.
struct HoldCase {
  const char* name;
  std::string pattern;  // a frame a letter: E held ('H') or up ('.')
  int openings;
};

void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.name; }

class SellerOneOpeningPerHoldTest : public simtest::SellerGameTest,
                                    public ::testing::WithParamInterface<HoldCase> {};

TEST_P(SellerOneOpeningPerHoldTest, AHoldOpensThePageOnceAndANewFullHoldAgain) {
  world().clock.Set(10, 0, 0);
  scene.PlacePlayer(2.0f);
  scene.RunFrames(3 + world().streaming.loadFrames);
  ASSERT_NE(scene.Seller(), nullptr);
  scene.Focus();
  for (const char frame : GetParam().pattern) {
    if (frame == 'H') {
      scene.HoldControl("INPUT_ENTER", 1);
    } else {
      RunFrame();
    }
  }
  const int openings = GetParam().openings;
  EXPECT_EQ(world().audio.TimesPlayed("MENU_ENTER"), openings);
  EXPECT_EQ(world().audio.TimesHeard("GREET_GENERAL_STRANGER"), openings);
  EXPECT_EQ(world().cameras.camerasCreated(), openings);
  EXPECT_EQ(world().cameras.liveCount(), 1u) << "only the last opening's camera";
  EXPECT_TRUE(world().peds.player().frozen) << "the page is open";
}

const std::string kFill(kFramesToFill, 'H');

INSTANTIATE_TEST_SUITE_P(
    Holds, SellerOneOpeningPerHoldTest,
    ::testing::Values(HoldCase{"LetGoAtTheFill", kFill + "...", 1},
                      HoldCase{"HeldOn30FramesPastTheFill", kFill + std::string(30, 'H') + "...",
                               1},
                      HoldCase{"LetGoAndHeldAgainWhileOpen", kFill + "..." + kFill + "...", 2},
                      HoldCase{"LetGoAndHeldShortOfASecondFill",
                               kFill + "..." + std::string(kFramesToFill - 1, 'H') + "...", 1}),
    [](const ::testing::TestParamInfo<HoldCase>& param) { return std::string(param.param.name); });

// "Select" and "Back" are the menu's own prompts, in no ped's group: on
// screen with the lock-on let go, and Back still closes the menu.
TEST_F(SellerHoldTest, TheMenusOwnPromptsShowWithoutTheLockOn) {
  ASSERT_NO_FATAL_FAILURE(StandAt(2.0f));
  ASSERT_GT(HoldBuyPaper(), 0);  // locks on, holds and lets go of both
  scene.RunFrames(1);
  EXPECT_FALSE(BuyPaperOnScreen());
  for (const char* label : {"Select", "Back"}) {
    const sim::PromptState* prompt = world().prompts.FindByText(label);
    ASSERT_NE(prompt, nullptr) << label;
    EXPECT_TRUE(world().prompts.OnScreen(*prompt)) << label;
  }
  Back();
  EXPECT_EQ(world().audio.TimesHeard("GENERIC_THANKS"), 1) << "the Back prompt fired";
  scene.RunFrames(1);
  EXPECT_FALSE(world().peds.player().frozen) << "the menu closed";
}

}  // namespace
