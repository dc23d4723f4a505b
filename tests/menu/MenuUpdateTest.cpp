// One frame of the menu: input, actions in their fixed order, game controls
// kept from the game, drawing, and the prompts shown exactly while open.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/Natives.h"
#include "tests/menu/MenuFixture.h"

namespace {

using menutest::MenuTest;
using menutest::Sound;
using simtest::CallsAre;
using simtest::CallsInclude;
using simtest::ExpectedCall;
using simtest::HashOf;
using simtest::Only;
using Calls = std::vector<const sim::LoggedCall*>;
using Names = std::vector<std::string>;

// The natives the menu calls for input, sounds, the minimap, suppression and
// prompts; anything else in a frame of the menu is drawing.
bool IsMenuStateCall(const sim::LoggedCall& call) {
  // Global accesses count as state, because an open menu writes a global while the gamepad is in
  // use.
  if (call.kind == sim::CallKind::GlobalAccess) return true;
  // Whatever is not named here is treated as drawing. A new native in the update that draws
  // nothing has to be added, or the tests that expect no drawing will fail.
  for (std::string_view name :
       {"PAD::IS_USING_KEYBOARD_AND_MOUSE", "PAD::IS_CONTROL_JUST_RELEASED",
        "PAD::IS_CONTROL_JUST_PRESSED", "PAD::IS_DISABLED_CONTROL_JUST_PRESSED",
        "PAD::DISABLE_CONTROL_ACTION", "HUD::_UI_PROMPT_IS_VALID", "HUD::_UI_PROMPT_IS_ACTIVE",
        "HUD::_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED", "HUD::_UI_PROMPT_SET_VISIBLE",
        "HUD::_UI_PROMPT_SET_ENABLED", "AUDIO::_STOP_SOUND_WITH_NAME", "AUDIO::PLAY_SOUND_FRONTEND",
        "MAP::DISPLAY_RADAR"}) {
    if (call.Is(name)) return true;
  }
  return false;
}

// Keeps the order of the frame and passes on the same pointers, without copying calls.
Calls Drawing(const Calls& frame) {
  Calls drawn;
  for (const sim::LoggedCall* call : frame) {
    if (!IsMenuStateCall(*call)) drawn.push_back(call);
  }
  return drawn;
}

Calls Last(const Calls& calls, std::size_t count) {
  // The minimum keeps the start inside the list: asking for 4 of 2 calls gives both, where a plain
  // subtraction would step before begin.
  return Calls(calls.end() - static_cast<std::ptrdiff_t>(std::min(count, calls.size())),
               calls.end());
}

// What the test hooks to Back makes one call of its own, so the frame's calls
// show where the update ran it.
const ExpectedCall kBackHookRan = Sound("HOOKED_ON_BACK", "TEST_SOUNDSET");

class MenuUpdateTest : public MenuTest {
 protected:
  // Hooked for every test of the fixture, so those that expect no Back also show that the hook
  // stayed quiet.
  MenuUpdateTest() { HookOnBack(); }

  // The hook is set on the menu object, so a test that puts a new Menu in place has to call this
  // again if it needs the hook.
  void HookOnBack() {
    menu->SetBackHook([] { PlayFrontendSound({"HOOKED_ON_BACK", "TEST_SOUNDSET"}); });
  }

  // Page 0: two plain rows and, on row 2, a link to page 1 of three rows.
  void AddPages() {
    menu->AddSubmenu("PERIODICO", "", 0, 8, [this](Submenu* page) {
      page->AddRegularOption("No. 72", "", [this] { ++bought; });
      page->AddRegularOption("No. 73", "", nullptr);
      page->AddSubmenuOption("Examples", "", 1);
      page->AddRegularOption("No. 74", "", nullptr);
      page->AddRegularOption("No. 75", "", nullptr);
    });
    AddPlainPage(1, 3);
    // Has to come after page 0 is registered; without that page there would be nothing to show.
    menu->GoToMainPage();
  }

