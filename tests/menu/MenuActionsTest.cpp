// What the menu's input does: opening and closing, moving the selection,
// stepping pickers, select and back, and keeping game controls from the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/menu/MenuFixture.h"

namespace {

using menutest::MenuTest;
using menutest::Sound;
using simtest::CallsAre;
using simtest::ExpectedCall;
using simtest::HashOf;
using simtest::Only;
using Names = std::vector<std::string>;

// Adds a page with one row of each kind to MenuTest. The rows' actions append what they saw to
// seen, so a test can check both that an action ran and which state it found. picker and toggle
// are set by AddMixedPage, so a test that replaces menu has to call it again before using them.
class MenuActionsTest : public MenuTest {
 protected:
  // Page 0: a picker of three weathers, a switch, a plain row and a link to page 1.
  void AddMixedPage(bool* flag = nullptr) {
    menu->AddSubmenu("PERIODICO", "", 0, 8, [this, flag](Submenu* page) {
      // The action captures this, not picker, because picker is only assigned once AddVectorOption
      // has returned. By the time the action runs, the member points at the finished row.
      picker = page->AddVectorOption("Weather", "", {"SUNNY", "RAIN", "SNOW"}, [this] {
        seen.push_back(std::to_string(picker->valueIndex) + " " + picker->currentValue);
      });
      toggle = page->AddBoolOption("Pause", "", flag, [this] {
        // An unbound switch has a null boundFlag and is recorded as "off", so the pointer is
        // tested before it is read.
        seen.push_back(toggle->boundFlag != nullptr && *toggle->boundFlag ? "on" : "off");
      });
      page->AddRegularOption("Buy", "", [this] { seen.push_back("bought"); });
      page->AddSubmenuOption("More", "", 1);
    });
    menu->GoToMainPage();
    // Set directly instead of through SetOpen, which would log the opening sound and the minimap
    // call and upset the tests that list the sounds played.
    inside().isOpen = true;
  }

