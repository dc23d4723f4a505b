// The menu's "Select" and "Back" prompts: made at construction, never removed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "menu/Menu.h"
#include "tests/support/MenuInternals.h"
#include "tests/support/SimTest.h"

namespace {

using simtest::CallsAre;
using simtest::ExpectedCall;
using simtest::HashOf;

// Each test builds its own Menu, so the calls its constructor makes are in the log and can be
// checked.
class MenuPromptsTest : public simtest::SimTest {};

// Lists the ten calls that make one prompt. The id is the one REGISTER_BEGIN returns, which is why
// that call has no argument and the later prompt calls carry it. The label appears twice: as input
// to VAR_STRING and as the text then set on the prompt. Visible and enabled are turned off after
// REGISTER_END.
std::vector<ExpectedCall> PromptSetUp(int id, const char* label, const char* control) {
  return {{"HUD::_UI_PROMPT_REGISTER_BEGIN", {}},
          {"HUD::_UI_PROMPT_SET_CONTROL_ACTION", {id, HashOf(control)}},
          {"HUD::_UI_PROMPT_SET_PRIORITY", {id, 2}},
          {"MISC::VAR_STRING", {10, "LITERAL_STRING", label}},
          {"HUD::_UI_PROMPT_SET_TEXT", {id, label}},
          {"HUD::_UI_PROMPT_SET_STANDARD_MODE", {id, true}},
          {"HUD::_UI_PROMPT_SET_ATTRIBUTE", {id, 34, true}},
          {"HUD::_UI_PROMPT_REGISTER_END", {id}},
          {"HUD::_UI_PROMPT_SET_VISIBLE", {id, false}},
          {"HUD::_UI_PROMPT_SET_ENABLED", {id, false}}};
}

TEST_F(MenuPromptsTest, ConstructionMakesSelectThenBackBothHiddenAndDisabled) {
  Menu menu;
  const MenuInternals inside(menu);
  // With equal ids the expected lists could not tell whose call is whose, so the test stops here.
  ASSERT_NE(inside.selectPrompt, inside.backPrompt);
  std::vector<ExpectedCall> expected =
      PromptSetUp(inside.selectPrompt, "Select", "INPUT_GAME_MENU_ACCEPT");
  const auto back = PromptSetUp(inside.backPrompt, "Back", "INPUT_GAME_MENU_CANCEL");
  // Back's ten calls follow Select's ten. AllOf applies no filter, so a twenty-first call from the
  // constructor would fail the comparison.
  expected.insert(expected.end(), back.begin(), back.end());
  EXPECT_TRUE(CallsAre(simtest::AllOf(log()), expected));

  // The game's view of the two prompts.
  for (const char* label : {"Select", "Back"}) {
    const sim::PromptState* prompt = world().prompts.FindByText(label);
    // Stops before the null pointer would be read below.
    ASSERT_NE(prompt, nullptr) << label;
    EXPECT_TRUE(prompt->registered) << label;
    EXPECT_FALSE(prompt->visible) << label;
    EXPECT_FALSE(prompt->enabled) << label;
  }
}

TEST_F(MenuPromptsTest, AMenuStartsClosedWithNothingPressed) {
  Menu menu;
  const MenuInternals inside(menu);
  EXPECT_TRUE(inside.submenus.empty());
  EXPECT_EQ(menu.CurrentPage(), nullptr);
  // The id is optional because 0 is a real page id and could not stand for no page.
  EXPECT_EQ(menu.CurrentPageId(), std::nullopt);
  EXPECT_EQ(menu.SelectedRow(), nullptr);
  EXPECT_EQ(inside.selectedIndex, 0);
  EXPECT_FALSE(menu.IsOpen());
  EXPECT_TRUE(inside.history.empty());
  EXPECT_TRUE(inside.savedSelections.empty());
  // The same value as for the keyboard, although no input has been polled yet.
  EXPECT_EQ(inside.controlGroup, 0);
  const bool anyPressed = inside.selectControlPressed || inside.backControlPressed ||
                          inside.upPressed || inside.downPressed || inside.leftPressed ||
                          inside.rightPressed || inside.selectPressed || inside.backPressed;
  EXPECT_FALSE(anyPressed);
}

TEST_F(MenuPromptsTest, ThePromptIdTheGameHandsOutIsStoredAsItIs) {
  // The game may hand out id 0; it is stored and used like any other.
  host.On("HUD::_UI_PROMPT_REGISTER_BEGIN", [](sim::NativeContext& call) { call.ReturnInt(0); });
  Menu menu;
  const MenuInternals inside(menu);
  EXPECT_EQ(inside.selectPrompt, 0);
  EXPECT_EQ(inside.backPrompt, 0);
  // Entry 1 is the second text call, the one for Back; its argument 0 is the prompt id.
  EXPECT_EQ(log().Named("HUD::_UI_PROMPT_SET_TEXT").at(1)->Int(0), 0);
}

TEST_F(MenuPromptsTest, TheBackPromptsCompletionIsTheGamesAnswerForTheBackPromptAlone) {
  Menu menu;
  const MenuInternals inside(menu);
  world().controls.Tap("INPUT_GAME_MENU_CANCEL");  // the back control alone does not count
  log().Clear();
  EXPECT_FALSE(menu.BackPromptCompleted());
  // Unlike PollInput, this asks the completion native directly, without the valid and active gates
  // before it.
  EXPECT_TRUE(CallsAre(simtest::AllOf(log()),
                       {{"HUD::_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED", {inside.backPrompt, 0}}}));

  // Select completes first, while Back is still incomplete, so an answer taken from the wrong
  // prompt would show.
  world().prompts.CompleteStandard(inside.selectPrompt);
  EXPECT_FALSE(menu.BackPromptCompleted()) << "the Select prompt is not the Back prompt";
  world().prompts.CompleteStandard(inside.backPrompt);
  EXPECT_TRUE(menu.BackPromptCompleted());
}

TEST_F(MenuPromptsTest, DestroyingTheMenuLeavesTheGameAlone) {
  auto menu = std::make_unique<Menu>();
  bool flag = false;
  // One row of four kinds, so that their destruction is covered as well. The link's target, page
  // 1, is not registered; the row just stores the number.
  menu->AddSubmenu("PERIODICO", "", 0, 8, [&flag](Submenu* page) {
    page->AddRegularOption("No. 72", "", [] {});
    page->AddBoolOption("Pause", "", &flag, nullptr);
    page->AddVectorOption("Hour", "", {"0", "1"}, nullptr);
    page->AddSubmenuOption("More", "", 1);
  });
  menu->GoToMainPage();
  // The menu is destroyed while open, the state in which a closing sound or a minimap call would
  // be most likely.
  menu->SetOpen(true);
  log().Clear();
  // The explicit reset puts the destructor between the cleared log and the check, and ends the
  // menu while flag, which a row points to, still exists.
  menu.reset();
  EXPECT_TRUE(CallsAre(simtest::AllOf(log()), {}));
  EXPECT_NE(world().prompts.FindByText("Select"), nullptr) << "the prompts stay in the game";
  EXPECT_NE(world().prompts.FindByText("Back"), nullptr);
}

}  // namespace