  // The order is part of the expectation: Select before Back, and visible before enabled for each.
  // Tests compare these four calls with the end of a frame.
  std::vector<ExpectedCall> PromptsShown(bool shown) const {
    return {{"HUD::_UI_PROMPT_SET_VISIBLE", {inside().selectPrompt, shown}},
            {"HUD::_UI_PROMPT_SET_ENABLED", {inside().selectPrompt, shown}},
            {"HUD::_UI_PROMPT_SET_VISIBLE", {inside().backPrompt, shown}},
            {"HUD::_UI_PROMPT_SET_ENABLED", {inside().backPrompt, shown}}};
  }

  Calls Frame(int frame) const { return host.log().InFrame(frame); }
  // Names the sounds of one frame in the order played, which is how a test sees the order of the
  // actions.
  Names SoundsIn(int frame) const {
    Names names;
    for (const sim::LoggedCall* call : Only(Frame(frame), {"AUDIO::PLAY_SOUND_FRONTEND"})) {
      names.push_back(call->Text(0));
    }
    return names;
  }
  // The controls tapped before a RunFrame share that frame. The order of the list does not decide
  // the order of the actions.
  void Tap(std::initializer_list<const char*> controls) {
    for (const char* control : controls) world().controls.Tap(control);
  }

  // Counts the runs of row 0's action on page 0.
  int bought = 0;
};

TEST_F(MenuUpdateTest, AClosedMenuTakesNoActionAndEndsEachFrameWithItsPromptsHidden) {
  AddPages();
  // Starting on row 1 makes a stray action visible: down would give 2.
  Show(0, 1);
  Tap({"INPUT_GAME_MENU_ACCEPT", "INPUT_GAME_MENU_CANCEL", "INPUT_GAME_MENU_DOWN",
       "INPUT_GAME_MENU_RIGHT"});
  const int frame = RunFrame();
  // A second frame without input shows that the prompts are hidden again in each closed frame, and
  // not just once.
  const int quiet = RunFrame();

  EXPECT_FALSE(menu->IsOpen());
  EXPECT_EQ(inside().selectedIndex, 1);
  EXPECT_EQ(menu->CurrentPage(), &inside().submenus.at(0));
  for (const int f : {frame, quiet}) {
    SCOPED_TRACE("frame " + std::to_string(f));
    const Calls calls = Frame(f);
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.front()->Is("PAD::IS_USING_KEYBOARD_AND_MOUSE")) << "the input is read first";
    EXPECT_TRUE(CallsAre(Last(calls, 4), PromptsShown(false)));
    // No sound, no minimap call and no suppressed control may appear while the menu is closed.
    EXPECT_TRUE(CallsAre(Only(calls, {"AUDIO::PLAY_SOUND_FRONTEND", "MAP::DISPLAY_RADAR",
                                      "PAD::DISABLE_CONTROL_ACTION"}),
                         {}))
        << "not even what is hooked to Back";
    EXPECT_TRUE(CallsAre(Drawing(calls), {}));
  }
}

TEST_F(MenuUpdateTest, AnOpenMenuSuppressesDrawsAndShowsItsPrompts) {
  AddPages();
  menu->SetOpen(true);
  // Drops what building and opening the menu logged, so that the frame holds the update's calls
  // alone.
  log().Clear();
  const int frame = RunFrame();
  const Calls calls = Frame(frame);
  // Checked by inclusion, because an open frame makes many other calls. The controls are
  // suppressed in group 0.
  EXPECT_TRUE(CallsInclude(
      calls, {{"PAD::DISABLE_CONTROL_ACTION", {0, HashOf("INPUT_SELECT_RADAR_MODE"), false}},
              {"PAD::DISABLE_CONTROL_ACTION", {0, HashOf("INPUT_HUD_SPECIAL"), false}},
              {"MAP::DISPLAY_RADAR", {false}}}));
  EXPECT_TRUE(CallsAre(Last(calls, 5), {{"MAP::DISPLAY_RADAR", {false}},
                                        PromptsShown(true)[0],
                                        PromptsShown(true)[1],
                                        PromptsShown(true)[2],
                                        PromptsShown(true)[3]}))
      << "the drawing's closing call, then the prompts";
  for (const char* label : {"Select", "Back"}) {
    // Asks the simulated game as well, so the calls must really have made the prompts active.
    EXPECT_TRUE(world().prompts.Active(*world().prompts.FindByText(label))) << label;
  }
}

