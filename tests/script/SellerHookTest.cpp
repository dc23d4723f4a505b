// What the start-up hooks into each run's menu for the seller: every Back
// returns the view from his camera, right after the Back and before the moves
// of the same frame.
#include <string>
#include <vector>

#include "menu/GlobalMenu.h"
#include "menu/Menu.h"
#include "script/ScriptMain.h"
#include "tests/support/MenuInternals.h"
#include "tests/support/SimTest.h"

namespace {

using simtest::CallsAre;
using simtest::ExpectedCall;
using simtest::Only;

// Runs ScriptMain frame by frame and checks the native calls logged in the single frame where the
// player presses menu controls. Each test runs a frame before OpenOn touches g_Menu; OpenOn then
// spends a frame with the menu open, and FrameWith plays the next one and returns its calls. A
// filter cuts those down to the kinds under test before they are compared with the expected list.
ExpectedCall Sound(const char* name, const char* soundSet) {
  return {"AUDIO::PLAY_SOUND_FRONTEND", {name, soundSet, true, 0}};
}
const ExpectedCall kViewBackToTheGame{"CAM::RENDER_SCRIPT_CAMS",
                                      {false, false, 3000, true, false, 0}};
const ExpectedCall kNoScriptCamerasLeft{"CAM::DESTROY_ALL_CAMS", {true}};

class SellerHookTest : public simtest::SimTest {
 protected:
  // Opens the run's menu on `page` and lets a frame show its prompts.
  void OpenOn(sim::ScriptRunner& run, std::int32_t page) {
    g_Menu->SetOpen(true);
    // Page 0 is the menu as it opens, where Back closes it; page 1 is entered as a submenu, so
    // Back there leaves the menu open.
    if (page != 0) MenuInternals(*g_Menu).EnterSubmenu(page);
    run.RunFrame();
  }
  // One frame in which the player presses each of `controls`; its calls.
  std::vector<const sim::LoggedCall*> FrameWith(sim::ScriptRunner& run,
                                                std::initializer_list<const char*> controls) {
    for (const char* control : controls) world().controls.Tap(control);
    // Read before RunFrame, which also ends the frame and moves the host's count on: read
    // afterwards, the number would name the frame after the one played.
    const int frame = host.frame();
    run.RunFrame();
    return log().InFrame(frame);
  }
  // Keeps the kinds together in one list, so that an expectation can pin the order between sounds,
  // minimap and camera and not just the presence of each.
  static std::vector<const sim::LoggedCall*> SoundsMinimapAndView(
      const std::vector<const sim::LoggedCall*>& calls) {
    return Only(calls, {"AUDIO::PLAY_SOUND_FRONTEND", "MAP::DISPLAY_RADAR",
                        "CAM::RENDER_SCRIPT_CAMS", "CAM::DESTROY_ALL_CAMS"});
  }
};

TEST_F(SellerHookTest, BackThatClosesTheMenuReturnsTheViewBeforeTheMovesOfTheFrame) {
  world().story.Complete("MAR1");  // a row for up to move over
  sim::ScriptRunner run(ScriptMain);
  run.RunFrame();
  OpenOn(run, 0);
  // Both controls are pressed in the same frame. NAV_UP is expected last, after the camera calls,
  // so the move is still handled in the frame in which Back shut the menu.
  const auto calls = FrameWith(run, {"INPUT_GAME_MENU_CANCEL", "INPUT_GAME_MENU_UP"});
  EXPECT_FALSE(g_Menu->IsOpen());
  EXPECT_TRUE(CallsAre(SoundsMinimapAndView(calls), {Sound("BACK", "HUD_SHOP_SOUNDSET"),
                                                     Sound("MENU_CLOSE", "HUD_PLAYER_MENU"),
                                                     {"MAP::DISPLAY_RADAR", {true}},
                                                     kViewBackToTheGame,
                                                     kNoScriptCamerasLeft,
                                                     Sound("NAV_UP", "Ledger_Sounds")}));
}

TEST_F(SellerHookTest, BackOnAnInnerPageReturnsTheViewToo) {
  sim::ScriptRunner run(ScriptMain);
  run.RunFrame();
  OpenOn(run, 1);
  const auto calls = FrameWith(run, {"INPUT_GAME_MENU_CANCEL"});
  EXPECT_TRUE(g_Menu->IsOpen());
  // The menu stays open, so no MENU_CLOSE sound is expected and the minimap is kept off. That
  // radar call comes after the camera calls here, whereas the one that turns the minimap on at
  // closing comes before them.
  EXPECT_TRUE(CallsAre(SoundsMinimapAndView(calls), {Sound("BACK", "HUD_SHOP_SOUNDSET"),
                                                     kViewBackToTheGame,
                                                     kNoScriptCamerasLeft,
                                                     {"MAP::DISPLAY_RADAR", {false}}}));
}

TEST_F(SellerHookTest, TheMenuOfANewRunIsHookedAsWell) {
  {
    sim::ScriptRunner first(ScriptMain);
    first.RunFrame();
  }
  sim::ScriptRunner second(ScriptMain);
  second.RunFrame();
  OpenOn(second, 0);
  const auto calls = FrameWith(second, {"INPUT_GAME_MENU_CANCEL"});
  // The pair is expected exactly once: a second run left without the hook fails here, and so would
  // one that returned the view twice.
  EXPECT_TRUE(CallsAre(Only(calls, {"CAM::RENDER_SCRIPT_CAMS", "CAM::DESTROY_ALL_CAMS"}),
                       {kViewBackToTheGame, kNoScriptCamerasLeft}));
}

TEST_F(SellerHookTest, WithoutABackTheViewIsLeftToTheSellersCamera) {
  sim::ScriptRunner run(ScriptMain);
  run.RunFrame();
  OpenOn(run, 0);
  // Neither moving nor accepting may touch the script cameras, which is why the expected list is
  // empty while the menu is still open.
  const auto calls = FrameWith(run, {"INPUT_GAME_MENU_DOWN", "INPUT_GAME_MENU_ACCEPT"});
  EXPECT_TRUE(g_Menu->IsOpen());
  EXPECT_TRUE(CallsAre(Only(calls, {"CAM::RENDER_SCRIPT_CAMS", "CAM::DESTROY_ALL_CAMS"}), {}));
}

}  // namespace
