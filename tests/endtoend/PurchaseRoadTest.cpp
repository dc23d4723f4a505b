// The road of one purchase, from walking up to the seller to walking away.
#include <tuple>

#include "sim/NameHash.h"
#include "tests/endtoend/SellerGame.h"

namespace {

using simtest::_;
using simtest::CallsInclude;
using simtest::HashOf;
using simtest::Only;

class PurchaseRoadTest : public simtest::SellerGameTest {};

// An offset from the seller, in his own axes, as a failure prints it.
std::tuple<float, float, float> Offset(const sim::Position& offset) {
  return {offset.x, offset.y, offset.z};
}

bool ToastSays(const sim::World& world, const std::string& text) {
  for (const sim::Toast& toast : world.notifications.toasts()) {
    if (toast.text == text) return true;
  }
  return false;
}

TEST_F(PurchaseRoadTest, WalkUpBuyTheLedgerBackOutAndWalkAway) {
  world().story.Complete("MAR8");
  const std::int32_t cashBefore = world().money.cashCents;

  // Walking in from 100: nobody stands at the spot until the player is closer than 90.
  scene.PlacePlayer(100.0f);
  RunFrame();
  scene.WalkTo(90.0f, 5.0f);
  EXPECT_EQ(scene.PlayerDistance(), 90.0f);
  RunFrame();
  EXPECT_EQ(scene.Seller(), nullptr) << "90 exactly is not closer than 90";
  EXPECT_EQ(log().Count("STREAMING::REQUEST_MODEL"), 0u);

  scene.Walk(0.5f);
  scene.RunFrames(1 + world().streaming.loadFrames);
  sim::PedState* seller = scene.Seller();
  ASSERT_NE(seller, nullptr);
  const int spawnFrame = FirstFrameOf("PED::CREATE_PED");
  const sim::PromptState* buyPaper = world().prompts.FindByText("Buy Paper");
  ASSERT_NE(buyPaper, nullptr);
  EXPECT_TRUE(buyPaper->visible);
  EXPECT_TRUE(buyPaper->enabled);
  EXPECT_EQ(buyPaper->group, seller->promptGroup);
  EXPECT_EQ(world().audio.TimesHeard("HOWS_IT_GOING"), 0) << "still 89.5 away";

  // Close enough, he turns to the player and greets, once.
  scene.WalkTo(5.0f, 5.0f);
  scene.RunFrames(3);
  EXPECT_EQ(world().audio.TimesHeard("HOWS_IT_GOING"), 1);
  EXPECT_GT(FirstFrameOf("AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE"), spawnFrame);
  EXPECT_EQ(seller->lookAtTarget, Player());
  EXPECT_EQ(seller->lookAtMilliseconds, 5000);

  // Holding "Buy Paper" opens the menu in the pass that already draws it.
  ASSERT_GT(HoldBuyPaper(), 0);
  const int openFrame = LastFrame();
  EXPECT_EQ(world().audio.TimesHeard("GREET_GENERAL_STRANGER"), 1);
  EXPECT_TRUE(
      CallsInclude(log().InFrame(openFrame),
                   {{"HUD::_UI_PROMPT_HAS_HOLD_MODE_COMPLETED", {buyPaper->id}},
                    {"AUDIO::PLAY_SOUND_FRONTEND", {"MENU_ENTER", "HUD_PLAYER_MENU", true, 0}},
                    {"CAM::RENDER_SCRIPT_CAMS", {true, false, 3000, true, false, 0}},
                    {"UIDEBUG::_BG_DISPLAY_TEXT", {_, _, _}},
                    {"MAP::DISPLAY_RADAR", {false}}}));
  bool titleDrawn = false;
  for (const sim::LoggedCall* draw : NamedInFrame("UIDEBUG::_BG_DISPLAY_TEXT", openFrame)) {
    titleDrawn = titleDrawn || draw->Text(0).find("PERIODICO") != std::string::npos;
  }
  EXPECT_TRUE(titleDrawn);
  EXPECT_EQ(world().cameras.view(), sim::View::ScriptCamera);
  EXPECT_FALSE(world().map.minimapShown);

  // The one unlocked edition is row 0: buying it grants the document and shows the toast.
  Select();
  EXPECT_EQ(world().inventory.Count(sim::NameHash("DOCUMENT_NEWSPAPER_ED_13")), 1);
  EXPECT_TRUE(ToastSays(world(), "Blackwater Ledger No. 74"));
  EXPECT_EQ(world().money.cashCents, cashBefore - 25);
  Select();
  EXPECT_EQ(world().inventory.Count(sim::NameHash("DOCUMENT_NEWSPAPER_ED_13")), 2);
  EXPECT_EQ(world().money.cashCents, cashBefore - 50);

  // Back on the catalogue closes the menu, the view returns, and he thanks the player.
  Back();
  EXPECT_EQ(world().audio.TimesHeard("GENERIC_THANKS"), 1);
  EXPECT_EQ(world().audio.lines().back().speaker, seller->handle);
  EXPECT_EQ(world().audio.lines().back().voice, "0627_A_M_M_POOR_HISPANIC_06");
  EXPECT_EQ(world().cameras.view(), sim::View::Gameplay);
  EXPECT_EQ(world().cameras.liveCount(), 0u);
  EXPECT_TRUE(world().map.minimapShown);

  // Walking away: 110 exactly keeps him; beyond it he is removed.
  const int sellerHandle = seller->handle;
  RunFrame();
  scene.WalkTo(110.0f, 5.0f);
  RunFrame();
  EXPECT_NE(world().peds.Find(sellerHandle), nullptr) << "110 exactly is not beyond 110";
  scene.Walk(-0.5f);
  RunFrame();
  EXPECT_EQ(world().peds.Find(sellerHandle), nullptr);
  EXPECT_TRUE(world().prompts.Find(buyPaper->id)->deleted);
  EXPECT_EQ(world().audio.TimesHeard("HOWS_IT_GOING"), 1);
}

TEST_F(PurchaseRoadTest, RepeatedPurchasesLeaveNoScriptCameraBehind) {
  world().story.Complete("MAR1");
  WalkUpToSeller();
  for (int purchase = 0; purchase < 3; ++purchase) {
    ASSERT_GT(HoldBuyPaper(), 0) << "purchase " << purchase;
    EXPECT_EQ(world().cameras.liveCount(), 1u);
    const sim::CameraState* camera = world().cameras.Newest();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->type, sim::NameHash("DEFAULT_SCRIPTED_CAMERA"));
    EXPECT_EQ(camera->attachedTo, scene.Seller()->handle);
    EXPECT_EQ(Offset(camera->attachOffset), Offset({0.101f, 1.358f, 0.5381f}));
    EXPECT_EQ(camera->pointedAt, scene.Seller()->handle);
    EXPECT_EQ(Offset(camera->pointOffset), Offset({0.2912f, -1.6309f, 0.3644f}));
    EXPECT_EQ(camera->fieldOfView, 37.0f);
    Select();
    Back();
    EXPECT_EQ(world().cameras.liveCount(), 0u) << "after purchase " << purchase;
    EXPECT_EQ(world().cameras.view(), sim::View::Gameplay);
  }
  EXPECT_EQ(world().money.cashCents, 10000 - 3 * 25);
  EXPECT_EQ(world().audio.TimesHeard("GREET_GENERAL_STRANGER"), 3);
  EXPECT_EQ(world().audio.TimesHeard("GENERIC_THANKS"), 3);
}