TEST_F(MenuUpdateTest, SelectAndBackInOneFrameEnterALinkedPageAndLeaveItAgain) {
  AddPages();
  Show(0, 2);
  menu->SetOpen(true);
  // From the next frame on the prompts pass their gates, so the prompts and not the bare controls
  // decide select and back.
  RunFrame();  // the prompts are shown from here on
  Tap({"INPUT_GAME_MENU_ACCEPT", "INPUT_GAME_MENU_CANCEL"});
  const int frame = RunFrame();

  EXPECT_TRUE(menu->IsOpen());
  // Select stacked page 0 with row 2 and entered page 1; Back then took that step off again. In
  // the opposite order Back would have met page 0 without history and closed the menu.
  EXPECT_EQ(menu->CurrentPage(), &inside().submenus.at(0));
  EXPECT_EQ(inside().selectedIndex, 2);
  EXPECT_TRUE(inside().history.empty());
  EXPECT_TRUE(inside().savedSelections.empty());
  // The hook runs after Back's own sound, and the single minimap call shows that the page was
  // drawn once, after both actions.
  EXPECT_TRUE(CallsAre(Only(Frame(frame), {"AUDIO::PLAY_SOUND_FRONTEND", "MAP::DISPLAY_RADAR"}),
                       {Sound("SELECT", "HUD_SHOP_SOUNDSET"),
                        Sound("BACK", "HUD_SHOP_SOUNDSET"),
                        kBackHookRan,
                        {"MAP::DISPLAY_RADAR", {false}}}));
}

TEST_F(MenuUpdateTest, BackThatClosesTheMenuStillLetsUpRunButNothingIsDrawn) {
  AddPages();
  Show(0, 2);
  menu->SetOpen(true);
  RunFrame();
  // Up is handled after Back and does not depend on the menu still being open, so the selection
  // goes from 2 to 1 in the closing frame.
  Tap({"INPUT_GAME_MENU_CANCEL", "INPUT_GAME_MENU_UP"});
  const int frame = RunFrame();

  EXPECT_FALSE(menu->IsOpen());
  EXPECT_EQ(inside().selectedIndex, 1) << "up still moved the selection";
  const Calls calls = Frame(frame);
  // The whole closing sequence, the sound and the minimap, is finished before the hook runs, and
  // the hook before up.
  EXPECT_TRUE(CallsAre(Only(calls, {"AUDIO::PLAY_SOUND_FRONTEND", "MAP::DISPLAY_RADAR"}),
                       {Sound("BACK", "HUD_SHOP_SOUNDSET"),
                        Sound("MENU_CLOSE", "HUD_PLAYER_MENU"),
                        {"MAP::DISPLAY_RADAR", {true}},
                        kBackHookRan,
                        Sound("NAV_UP", "Ledger_Sounds")}))
      << "the minimap gets 1 from closing and no 0 from drawing";
  EXPECT_TRUE(CallsAre(
      Only(calls, {"PAD::DISABLE_CONTROL_ACTION"}),
      {{"PAD::DISABLE_CONTROL_ACTION", {0, HashOf("INPUT_FRONTEND_PAUSE"), false}},
       {"PAD::DISABLE_CONTROL_ACTION", {0, HashOf("INPUT_FRONTEND_PAUSE_ALTERNATE"), false}}}))
      << "of the controls, only the pause menu's are kept: that Back may have been Esc";
  EXPECT_TRUE(CallsAre(Drawing(calls), {}));
  // The prompts go in the same frame as the menu, not one frame later.
  EXPECT_TRUE(CallsAre(Last(calls, 4), PromptsShown(false)));
}

TEST_F(MenuUpdateTest, BackOnAnInnerPageRunsWhatIsHookedToItAndKeepsTheMenuOpen) {
  AddPages();
  Show(0, 2);
  menu->SetOpen(true);
  // Called directly, outside the frame under test, so its select sound is not among the calls
  // checked below.
  inside().Select();
  ASSERT_EQ(menu->CurrentPage()->id, 1);
  RunFrame();
  Tap({"INPUT_GAME_MENU_CANCEL"});
  const int frame = RunFrame();

  EXPECT_TRUE(menu->IsOpen());
  EXPECT_EQ(menu->CurrentPage()->id, 0);
  // The row saved when page 1 was entered comes back.
  EXPECT_EQ(inside().selectedIndex, 2);
  const Calls calls = Frame(frame);
  // No closing sound and no minimap turned on: Back left a page here, not the menu.
  EXPECT_TRUE(CallsAre(
      Only(calls, {"AUDIO::PLAY_SOUND_FRONTEND", "MAP::DISPLAY_RADAR"}),
      {Sound("BACK", "HUD_SHOP_SOUNDSET"), kBackHookRan, {"MAP::DISPLAY_RADAR", {false}}}));
  EXPECT_TRUE(CallsAre(Last(calls, 4), PromptsShown(true)));
}

