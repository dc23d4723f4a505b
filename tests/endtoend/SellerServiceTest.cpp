// The seller's trading hours and his being out of service.
#include "sim/NameHash.h"
#include "tests/endtoend/SellerGame.h"

namespace {

const std::uint32_t kOutsideHours = sim::NameHash("BLIP_MODIFIER_OUTSIDE_TOD");
const std::uint32_t kLocked = sim::NameHash("BLIP_MODIFIER_LOCKED");

class SellerServiceTest : public simtest::SellerGameTest {
 protected:
  const sim::PromptState& BuyPaper() { return *world().prompts.FindByText("Buy Paper"); }
  const sim::BlipState& SellerBlip() { return *world().map.FindByName("Newspaper Seller"); }
};

struct HourCase {
  int hour;
  bool trading;
};

TEST_F(SellerServiceTest, ThePromptIsEnabledAndTheBlipUnmarkedFromHourFiveToNineteen) {
  WalkUpToSeller();
  const HourCase cases[] = {{4, false}, {5, true},   {19, true}, {20, false},
                            {0, false}, {23, false}, {12, true}};
  for (const HourCase& c : cases) {
    scene.SetHour(c.hour);
    RunFrame();
    EXPECT_EQ(BuyPaper().enabled, c.trading) << "hour " << c.hour;
    EXPECT_TRUE(BuyPaper().visible)
        << "hour " << c.hour << ": the hours step never hides the prompt";
    EXPECT_EQ(SellerBlip().HasModifier(kOutsideHours), !c.trading) << "hour " << c.hour;
  }
}

TEST_F(SellerServiceTest, OutsideHoursThePromptCannotBeCompleted) {
  scene.SetHour(21);
  WalkUpToSeller();
  EXPECT_FALSE(BuyPaper().enabled);
  EXPECT_TRUE(SellerBlip().HasModifier(kOutsideHours));
  EXPECT_EQ(HoldBuyPaper(), -1);
  EXPECT_EQ(world().audio.TimesHeard("GREET_GENERAL_STRANGER"), 0);
}

TEST_F(SellerServiceTest, TheSpawnUsesTheHourReadAtTheEndOfThePassBefore) {
  scene.SetHour(3);
  scene.PlacePlayer(50.0f);
  RunFrame();  // start-up reads 3; the spawn begins and waits for the model
  scene.SetHour(10);
  scene.RunFrames(world().streaming.loadFrames);
  // The spawn finishes on the start-up reading (disabled), the pass's own hours step reads 10.
  const int createFrame = FirstFrameOf("PED::CREATE_PED");
  ASSERT_GT(createFrame, 0);
  std::vector<bool> enabled;
  for (const sim::LoggedCall* call : NamedInFrame("HUD::_UI_PROMPT_SET_ENABLED", createFrame)) {
    if (call->Int(0) == BuyPaper().id) enabled.push_back(call->Bool(1));
  }
  EXPECT_EQ(enabled, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(BuyPaper().enabled);
}

struct OutOfServiceCase {
  const char* what;
  bool dead;
  bool fleeing;
};

TEST_F(SellerServiceTest, AnOutOfServiceSellerKeepsHisPromptHiddenUntilHeIsMadeAgain) {
  const OutOfServiceCase cases[] = {{"dead", true, false}, {"fleeing", false, true}};
  for (const OutOfServiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    WalkUpToSeller();
    scene.SetSellerDead(c.dead);
    scene.SetSellerFleeing(c.fleeing);
    RunFrame();
    EXPECT_FALSE(BuyPaper().visible);
    EXPECT_TRUE(SellerBlip().HasModifier(kLocked));

    // Back in service in trading hours: enabled again each pass, but still hidden.
    scene.SetSellerDead(false);
    scene.SetSellerFleeing(false);
    scene.RunFrames(3);
    EXPECT_TRUE(BuyPaper().enabled);
    EXPECT_FALSE(BuyPaper().visible);
    EXPECT_EQ(HoldBuyPaper(), -1) << "a hidden prompt cannot be held";

    // Walking out and back in makes him anew, with a shown prompt and an unlocked blip.
    scene.WalkTo(115.0f, 20.0f);
    RunFrame();
    scene.WalkTo(5.0f, 20.0f);
    scene.RunFrames(world().streaming.loadFrames + 1);
    EXPECT_TRUE(BuyPaper().visible);
    EXPECT_FALSE(SellerBlip().HasModifier(kLocked));
  }
}

}  // namespace
