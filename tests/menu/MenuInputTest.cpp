// Reading the menu's input: the device's control group, the six menu
// controls, and the two prompts that stand in for select and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Natives.h"
#include "sim/NameHash.h"
#include "tests/menu/MenuFixture.h"

namespace {

using menutest::MenuTest;
using simtest::CallsAre;
using simtest::ExpectedCall;
using simtest::HashOf;
using simtest::Only;

// Adds nothing to MenuTest; the class gives these tests a suite name of their own while the menu,
// host and log come from the base.
class MenuInputTest : public MenuTest {};

TEST_F(MenuInputTest, ControlsAreReadInTheGroupOfTheDeviceInUse) {
  struct Case {
    bool keyboard;
    int group;
  };
  // Both devices run against one menu, so the second pass also shows that a poll replaces the
  // group left by the one before: 0 for the keyboard, then 2 for the gamepad.
  for (const Case c : {Case{true, 0}, Case{false, 2}}) {
    SCOPED_TRACE(c.keyboard ? "keyboard and mouse" : "gamepad");
    // Without this the second pass would also compare the calls of the first.
    log().Clear();
    world().controls.usingKeyboard = c.keyboard;
    inside().PollInput();
    EXPECT_EQ(inside().controlGroup, c.group);
    // The filter leaves out the prompt calls of the same poll. What remains is one device query,
    // made with 0 whatever the group turns out to be, and then six control reads in the group just
    // chosen. Select and back react to a release, the four directions to a press, and left and
    // right are read through the native for disabled controls.
    EXPECT_TRUE(CallsAre(
        Only(log(), {"PAD::IS_USING_KEYBOARD_AND_MOUSE", "PAD::IS_CONTROL_JUST_RELEASED",
                     "PAD::IS_CONTROL_JUST_PRESSED", "PAD::IS_DISABLED_CONTROL_JUST_PRESSED"}),
        {{"PAD::IS_USING_KEYBOARD_AND_MOUSE", {0}},
         {"PAD::IS_CONTROL_JUST_RELEASED", {c.group, HashOf("INPUT_GAME_MENU_ACCEPT")}},
         {"PAD::IS_CONTROL_JUST_RELEASED", {c.group, HashOf("INPUT_GAME_MENU_CANCEL")}},
         {"PAD::IS_CONTROL_JUST_PRESSED", {c.group, HashOf("INPUT_GAME_MENU_UP")}},
         {"PAD::IS_CONTROL_JUST_PRESSED", {c.group, HashOf("INPUT_GAME_MENU_DOWN")}},
         {"PAD::IS_DISABLED_CONTROL_JUST_PRESSED", {c.group, HashOf("INPUT_GAME_MENU_LEFT")}},
         {"PAD::IS_DISABLED_CONTROL_JUST_PRESSED", {c.group, HashOf("INPUT_GAME_MENU_RIGHT")}}}));
  }
}

TEST_F(MenuInputTest, EachControlSetsItsOwnFlagOnly) {
  struct Flags {
    bool select, back, up, down, left, right;
    // The defaulted comparison covers all six members, so a case compares the whole set in one
    // step.
    bool operator==(const Flags&) const = default;
  };
  struct Case {
    const char* control;
    Flags expected;
  };
  const std::vector<Case> cases = {
      {"INPUT_GAME_MENU_ACCEPT", {true, false, false, false, false, false}},
      {"INPUT_GAME_MENU_CANCEL", {false, true, false, false, false, false}},
      {"INPUT_GAME_MENU_UP", {false, false, true, false, false, false}},
      {"INPUT_GAME_MENU_DOWN", {false, false, false, true, false, false}},
      {"INPUT_GAME_MENU_LEFT", {false, false, false, false, true, false}},
      {"INPUT_GAME_MENU_RIGHT", {false, false, false, false, false, true}},
  };
  for (const bool keyboard : {true, false}) {
    world().controls.usingKeyboard = keyboard;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.control) + (keyboard ? " on keyboard" : " on gamepad"));
      world().controls.Tap(c.control);
      inside().PollInput();
      const Flags got{
          inside().selectControlPressed, inside().backControlPressed, inside().upPressed,
          inside().downPressed,          inside().leftPressed,        inside().rightPressed};
      // A tap that raised a second flag would fail here too, since the five other members are
      // expected to be false.
      EXPECT_TRUE(got == c.expected);
      // The prompts are hidden, so the controls decide select and back.
      EXPECT_EQ(inside().selectPressed, c.expected.select);
      EXPECT_EQ(inside().backPressed, c.expected.back);
      // The tap has to end with its frame, or the next case would find two controls at once.
      host.EndFrame();
    }
  }
  // The last case left rightPressed true, so this poll shows that flags are written again on a
  // quiet frame and do not linger.
  inside().PollInput();
  EXPECT_FALSE(inside().selectControlPressed || inside().backControlPressed || inside().upPressed ||
               inside().downPressed || inside().leftPressed || inside().rightPressed ||
               inside().selectPressed || inside().backPressed)
      << "a frame without input clears every flag";
}

