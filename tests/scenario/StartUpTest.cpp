// ScriptMain's start-up and frame pass, run from the plug-in linked into the
// test so the menu and the screen metrics can be looked at directly.
#include "features/newspaper/Seller.h"
#include "host/GlobalMenu.h"
#include "host/ScriptMain.h"
#include "menu/Menu.h"
#include "render/ScreenMetrics.h"
#include "tests/support/SimTest.h"

namespace {

// Runs ScriptMain frame by frame against the simulated world and then reads the globals it leaves
// behind, g_Menu, g_WindowWidth and g_SellerPed. A test sets up the window, clock or controls
// first, because a frame sees only what was set before it ran.
class StartUpTest : public simtest::SimTest {
 protected:
  sim::ScriptRunner runner{ScriptMain};
};

TEST_F(StartUpTest, TheGameWindowsWidthReplacesTheScreenWidth) {
  g_WindowWidth = 1920;
  world().machine.hasGameWindow = true;
  // The rectangle's edges are left, top, right and bottom, so the width is 1380 - 100 = 1280, not
  // the right edge itself.
  world().machine.gameWindow = {100, 20, 1380, 740};
  runner.RunFrame();
  EXPECT_EQ(g_WindowWidth, 1280);
}

TEST_F(StartUpTest, WithoutTheGameWindowTheWidthStaysAsItWas) {
  g_WindowWidth = 1600;
  world().machine.hasGameWindow = false;
  runner.RunFrame();
  EXPECT_EQ(g_WindowWidth, 1600);
}

TEST_F(StartUpTest, EachRunBuildsANewMenuOnThePeriodicoPage) {
  runner.RunFrame();
  const Menu* first = g_Menu.get();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(g_Menu->currentSubmenu, nullptr);
  EXPECT_EQ(g_Menu->currentSubmenu->id, 0);
  EXPECT_EQ(g_Menu->currentSubmenu->title, "PERIODICO");
  EXPECT_EQ(g_Menu->submenus.size(), 4u);
  EXPECT_FALSE(g_Menu->isOpen);

  // The fixture's runner is still alive here, and both scripts share the one g_Menu.
  sim::ScriptRunner second(ScriptMain);
  second.RunFrame();
  ASSERT_NE(g_Menu, nullptr);
  EXPECT_NE(g_Menu->selectPrompt, 0);
  EXPECT_EQ(g_Menu->currentSubmenu->id, 0);
  EXPECT_EQ(world().prompts.FindByText("Back")->id, g_Menu->backPrompt) << "the newest menu is the one kept";
}

TEST_F(StartUpTest, WhileTheTimePageIsShownItsPickersFollowTheClock) {
  runner.RunFrame();
  g_Menu->EnterSubmenu(2);
  ASSERT_EQ(g_Menu->currentSubmenu->id, 2);
  ASSERT_TRUE(world().clock.Set(23, 4, 5));
  runner.RunFrame();
  // The cast is unchecked and relies on the first row of page 2 being a VectorOption.
  auto& hour = static_cast<VectorOption&>(*g_Menu->currentSubmenu->rows[0]);
  EXPECT_EQ(hour.currentValue, "23");
  // A picker moved away from the clock shows the clock again after the next pass.
  hour.valueIndex = 3;
  // Index and text are both moved off the clock, so the pass has to restore both. Hours count from
  // 0, which makes index 14 read "14".
  hour.currentValue = "3";
  ASSERT_TRUE(world().clock.Set(14, 4, 5));
  runner.RunFrame();
  EXPECT_EQ(hour.valueIndex, 14);
  EXPECT_EQ(hour.currentValue, "14");
}

TEST_F(StartUpTest, AwayFromTheTimePageThePickersAreLeftAlone) {
  runner.RunFrame();
  // The row is reached through the page list without entering page 2, so the current page stays
  // the main one. Hour 18 differs from index 0, so a picker that followed the clock would show up.
  auto& hour = static_cast<VectorOption&>(*g_Menu->submenus.at(2).rows[0]);
  ASSERT_TRUE(world().clock.Set(18, 0, 0));
  runner.RunFrame();
  EXPECT_EQ(hour.valueIndex, 0);
}

TEST_F(StartUpTest, BackingOutOfAnInnerPageAlsoBringsTheThanksLine) {
  runner.RunFrame();
  // The menu has to be open on an inner page, with one frame run, before Back is tapped.
  g_Menu->SetOpen(true);
  g_Menu->EnterSubmenu(1);
  runner.RunFrame();  // the open menu shows its prompts
  world().controls.Tap("INPUT_GAME_MENU_CANCEL");
  runner.RunFrame();
  EXPECT_TRUE(g_Menu->isOpen) << "Back on an inner page goes to the page before";
  EXPECT_EQ(g_Menu->currentSubmenu->id, 0);
  int thanks = 0;
  // The log spans every frame of the test, so a second thanks in any of them would fail the count.
  // Other speech lines may occur, but each must come from the seller's ped with the same voice.
  for (const sim::LoggedCall* speech : log().Named("AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE")) {
    thanks += speech->args[1].recordTexts[0] == "GENERIC_THANKS" ? 1 : 0;
    EXPECT_EQ(speech->Int(0), g_SellerPed);
    EXPECT_EQ(speech->args[1].recordTexts[1], "0627_A_M_M_POOR_HISPANIC_06");
  }
  EXPECT_EQ(thanks, 1);
}

}  // namespace