TEST_F(PurchaseRoadTest, HoldingAgainWhileOpenReplacesTheCameraAndBackLeavesNone) {
  WalkUpToSeller();
  ASSERT_GT(HoldBuyPaper(), 0);
  RunFrame();  // E up for a frame: the next hold is a new one
  ASSERT_GT(HoldBuyPaper(), 0);
  EXPECT_EQ(world().audio.TimesHeard("GREET_GENERAL_STRANGER"), 2);
  EXPECT_EQ(world().cameras.camerasCreated(), 2);
  EXPECT_EQ(world().cameras.liveCount(), 1u) << "the camera of the first opening was destroyed";
  const int secondOpening = LastFrame();
  const int firstCamera = static_cast<int>(log().Named("CAM::CREATE_CAMERA").front()->result);
  EXPECT_TRUE(CallsInclude(log().InFrame(secondOpening),
                           {{"CAM::DOES_CAM_EXIST", {firstCamera}},
                            {"CAM::DESTROY_CAM", {firstCamera, false}},
                            {"CAM::CREATE_CAMERA", {HashOf("DEFAULT_SCRIPTED_CAMERA"), true}}}));
  Back();
  EXPECT_EQ(world().cameras.liveCount(), 0u);
  EXPECT_EQ(world().cameras.view(), sim::View::Gameplay);
}

}  // namespace