// The two gates decide whether the prompt's own answer or the control counts.
TEST_F(MenuInputTest, APromptThatPassesBothGatesDecidesAlone) {
  struct Case {
    const char* what;
    bool valid, active, completed, controlFired;
    bool expected;
    // The natives asked, in order, up to the first gate that says no.
    std::vector<const char*> promptCalls;  // per prompt, in order
  };
  // The answers after a closed gate are deliberately contrary. In the first case active and
  // completed are true but go unasked, because valid is false, and the result follows the control.
  // In the third, completed is true and the result is still false, since neither the active gate
  // nor the control agrees.
  const std::vector<Case> cases = {
      {"not valid: the control decides",
       false,
       true,
       true,
       true,
       true,
       {"HUD::_UI_PROMPT_IS_VALID"}},
      {"not valid, no control", false, true, true, false, false, {"HUD::_UI_PROMPT_IS_VALID"}},
      {"valid but not active: the control decides",
       true,
       false,
       true,
       false,
       false,
       {"HUD::_UI_PROMPT_IS_VALID", "HUD::_UI_PROMPT_IS_ACTIVE"}},
      {"valid, not active, control fired",
       true,
       false,
       false,
       true,
       true,
       {"HUD::_UI_PROMPT_IS_VALID", "HUD::_UI_PROMPT_IS_ACTIVE"}},
      {"both gates, not completed, although the control fired",
       true,
       true,
       false,
       true,
       false,
       {"HUD::_UI_PROMPT_IS_VALID", "HUD::_UI_PROMPT_IS_ACTIVE",
        "HUD::_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED"}},
      {"both gates, completed without the control",
       true,
       true,
       true,
       false,
       true,
       {"HUD::_UI_PROMPT_IS_VALID", "HUD::_UI_PROMPT_IS_ACTIVE",
        "HUD::_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The handlers refer to an element of cases, which outlives the loop, and are set anew for
    // each case. One answer serves both prompts, so select and back share a single expected value.
    host.On("HUD::_UI_PROMPT_IS_VALID",
            [&c](sim::NativeContext& call) { call.ReturnBool(c.valid); });
    host.On("HUD::_UI_PROMPT_IS_ACTIVE",
            [&c](sim::NativeContext& call) { call.ReturnBool(c.active); });
    host.On("HUD::_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED",
            [&c](sim::NativeContext& call) { call.ReturnBool(c.completed); });
    if (c.controlFired) {
      world().controls.Tap("INPUT_GAME_MENU_ACCEPT");
      world().controls.Tap("INPUT_GAME_MENU_CANCEL");
    }
    log().Clear();
    inside().PollInput();
    // The raw control flag reports the control even where the prompt overrules it; the decision
    // shows in selectPressed and backPressed alone.
    EXPECT_EQ(inside().selectControlPressed, c.controlFired);
    EXPECT_EQ(inside().selectPressed, c.expected);
    EXPECT_EQ(inside().backPressed, c.expected);

    // The whole chain for select comes before the chain for back: two calls when the prompts are
    // not valid, four when they are not active, six when both gates pass.
    std::vector<ExpectedCall> expected;
    for (const Prompt prompt : {inside().selectPrompt, inside().backPrompt}) {
      for (const char* name : c.promptCalls) {
        // The completion native takes a second argument, 0, where the two gates take just the
        // prompt.
        if (std::string(name) == "HUD::_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED") {
          expected.push_back({name, {prompt, 0}});
        } else {
          expected.push_back({name, {prompt}});
        }
      }
    }
    EXPECT_TRUE(CallsAre(Only(log(), {"HUD::_UI_PROMPT_IS_VALID", "HUD::_UI_PROMPT_IS_ACTIVE",
                                      "HUD::_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED"}),
                         expected));
    // Ends the taps, so that a case without a control does not inherit those of the case before
    // it.
    host.EndFrame();
  }
}

TEST_F(MenuInputTest, TheShownBackPromptFiresWhenItsControlIsReleased) {
  // In the game: the prompts are shown while the menu is open, and a shown
  // prompt in standard mode completes when its control comes up.
  UiPromptSetVisible(inside().backPrompt, true);
  // The constructor leaves the prompt hidden and disabled, so both states have to be raised before
  // it can take part.
  UiPromptSetEnabled(inside().backPrompt, true);
  world().controls.Release(sim::NameHash("INPUT_GAME_MENU_CANCEL"));
  inside().PollInput();
  EXPECT_TRUE(inside().backPressed);
  // The Select prompt is still hidden and its control was not touched.
  EXPECT_FALSE(inside().selectPressed);
}

}  // namespace
