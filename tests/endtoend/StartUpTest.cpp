// ScriptMain's start-up and frame pass, run from the plug-in linked into the
// test so the menu and the screen metrics can be looked at directly.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "features/examples/ExamplesSubmenu.h"
#include "features/examples/TimeActions.h"
#include "features/newspaper/Seller.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"
#include "render/ScreenMetrics.h"
#include "script/ScriptMain.h"
#include "tests/support/DrawnText.h"
#include "tests/support/MenuInternals.h"
#include "tests/support/SimTest.h"

namespace {

// "Pause Time" as the plug-in came into the process, read before any test or
// fixture could set it.
const bool g_TimePausedAsLoaded = g_TimePaused;

class StartUpTest : public simtest::SimTest {
 protected:
  sim::ScriptRunner runner{ScriptMain};
};

TEST_F(StartUpTest, TheGameWindowsWidthReplacesTheScreenWidth) {
  g_WindowWidth = 1920;
  world().machine.hasGameWindow = true;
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
  ASSERT_NE(g_Menu->CurrentPage(), nullptr);
  EXPECT_EQ(g_Menu->CurrentPage()->id, 0);
  EXPECT_EQ(g_Menu->CurrentPage()->title, "PERIODICO");
  EXPECT_EQ(MenuInternals(*g_Menu).submenus.size(), 4u);
  EXPECT_FALSE(g_Menu->IsOpen());

  sim::ScriptRunner second(ScriptMain);
  second.RunFrame();
  ASSERT_NE(g_Menu, nullptr);
  EXPECT_NE(MenuInternals(*g_Menu).selectPrompt, 0);
  EXPECT_EQ(g_Menu->CurrentPage()->id, 0);
  EXPECT_EQ(world().prompts.FindByText("Back")->id, MenuInternals(*g_Menu).backPrompt)
      << "the newest menu is the one kept";
}

TEST_F(StartUpTest, WhileTheTimePageIsShownItsPickersFollowTheClock) {
  runner.RunFrame();
  MenuInternals(*g_Menu).EnterSubmenu(2);
  ASSERT_EQ(g_Menu->CurrentPage()->id, 2);
  ASSERT_TRUE(world().clock.Set(23, 4, 5));
  runner.RunFrame();
  auto& hour = static_cast<VectorOption&>(*g_Menu->CurrentPage()->rows[0]);
  EXPECT_EQ(hour.currentValue, "23");
  // A picker moved away from the clock shows the clock again after the next pass.
  hour.valueIndex = 3;
  hour.currentValue = "3";
  ASSERT_TRUE(world().clock.Set(14, 4, 5));
  runner.RunFrame();
  EXPECT_EQ(hour.valueIndex, 14);
  EXPECT_EQ(hour.currentValue, "14");
}

// The values drawn for the time page's Hour, Minute and Second rows in `frame`:
// the text drawn right after each row's label.
std::vector<std::string> TimeValuesDrawn(const sim::CallLog& log, int frame) {
  const std::vector<simtest::DrawnText> texts = simtest::TextsDrawn(log.InFrame(frame));
  std::vector<std::string> values;
  for (const char* label : {"Hour", "Minute", "Second"}) {
    const auto row =
        std::find_if(texts.begin(), texts.end(),
                     [label](const simtest::DrawnText& text) { return text.text == label; });
    values.push_back(row != texts.end() && std::next(row) != texts.end() ? std::next(row)->text
                                                                         : "");
  }
  return values;
}

// The clock's hour, minute and second as the sync read them in `frame`, and
// where in the frame's calls it read them.
struct ClockReads {
  std::vector<std::string> values;
  std::vector<std::string> natives;  // every clock read of the frame, in order
  std::size_t firstRead = 0;         // position among the frame's calls
  std::size_t lastDraw = 0;
};
ClockReads ClockReadsIn(const sim::CallLog& log, int frame) {
  ClockReads reads;
  const std::vector<const sim::LoggedCall*> calls = log.InFrame(frame);
  bool readYet = false;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const sim::LoggedCall& call = *calls[i];
    if (call.Is("GRAPHICS::DRAW_SPRITE") || call.Is("UIDEBUG::_BG_DISPLAY_TEXT"))
      reads.lastDraw = i;
    if (!call.Is("CLOCK::GET_CLOCK_HOURS") && !call.Is("CLOCK::GET_CLOCK_MINUTES") &&
        !call.Is("CLOCK::GET_CLOCK_SECONDS")) {
      continue;
    }
    if (!readYet) reads.firstRead = i;
    readYet = true;
    reads.natives.push_back(call.Name());
    if (reads.values.size() < 3)
      reads.values.push_back(std::to_string(static_cast<std::int32_t>(call.result)));
  }
  return reads;
}