TEST_F(MenuUpdateTest, WithNothingHookedToBackABackIsOnlyABack) {
  AddPages();
  // An empty hook has to be skipped, since calling an empty function object throws.
  menu->SetBackHook(nullptr);
  Show(0, 2);
  menu->SetOpen(true);
  RunFrame();
  Tap({"INPUT_GAME_MENU_CANCEL"});
  const int frame = RunFrame();

  EXPECT_FALSE(menu->IsOpen());
  // The closing sequence is the same as with a hook, less the hook's own call.
  EXPECT_TRUE(CallsAre(Only(Frame(frame), {"AUDIO::PLAY_SOUND_FRONTEND", "MAP::DISPLAY_RADAR"}),
                       {Sound("BACK", "HUD_SHOP_SOUNDSET"),
                        Sound("MENU_CLOSE", "HUD_PLAYER_MENU"),
                        {"MAP::DISPLAY_RADAR", {true}}}));
}

TEST_F(MenuUpdateTest, ActionsOfOneFrameRunSelectBackUpDownLeftRight) {
  int changes = 0;
  menu->AddSubmenu("Time", "", 2, 8, [&changes](Submenu* page) {
    page->AddVectorOption("Hour", "", {"5", "6", "7"}, [&changes] { ++changes; });
    page->AddRegularOption("Set", "", nullptr);
    page->AddRegularOption("Pause", "", nullptr);
  });
  AddPlainPage(0, 1);
  Show(2, 0);
  menu->SetOpen(true);
  RunFrame();
  // The taps are listed in another order than the actions run, so the order seen below must come
  // from the update.
  Tap({"INPUT_GAME_MENU_RIGHT", "INPUT_GAME_MENU_LEFT", "INPUT_GAME_MENU_DOWN",
       "INPUT_GAME_MENU_UP", "INPUT_GAME_MENU_ACCEPT"});
  const int frame = RunFrame();

  // Select steps the picker, up wraps to the last row and down back to the
  // picker, then left and right step it again.
  EXPECT_EQ(SoundsIn(frame), (Names{"SELECT", "NAV_UP", "NAV_DOWN", "NAV_LEFT", "NAV_RIGHT"}));
  EXPECT_EQ(inside().selectedIndex, 0);
  // The cast holds because row 0 was added by AddVectorOption.
  const auto& picker = static_cast<const VectorOption&>(*inside().submenus.at(2).rows[0]);
  // From index 0, select steps to 1, left goes back to 0 and right to 1 again, which is \"6\".
  EXPECT_EQ(picker.valueIndex, 1);
  EXPECT_EQ(picker.currentValue, "6");
  // Select, left and right each report a change; the moves up and down do not.
  EXPECT_EQ(changes, 3);
}

TEST_F(MenuUpdateTest, ASelectInTheFrameTheMenuOpensActs) {
  AddPages();
  // The prompts are still hidden when this frame polls its input, so the control itself decides
  // select.
  Tap({"INPUT_GAME_MENU_ACCEPT"});
  menu->SetOpen(true);  // the seller opens it before the menu's update
  RunFrame();
  EXPECT_EQ(bought, 1);
}

TEST_F(MenuUpdateTest, AnOpenMenuWithoutAPageDrawsNothingAndLeavesThePromptsAlone) {
  // No page was registered, so there is no current page although the menu is open.
  menu->SetOpen(true);
  log().Clear();
  const int frame = RunFrame();
  const Calls calls = Frame(frame);
  EXPECT_TRUE(CallsAre(Only(calls, {"HUD::_UI_PROMPT_SET_VISIBLE", "HUD::_UI_PROMPT_SET_ENABLED",
                                    "MAP::DISPLAY_RADAR"}),
                       {}));
  EXPECT_TRUE(CallsAre(Drawing(calls), {}));
  // The controls are suppressed whether or not there is a page; the missing page stops just the
  // drawing and the prompts.
  EXPECT_FALSE(Only(calls, {"PAD::DISABLE_CONTROL_ACTION"}).empty()) << "controls are still kept";
}