  VectorOption* picker = nullptr;
  BoolOption* toggle = nullptr;
  Names seen;  // what the rows' actions saw, in order
};

TEST_F(MenuActionsTest, OpeningAndClosingPlayTheirSoundAndToggleTheMinimap) {
  menu->SetOpen(true);
  EXPECT_TRUE(menu->IsOpen());
  menu->SetOpen(false);
  EXPECT_FALSE(menu->IsOpen());
  // The minimap is hidden on opening and shown again on closing, each time after the sound.
  EXPECT_TRUE(CallsAre(Only(log(), {"AUDIO::PLAY_SOUND_FRONTEND", "MAP::DISPLAY_RADAR"}),
                       {Sound("MENU_ENTER", "HUD_PLAYER_MENU"),
                        {"MAP::DISPLAY_RADAR", {false}},
                        Sound("MENU_CLOSE", "HUD_PLAYER_MENU"),
                        {"MAP::DISPLAY_RADAR", {true}}}));
}

// A single step wraps and a step of ten is clamped. From row 0 of 5, up gives row 4, but with
// Shift it stays on 0. From row 15 of 20, Shift and down would reach 25 and stops at 19; from row
// 7, Shift and up would reach -3 and stops at 0.
TEST_F(MenuActionsTest, UpAndDownWrapByOneAndStopAtTheEndsByTenWithShift) {
  // HeldLongAgo and HeldJustInTime lie on the two sides of the 30000 ms limit: a press of age
  // 30000 no longer counts, one of age 29999 still does.
  enum class Shift { Released, Held, HeldLongAgo, HeldJustInTime };
  struct Case {
    const char* what;
    int rows;
    std::int32_t start;
    Shift shift;
    bool down;
    std::int32_t expected;
  };
  const std::vector<Case> cases = {
      {"row 0 of 5 up wraps to the last row", 5, 0, Shift::Released, false, 4},
      {"row 4 of 5 down wraps to the first row", 5, 4, Shift::Released, true, 0},
      {"row 2 of 5 down", 5, 2, Shift::Released, true, 3},
      {"Shift on row 0 of 5 up stays on row 0", 5, 0, Shift::Held, false, 0},
      {"Shift on row 3 of 20 down", 20, 3, Shift::Held, true, 13},
      {"Shift on row 15 of 20 down stops at the last row", 20, 15, Shift::Held, true, 19},
      {"Shift on row 12 of 20 up", 20, 12, Shift::Held, false, 2},
      {"Shift on row 7 of 20 up stops at the first row", 20, 7, Shift::Held, false, 0},
      {"a one-row page up", 1, 0, Shift::Released, false, 0},
      {"a one-row page down", 1, 0, Shift::Released, true, 0},
      {"a one-row page with Shift", 1, 0, Shift::Held, true, 0},
      {"Shift released: one row", 20, 3, Shift::Released, true, 4},
      {"Shift pressed 30 s ago: one row", 20, 3, Shift::HeldLongAgo, true, 4},
      {"Shift pressed just under 30 s ago: ten rows", 20, 3, Shift::HeldJustInTime, true, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new menu for each case, since every case registers its own page 0 with a different number
    // of rows.
    menu = std::make_unique<Menu>();
    AddPlainPage(0, c.rows);
    Show(0, c.start);
    switch (c.shift) {
      case Shift::Released:
        // The release is sent explicitly because the key table is global: a press from the case
        // before would otherwise still count as held.
        SendShift(true, 0);
        break;
      case Shift::Held:
        SendShift(false, 0);
        break;
      case Shift::HeldLongAgo:
        SendShift(false, 30000);
        break;
      case Shift::HeldJustInTime:
        SendShift(false, 29999);
        break;
    }
    // Cleared after the set-up so that just the sound of the one move is compared.
    log().Clear();
    c.down ? inside().MoveDown() : inside().MoveUp();
    EXPECT_EQ(inside().selectedIndex, c.expected);
    // One sound is expected even where the selection cannot move, as on a one-row page or with
    // Shift on row 0.
    EXPECT_TRUE(
        CallsAre(Only(log(), {"AUDIO::PLAY_SOUND_FRONTEND"}),
                 {c.down ? Sound("NAV_DOWN", "Ledger_Sounds") : Sound("NAV_UP", "Ledger_Sounds")}));
  }
}

TEST_F(MenuActionsTest, ShiftCountsAcrossTheTickCountWrappingAround) {
  AddPlainPage(0, 20);
  Show(0, 3);
  // The press is recorded at 0xFFFFF000 and the limit, that count plus 30000, wraps to 0x6530. The
  // later count 0x1000 is still below it, so Shift counts as held and row 3 moves by ten to 13.
  // The clock must be set before the press is sent, because the callback stores the current count.
  world().machine.SetTickCount(0xFFFFF000u);
  SendShift(false, 0);
  world().machine.SetTickCount(0x00001000u);  // 8 s later, past the wrap
  inside().MoveDown();
  EXPECT_EQ(inside().selectedIndex, 13);
}

// After the move, a caption causes exactly one further single step in the same direction, and the
// row reached then is not tested again. With captions on rows 1 and 2, down from row 0 lands on 1,
// steps to 2 and stays there. The extra step wraps even with Shift: from row 5 up, ten rows clamp
// to 0, and the step off that caption goes to row 19.
TEST_F(MenuActionsTest, CaptionsAreSteppedOverOnce) {
  struct Case {
    const char* what;
    int rows;
    std::vector<int> captions;
    std::int32_t start;
    bool down;
    bool shift;
    std::int32_t expected;
  };
  const std::vector<Case> cases = {
      {"up from row 1 over a caption on row 0 to the last row", 5, {0}, 1, false, false, 4},
      {"down from row 3 over a caption on the last row to row 0", 5, {4}, 3, true, false, 0},
      {"down over the first of two captions lands on the second", 5, {1, 2}, 0, true, false, 2},
      {"up over the first of two captions lands on the second", 5, {1, 2}, 3, false, false, 1},
      {"Shift down onto a caption steps one further", 20, {13}, 3, true, true, 14},
      {"Shift up onto a caption on row 0 wraps to the last row", 20, {0}, 5, false, true, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    menu = std::make_unique<Menu>();
    Submenu& page = AddPlainPage(0, c.rows);
    // AddPlainPage makes selectable rows only, so the captions are marked afterwards, before the
    // move looks at them.
    for (const int row : c.captions)
      page.rows[static_cast<std::size_t>(row)]->isUnselectable = true;
    Show(0, c.start);
    // SendShift takes whether the key was released, hence the negation.
    SendShift(!c.shift, 0);
    c.down ? inside().MoveDown() : inside().MoveUp();
    EXPECT_EQ(inside().selectedIndex, c.expected);
  }
}

TEST_F(MenuActionsTest, WithoutASelectedRowNothingHappens) {
  struct Case {
    const char* what;
    int rows;
    std::int32_t index;
  };
  // Each operation receives its MenuInternals by value; it is a handle on the menu, so the call
  // still acts on the menu itself.
  const std::vector<std::pair<const char*, std::function<void(MenuInternals)>>> operations = {
      {"select", [](MenuInternals m) { m.Select(); }},
      {"up", [](MenuInternals m) { m.MoveUp(); }},
      {"down", [](MenuInternals m) { m.MoveDown(); }},
      {"left", [](MenuInternals m) { m.MoveLeft(); }},
      {"right", [](MenuInternals m) { m.MoveRight(); }},
  };
  // Index 3 is the first one past a page of three rows, and on an empty page even index 0 names no
  // row. The bad index must also be left as it is, neither clamped nor reset to 0.
  for (const Case& c : {Case{"negative index", 3, -1}, Case{"index past the rows", 3, 3},
                        Case{"empty page", 0, 0}}) {
    for (const auto& [name, operation] : operations) {
      SCOPED_TRACE(std::string(c.what) + ", " + name);
      // Rebuilt for each operation as well as each case, so that one operation's effect cannot
      // reach the next.
      menu = std::make_unique<Menu>();
      AddPlainPage(0, c.rows);
      Show(0, c.index);
      log().Clear();
      operation(inside());
      EXPECT_EQ(inside().selectedIndex, c.index);
      EXPECT_EQ(menu->CurrentPage(), &inside().submenus.at(0));
      // Compares the whole log with an empty list, so a native call of any kind fails the case.
      EXPECT_TRUE(CallsAre(simtest::AllOf(log()), {})) << "no sound either";
    }
  }
}

// The index goes 0, left to 2, right to 0, right to 1, then by Select to 2 and to 0. The action
// runs after both valueIndex and currentValue have changed, so seen holds five matching pairs.
TEST_F(MenuActionsTest, PickersWrapBothWaysAndTheActionSeesTheNewValue) {
  AddMixedPage();
  ASSERT_EQ(picker->currentValue, "SUNNY");
  inside().MoveLeft();
  EXPECT_EQ(picker->valueIndex, 2);
  EXPECT_EQ(picker->currentValue, "SNOW");
  inside().MoveRight();
  EXPECT_EQ(picker->valueIndex, 0);
  EXPECT_EQ(picker->currentValue, "SUNNY");
  inside().MoveRight();
  inside().Select();  // as right, with the select sound
  EXPECT_EQ(picker->valueIndex, 2);
  inside().Select();
  EXPECT_EQ(picker->valueIndex, 0);
  EXPECT_EQ(seen, (Names{"2 SNOW", "0 SUNNY", "1 RAIN", "2 SNOW", "0 SUNNY"}));
  // Select on a picker plays its own sound instead of NAV_RIGHT, not in addition to it.
  EXPECT_EQ(SoundsPlayed(), (Names{"NAV_LEFT", "NAV_RIGHT", "NAV_RIGHT", "SELECT", "SELECT"}));
  EXPECT_TRUE(
      CallsAre(Only(log(), {"AUDIO::PLAY_SOUND_FRONTEND"}),
               {Sound("NAV_LEFT", "PAUSE_MENU_SOUNDSET"), Sound("NAV_RIGHT", "PAUSE_MENU_SOUNDSET"),
                Sound("NAV_RIGHT", "PAUSE_MENU_SOUNDSET"), Sound("SELECT", "HUD_SHOP_SOUNDSET"),
                Sound("SELECT", "HUD_SHOP_SOUNDSET")}));
}

TEST_F(MenuActionsTest, APickerWithoutValuesNeverReadsOutsideItsList) {
  int runs = 0;
  menu->AddSubmenu("Empty", "", 0, 8, [&runs](Submenu* page) {
    // A count of 0 makes a picker with an empty list, where wrapping has no last value to go to
    // and no element may be read.
    page->AddNumericVectorOption("Nothing", "", 0, "", "", [&runs] { ++runs; });
  });
  menu->GoToMainPage();
  // static_cast does not check the type; it is valid because the builder above adds a picker as
  // the page's first row.
  auto& empty = static_cast<VectorOption&>(*inside().submenus.at(0).rows[0]);
  inside().MoveLeft();
  inside().MoveRight();
  inside().Select();
  EXPECT_EQ(empty.valueIndex, 0);
  EXPECT_EQ(empty.currentValue, "");
  EXPECT_EQ(runs, 0) << "there is no new value for the action to see";
  EXPECT_EQ(SoundsPlayed(), (Names{"NAV_LEFT", "NAV_RIGHT", "SELECT"}))
      << "the input is still heard";
}

// An index outside the list is not wrapped by remainder. Right from 7 gives the first value,
// whereas (7 + 1) % 3 would give 2. Left from -3 gives the last value, index 2.
TEST_F(MenuActionsTest, APickerWhoseIndexPointsAtNoValueStartsAgainFromAnEnd) {
  AddMixedPage();
  // Written past the setter: an index that no operation of the menu leaves.
  picker->valueIndex = 7;
  inside().MoveRight();
  EXPECT_EQ(picker->valueIndex, 0);
  EXPECT_EQ(picker->currentValue, "SUNNY");
  picker->valueIndex = -3;
  inside().MoveLeft();
  EXPECT_EQ(picker->valueIndex, 2);
  EXPECT_EQ(picker->currentValue, "SNOW");
}

TEST_F(MenuActionsTest, LeftAndRightLeaveOtherRowsAlone) {
  bool flag = false;
  AddMixedPage(&flag);
  // Rows 1 to 3 are the switch, the plain row and the link; row 0, the picker, is the one that may
  // react to left and right.
  for (std::int32_t row = 1; row <= 3; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    inside().selectedIndex = row;
    log().Clear();
    inside().MoveLeft();
    inside().MoveRight();
    EXPECT_TRUE(CallsAre(simtest::AllOf(log()), {})) << "no sound";
  }
  // Silence alone would not prove that nothing happened, so the actions, the switch's flag and the
  // picker's index are checked too.
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(flag);
  EXPECT_EQ(picker->valueIndex, 0);
}

TEST_F(MenuActionsTest, SelectOnASwitchFlipsItsFlagThenRunsItsAction) {
  bool paused = false;
  AddMixedPage(&paused);
  inside().selectedIndex = 1;
  inside().Select();
  EXPECT_TRUE(paused);
  inside().Select();
  EXPECT_FALSE(paused);
  // The action reads the flag after the flip, so it records the new state: "on" for the first
  // Select and "off" for the second.
  EXPECT_EQ(seen, (Names{"on", "off"}));

  // A switch bound to nothing only runs its action.
  menu = std::make_unique<Menu>();
  // seen belongs to the fixture and outlives the replaced menu, so the entries from the bound
  // switch have to go first.
  seen.clear();
  AddMixedPage(nullptr);
  inside().selectedIndex = 1;
  log().Clear();
  inside().Select();
  // The lambda records "off" for a null flag, so this entry shows that the action ran, not that a
  // flag was false.
  EXPECT_EQ(seen, (Names{"off"}));
  EXPECT_EQ(SoundsPlayed(), (Names{"SELECT"}));
}

// An action is optional, the sound is not: a row registered with nullptr must be selected without
// calling an empty function.
TEST_F(MenuActionsTest, SelectRunsAPlainRowsActionAndAlwaysSoundsSelect) {
  AddMixedPage();
  inside().selectedIndex = 2;
  inside().Select();
  EXPECT_EQ(seen, (Names{"bought"}));

  int runs = 0;
  menu->AddSubmenu("Quiet", "", 1, 8, [&runs](Submenu* page) {
    page->AddRegularOption("No action", "", nullptr);
    // A neighbour that must stay at 0 runs, so that running the wrong row's action would be
    // noticed.
    page->AddRegularOption("Counts", "", [&runs] { ++runs; });
  });
  Show(1, 0);
  log().Clear();
  inside().Select();  // a row without an action
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(CallsAre(Only(log(), {"AUDIO::PLAY_SOUND_FRONTEND"}),
                       {Sound("SELECT", "HUD_SHOP_SOUNDSET")}));
}

// The target has to be looked up before anything is saved. If the jump were recorded first,
// history and savedSelections would hold an entry for a page never entered, and a later Back would
// use it.
TEST_F(MenuActionsTest, SelectOnALinkToAMissingPageOnlySoundsSelect) {
  AddMixedPage();  // row 3 links to page 1, which is not registered
  inside().selectedIndex = 3;
  log().Clear();
  inside().Select();
  EXPECT_EQ(menu->CurrentPage(), &inside().submenus.at(0));
  EXPECT_EQ(inside().selectedIndex, 3);
  EXPECT_TRUE(inside().history.empty());
  EXPECT_TRUE(inside().savedSelections.empty());
  EXPECT_TRUE(seen.empty());
  // The full log is compared here, which also shows the stop call that comes before a sound is
  // played; other tests filter it out.
  EXPECT_TRUE(CallsAre(simtest::AllOf(log()),
                       {{"AUDIO::_STOP_SOUND_WITH_NAME", {"SELECT", "HUD_SHOP_SOUNDSET"}},
                        Sound("SELECT", "HUD_SHOP_SOUNDSET")}));
}

// Pages with an id of 0 or below are roots, where Back closes the menu and leaves page and row as
// they were. On an inner page with no history it falls back to page 0 with row 0 selected, and the
// menu stays open.
TEST_F(MenuActionsTest, BackClosesTheMenuOnARootPageAndGoesToThePageBeforeOnAnInnerOne) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> pages;  // registered, four plain rows each
    std::int32_t shown;               // kNoPage: none shown
    std::int32_t selected;
    bool staysOpen;
    std::int32_t shownAfter;  // the page shown afterwards, kNoPage for none
    std::int32_t selectedAfter;
    std::vector<ExpectedCall> calls;  // sounds and the minimap
  };
  // INT32_MIN serves as the marker because 0 and negative numbers are page ids in these cases.
  constexpr std::int32_t kNoPage = INT32_MIN;
  // Back is heard first, then the closing does its own work: its sound, then the minimap.
  const std::vector<ExpectedCall> closes = {Sound("BACK", "HUD_SHOP_SOUNDSET"),
                                            Sound("MENU_CLOSE", "HUD_PLAYER_MENU"),
                                            {"MAP::DISPLAY_RADAR", {true}}};
  const std::vector<Case> cases = {
      {"the main page closes where it is", {0}, 0, 2, false, 0, 2, closes},
      {"a page below zero closes too", {0, -2}, -2, 1, false, -2, 1, closes},
      {"an inner page without history shows the main page",
       {0, 2},
       2,
       1,
       true,
       0,
       0,
       {Sound("BACK", "HUD_SHOP_SOUNDSET")}},
      {"with no page shown the menu closes", {}, kNoPage, 0, false, kNoPage, 0, closes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    menu = std::make_unique<Menu>();
    for (const std::int32_t id : c.pages) AddPlainPage(id, 4);
    // Show sets page and row without a history entry, which is what puts page 2 in the case
    // without history.
    if (c.shown != kNoPage) Show(c.shown, c.selected);
    inside().isOpen = true;
    log().Clear();
    inside().Back();
    EXPECT_EQ(menu->IsOpen(), c.staysOpen);
    if (c.shownAfter == kNoPage) {
      EXPECT_EQ(menu->CurrentPage(), nullptr);
    } else {
      // The addresses are compared, so it must be the registered page itself, not one with equal
      // contents.
      EXPECT_EQ(menu->CurrentPage(), &inside().submenus.at(c.shownAfter));
    }
    EXPECT_EQ(inside().selectedIndex, c.selectedAfter);
    EXPECT_TRUE(
        CallsAre(Only(log(), {"AUDIO::PLAY_SOUND_FRONTEND", "MAP::DISPLAY_RADAR"}), c.calls));
  }
}

// The twelve game controls kept from the game while the menu is open, in
// order: the rule's own list, written here from the rules rather than read
// from the menu's table, so a control missing there shows.
std::vector<ExpectedCall> SuppressedControls(int group) {
  std::vector<ExpectedCall> calls;
  // The order is part of the check, as the expected calls are matched one after the other.
  for (const char* control :
       {"INPUT_SELECT_RADAR_MODE", "INPUT_REVEAL_HUD", "INPUT_PLAYER_MENU", "INPUT_OPEN_JOURNAL",
        "INPUT_OPEN_SATCHEL_MENU", "INPUT_OPEN_SATCHEL_HORSE_MENU", "INPUT_OPEN_CRAFTING_MENU",
        "INPUT_OPEN_EMOTE_WHEEL", "INPUT_OPEN_WHEEL_MENU", "INPUT_EXPAND_RADAR",
        "INPUT_INTERACTION_MENU", "INPUT_HUD_SPECIAL"}) {
    calls.push_back({"PAD::DISABLE_CONTROL_ACTION", {group, HashOf(control), false}});
  }
  return calls;
}

// The game's pause menu opens on these unless kept from it: Esc is also Back.
std::vector<ExpectedCall> PauseControls(int group) {
  return {
      {"PAD::DISABLE_CONTROL_ACTION", {group, HashOf("INPUT_FRONTEND_PAUSE"), false}},
      {"PAD::DISABLE_CONTROL_ACTION", {group, HashOf("INPUT_FRONTEND_PAUSE_ALTERNATE"), false}}};
}

std::vector<ExpectedCall> Joined(std::vector<ExpectedCall> first,
                                 const std::vector<ExpectedCall>& then) {
  // first is a copy owned by this function, so appending to it leaves the caller's list unchanged.
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

TEST_F(MenuActionsTest, AnOpenMenuKeepsTheGamesMenusAndItsPauseMenuFromTheGame) {
  inside().isOpen = true;
  inside().controlGroup = 0;
  inside().DisableGameControls();
  // In group 0 the log holds 12 + 2 = 14 calls and nothing more; the whistle controls and the
  // global belong to group 2.
  EXPECT_TRUE(CallsAre(simtest::AllOf(log()), Joined(SuppressedControls(0), PauseControls(0))))
      << "no script global either";
}

// The press that closes the menu can also be the game's pause key. Without this last frame of
// suppression, the game would see the same press and open its pause menu. The other twelve
// controls are given back at once, and in group 2 the global and the whistle controls are left out
// as well.
TEST_F(MenuActionsTest, InTheFrameBackClosesTheMenuOnlyThePauseControlsAreKept) {
  for (const int group : {0, 2}) {
    SCOPED_TRACE(group);
    log().Clear();
    inside().openWhenPolled = true;  // open as the frame's input was read; Back closed it since
    inside().isOpen = false;
    inside().controlGroup = group;
    inside().DisableGameControls();
    EXPECT_TRUE(CallsAre(simtest::AllOf(log()), PauseControls(group))) << "and no script global";
  }
}

TEST_F(MenuActionsTest, OnAGamepadTheGlobalAndTheWhistleComeFirst) {
  // Zeroed first, so that the 2 read back below must have been written by DisableGameControls.
  host.Global(1900699) = 0;
  inside().isOpen = true;
  inside().controlGroup = 2;
  inside().DisableGameControls();
  EXPECT_EQ(host.Global(1900699), 2u);

  const auto& calls = log().All();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().kind, sim::CallKind::GlobalAccess) << "the global is written first";
  EXPECT_EQ(calls.front().hash, 1900699u);
  std::vector<ExpectedCall> expected = {
      {"PAD::DISABLE_CONTROL_ACTION", {2, HashOf("INPUT_WHISTLE"), false}},
      {"PAD::DISABLE_CONTROL_ACTION", {2, HashOf("INPUT_WHISTLE_HORSEBACK"), false}}};
  // Two whistle controls, twelve menu controls and two pause controls make 16 expected calls, in
  // that order.
  expected = Joined(Joined(expected, SuppressedControls(2)), PauseControls(2));
  EXPECT_TRUE(CallsAre(Only(log(), {"PAD::DISABLE_CONTROL_ACTION"}), expected));
  // 16 control calls and one global write give 17 entries. The test's own use of host.Global is
  // not logged, or the count would be higher.
  EXPECT_EQ(calls.size(), expected.size() + 1) << "nothing else";
}

// Neither isOpen nor openWhenPolled is set here, unlike in the frame where Back closes the menu,
// so even the pause controls stay with the game. Both groups are tried because group 2 has the
// extra global write.
TEST_F(MenuActionsTest, AClosedMenuKeepsNothingFromTheGame) {
  host.Global(1900699) = 0;
  for (const int group : {0, 2}) {
    inside().controlGroup = group;
    inside().DisableGameControls();
  }
  EXPECT_TRUE(log().All().empty());
  EXPECT_EQ(host.Global(1900699), 0u);
}

}  // namespace