TEST_F(StartUpTest, TheTimePageIsSyncedAfterTheMenuDrawsAndBeforeTheTradingHours) {
  runner.RunFrame();
  g_Menu->SetOpen(true);
  MenuInternals(*g_Menu).EnterSubmenu(kTimePageId);
  MenuInternals(*g_Menu).selectedIndex = 3;  // "Pause Time": the pickers show their bare values
  ASSERT_TRUE(world().clock.Set(10, 20, 30));
  runner.RunFrame();
  const int first = host.frame() - 1;
  ASSERT_TRUE(world().clock.Set(21, 41, 51));
  runner.RunFrame();
  const int second = host.frame() - 1;

  for (int frame : {first, second}) {
    const ClockReads reads = ClockReadsIn(log(), frame);
    EXPECT_EQ(reads.natives,
              (std::vector<std::string>{"CLOCK::GET_CLOCK_HOURS", "CLOCK::GET_CLOCK_MINUTES",
                                        "CLOCK::GET_CLOCK_SECONDS", "CLOCK::GET_CLOCK_HOURS"}))
        << "frame " << frame << ": the sync's three reads, then the trading hours' own";
    EXPECT_GT(reads.firstRead, reads.lastDraw)
        << "frame " << frame << ": the menu is drawn before the sync";
  }
  EXPECT_EQ(ClockReadsIn(log(), first).values, (std::vector<std::string>{"10", "20", "30"}));
  EXPECT_EQ(ClockReadsIn(log(), second).values, (std::vector<std::string>{"21", "41", "51"}));
  EXPECT_EQ(TimeValuesDrawn(log(), second), (std::vector<std::string>{"10", "20", "30"}))
      << "a frame draws what the pass before synced";
  ASSERT_TRUE(g_Menu->CurrentPage()->rows[0]->isVector);
  EXPECT_EQ(static_cast<VectorOption&>(*g_Menu->CurrentPage()->rows[0]).currentValue, "21");

  const int third = host.frame();
  runner.RunFrame();
  EXPECT_EQ(TimeValuesDrawn(log(), third), (std::vector<std::string>{"21", "41", "51"}));
}

TEST(TimePausedAtLoad, PauseTimeIsOffWhenThePluginLoads) { EXPECT_FALSE(g_TimePausedAsLoaded); }

TEST_F(StartUpTest, AwayFromTheTimePageThePickersAreLeftAlone) {
  runner.RunFrame();
  auto& hour = static_cast<VectorOption&>(*MenuInternals(*g_Menu).submenus.at(2).rows[0]);
  ASSERT_TRUE(world().clock.Set(18, 0, 0));
  runner.RunFrame();
  EXPECT_EQ(hour.valueIndex, 0);
}

TEST_F(StartUpTest, BackingOutOfAnInnerPageAlsoBringsTheThanksLine) {
  runner.RunFrame();
  g_Menu->SetOpen(true);
  MenuInternals(*g_Menu).EnterSubmenu(1);
  runner.RunFrame();  // the open menu shows its prompts
  world().controls.Tap("INPUT_GAME_MENU_CANCEL");
  runner.RunFrame();
  EXPECT_TRUE(g_Menu->IsOpen()) << "Back on an inner page goes to the page before";
  EXPECT_EQ(g_Menu->CurrentPage()->id, 0);
  int thanks = 0;
  for (const sim::LoggedCall* speech : log().Named("AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE")) {
    thanks += speech->args[1].recordTexts[0] == "GENERIC_THANKS" ? 1 : 0;
    EXPECT_EQ(speech->Int(0), g_SellerPed);
    EXPECT_EQ(speech->args[1].recordTexts[1], "0627_A_M_M_POOR_HISPANIC_06");
  }
  EXPECT_EQ(thanks, 1);
}

}  // namespace