TEST_F(MenuUpdateTest, ThePageDrawingRunsOncePerOpenFrameOnThePageAsTheActionsLeftIt) {
  AddPages();
  struct Drawn {
    std::int32_t page;
    std::int32_t selected;
    std::size_t callsBefore;  // the calls logged when it ran
  };
  std::vector<Drawn> drawn;
  // Records the id and not the page's address, along with the size of the log, so the drawing can
  // be placed among the calls of the frame.
  menu->SetPageDrawing([this, &drawn](const Submenu& page, std::int32_t selected) {
    drawn.push_back({page.id, selected, log().size()});
  });
  RunFrame();
  EXPECT_TRUE(drawn.empty()) << "a closed menu is not drawn";

  menu->SetOpen(true);
  // With the log empty before the frame, the size recorded in the callback is also a position
  // within that frame's calls.
  log().Clear();
  Tap({"INPUT_GAME_MENU_DOWN"});
  const int frame = RunFrame();
  ASSERT_EQ(drawn.size(), 1u) << "once in the open frame";
  EXPECT_EQ(drawn[0].page, 0);
  EXPECT_EQ(drawn[0].selected, 1) << "the selection as the frame's move left it";
  // The move's sound comes before the drawing, and the minimap's 0 right after it.
  const Calls calls = Frame(frame);
  // There must be a call at that position, or the range of one taken below would run past the end.
  ASSERT_LT(drawn[0].callsBefore, calls.size());
  // Splits the frame into the calls before the drawing and those after it. The callback makes no
  // call itself, so the next entry belongs to the menu.
  const auto drawnAt = calls.begin() + static_cast<std::ptrdiff_t>(drawn[0].callsBefore);
  EXPECT_TRUE(CallsInclude(Calls(calls.begin(), drawnAt), {Sound("NAV_DOWN", "Ledger_Sounds")}));
  EXPECT_TRUE(CallsAre(Calls(drawnAt, drawnAt + 1), {{"MAP::DISPLAY_RADAR", {false}}}));

  Tap({"INPUT_GAME_MENU_DOWN"});
  RunFrame();
  ASSERT_EQ(drawn.size(), 2u) << "once a frame";
  // A second down moves from 1 to 2, and the drawing again sees the row after the move.
  EXPECT_EQ(drawn[1].selected, 2);
}

TEST_F(MenuUpdateTest, TheGamepadGlobalIsWrittenInEveryOpenFrameAndOnlyThen) {
  struct Case {
    const char* what;
    bool keyboard, open;
  };
  for (const Case& c :
       {Case{"gamepad, open", false, true}, Case{"gamepad, closed", false, false},
        Case{"keyboard, open", true, true}, Case{"keyboard, closed", true, false}}) {
    SCOPED_TRACE(c.what);
    // A new menu for each case, so no page or selection carries over.
    menu = std::make_unique<Menu>();
    AddPages();
    // Set directly, so the case does not go through SetOpen and its side effects.
    inside().isOpen = c.open;
    world().controls.usingKeyboard = c.keyboard;
    host.Global(1900699) = 0;
    // Of the four combinations only gamepad with an open menu writes.
    const bool written = !c.keyboard && c.open;
    // Each pass runs two frames: the first counts the writes in the log, the second checks the
    // value they leave. The global is set back to 0 in between, so a 2 has to come from the second
    // frame itself.
    for (int i = 0; i < 3; ++i) {
      const int frame = RunFrame();
      int writes = 0;
      for (const sim::LoggedCall* call : Frame(frame)) {
        if (call->kind == sim::CallKind::GlobalAccess && call->hash == 1900699u) ++writes;
      }
      EXPECT_EQ(writes, written ? 1 : 0) << "frame " << frame;
      host.Global(1900699) = 0;
      RunFrame();
      EXPECT_EQ(host.Global(1900699), written ? 2u : 0u);
      host.Global(1900699) = 0;
    }
  }
}

}  // namespace
