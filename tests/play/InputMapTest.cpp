// The play window's one table of keys and buttons: each game key sends the
// host the keyboard message of its Windows virtual key and presses the
// controls the game binds to it by default; a gamepad button presses its
// control with no keyboard message; walking and developer keys are no game
// input at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "sim/NameHash.h"
#include "tools/newspaper-play/InputMap.h"
#include "tools/newspaper-play/Session.h"
#include "tools/scenario/InputNames.h"

namespace {

using play::Use;
using play::Walk;

// Holds the binding table to its rules from two sides: expected rows are looked up key by key and
// button by button, then the whole table is walked for rules about its entries. A binding's input
// name is resolved by the same ResolveInput that scenario files rely on, so the window cannot use
// a name that a recording could not say. Resolved controls are hashes, so expected names are
// hashed first, in their order, and compared as whole vectors. The help panel is checked against
// the same table at the end.
std::vector<std::uint32_t> Hashes(const std::vector<std::string>& names) {
  std::vector<std::uint32_t> hashes;
  for (const std::string& name : names) hashes.push_back(sim::NameHash(name));
  return hashes;
}

// What one key has to resolve to. An empty `controls` is a real expectation: Shift sends its
// virtual key and presses nothing.
struct KeyCase {
  SDL_Scancode key;
  unsigned virtualKey;
  std::vector<std::string> controls;
  Use use;
  Walk walk;
};

// Two keys may share one meaning, as Return and keypad Enter both give 0x0D, and one key may have
// two: Up sends 0x26 for the menu and also walks toward the seller.
const KeyCase kGameKeys[] = {
    {SDL_SCANCODE_RETURN, 0x0D, {"INPUT_GAME_MENU_ACCEPT"}, Use::Press, Walk::None},
    {SDL_SCANCODE_KP_ENTER, 0x0D, {"INPUT_GAME_MENU_ACCEPT"}, Use::Press, Walk::None},
    {SDL_SCANCODE_BACKSPACE, 0x08, {"INPUT_GAME_MENU_CANCEL"}, Use::Press, Walk::None},
    {SDL_SCANCODE_ESCAPE,
     0x1B,
     {"INPUT_GAME_MENU_CANCEL", "INPUT_FRONTEND_PAUSE_ALTERNATE"},
     Use::Press,
     Walk::None},
    {SDL_SCANCODE_UP, 0x26, {"INPUT_GAME_MENU_UP"}, Use::Press, Walk::Toward},
    {SDL_SCANCODE_DOWN, 0x28, {"INPUT_GAME_MENU_DOWN"}, Use::Press, Walk::Away},
    {SDL_SCANCODE_LEFT, 0x25, {"INPUT_GAME_MENU_LEFT"}, Use::Press, Walk::Toward},
    {SDL_SCANCODE_RIGHT, 0x27, {"INPUT_GAME_MENU_RIGHT"}, Use::Press, Walk::Away},
    {SDL_SCANCODE_E, 0x45, {"INPUT_ENTER"}, Use::Hold, Walk::None},
    // Shift is read by the menu from the keyboard messages alone.
    {SDL_SCANCODE_LSHIFT, 0x10, {}, Use::Message, Walk::None},
    {SDL_SCANCODE_RSHIFT, 0x10, {}, Use::Message, Walk::None},
    // The game's own menus and map, which the open menu keeps from the game.
    {SDL_SCANCODE_LALT,
     0x12,
     {"INPUT_SELECT_RADAR_MODE", "INPUT_REVEAL_HUD", "INPUT_HUD_SPECIAL"},
     Use::Press,
     Walk::None},
    {SDL_SCANCODE_L, 0x4C, {"INPUT_PLAYER_MENU"}, Use::Press, Walk::None},
    {SDL_SCANCODE_X, 0x58, {"INPUT_EXPAND_RADAR"}, Use::Press, Walk::None},
};

TEST(PlayKeys, GameKeysSendTheirVirtualKeyAndPressTheControlsBoundToThem) {
  for (const KeyCase& c : kGameKeys) {
    const play::Binding* binding = play::ForKey(c.key);
    // Stops the test on a key without a binding, since the pointer is read right below.
    ASSERT_NE(binding, nullptr) << SDL_GetScancodeName(c.key);
    simcmd::InputTarget target;
    ASSERT_TRUE(simcmd::ResolveInput(binding->input, simcmd::Device::Keyboard, target))
        << binding->input;
    EXPECT_TRUE(target.isKey) << binding->input;
    EXPECT_EQ(target.virtualKey, c.virtualKey) << binding->input;
    // Compares number and order too: Escape must give exactly two hashes, menu cancel first and
    // the pause control second.
    EXPECT_EQ(target.controls, Hashes(c.controls)) << binding->input;
    EXPECT_EQ(binding->use, c.use) << binding->input;
    EXPECT_EQ(binding->walk, c.walk) << binding->input;
  }
}

// Unlike the arrow keys, which walk and also press menu controls, these carry a walk direction
// alone. The empty input name means there is nothing to resolve or send.
TEST(PlayKeys, WasdOnlyWalk) {
  const std::pair<SDL_Scancode, Walk> walks[] = {{SDL_SCANCODE_W, Walk::Toward},
                                                 {SDL_SCANCODE_A, Walk::Toward},
                                                 {SDL_SCANCODE_S, Walk::Away},
                                                 {SDL_SCANCODE_D, Walk::Away}};
  for (const auto& [key, walk] : walks) {
    const play::Binding* binding = play::ForKey(key);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->walk, walk);
    EXPECT_EQ(binding->use, Use::None);
    EXPECT_TRUE(binding->input.empty());
  }
}

// Has no virtual key or walk, since a pad button sends no keyboard message. `controls` must not be
// empty, because a failed lookup prints its first entry.
struct PadCase {
  SDL_GameControllerButton button;
  std::vector<std::string> controls;
  Use use;
};

// One button can stand for several controls at once: D-pad down moves down in the menu and presses
// the three controls that Left Alt presses on the keyboard.
const PadCase kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, {"INPUT_GAME_MENU_ACCEPT"}, Use::Press},
    {SDL_CONTROLLER_BUTTON_B, {"INPUT_GAME_MENU_CANCEL"}, Use::Press},
    {SDL_CONTROLLER_BUTTON_X, {"INPUT_EXPAND_RADAR"}, Use::Press},
    {SDL_CONTROLLER_BUTTON_Y, {"INPUT_ENTER"}, Use::Hold},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, {"INPUT_GAME_MENU_UP"}, Use::Press},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN,
     {"INPUT_GAME_MENU_DOWN", "INPUT_SELECT_RADAR_MODE", "INPUT_REVEAL_HUD", "INPUT_HUD_SPECIAL"},
     Use::Press},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {"INPUT_GAME_MENU_LEFT", "INPUT_PLAYER_MENU"}, Use::Press},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {"INPUT_GAME_MENU_RIGHT"}, Use::Press},
    {SDL_CONTROLLER_BUTTON_START, {"INPUT_FRONTEND_PAUSE"}, Use::Press},
};

TEST(PlayKeys, PadButtonsPressTheirControlsWithoutAKeyboardMessage) {
  for (const PadCase& c : kPadButtons) {
    const play::Binding* binding = play::ForPadButton(c.button);
    ASSERT_NE(binding, nullptr) << c.controls.front();
    simcmd::InputTarget target;
    ASSERT_TRUE(simcmd::ResolveInput(binding->input, simcmd::Device::Gamepad, target))
        << binding->input;
    // The default target is not enough to go by here; resolving for the gamepad must itself leave
    // the key flag unset, or the button would also send a virtual key.
    EXPECT_FALSE(target.isKey) << binding->input;
    EXPECT_EQ(target.controls, Hashes(c.controls)) << binding->input;
    EXPECT_EQ(binding->use, c.use) << binding->input;
  }
}

TEST(PlayKeys, EveryDeveloperActionHasOneKeyAndIsNoGameInput) {
  std::set<play::DevKey> seen;
  for (const play::Binding& binding : play::Bindings()) {
    // Ordinary bindings carry None and are passed over; what follows applies to developer keys
    // alone.
    if (binding.dev == play::DevKey::None) continue;
    seen.insert(binding.dev);
    EXPECT_EQ(binding.use, Use::None) << binding.label;
    EXPECT_EQ(binding.walk, Walk::None) << binding.label;
    EXPECT_NE(binding.key, SDL_SCANCODE_UNKNOWN) << binding.label;
  }
  // Takes the number of Quit as the count of actions, which works while None is 0, the values have
  // no gaps and Quit stays last. An action added after Quit needs this line changed with it.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(play::DevKey::Quit));  // every value after None
}

TEST(PlayKeys, EachKeyAndButtonHasOneMeaning) {
  std::set<int> keys;
  std::set<int> buttons;
  std::set<int> mouseButtons;
  std::set<int> axes;
  for (const play::Binding& binding : play::Bindings()) {
    // Each comparison counts as 0 or 1, so the sum is the number of sources set. Pad buttons and
    // axes are compared with INVALID and not with 0, because 0 is a real button (A) and a real
    // axis (left X).
    const int sources = (binding.key != SDL_SCANCODE_UNKNOWN) + (binding.mouseButton != 0) +
                        (binding.padButton != SDL_CONTROLLER_BUTTON_INVALID) +
                        (binding.padAxis != SDL_CONTROLLER_AXIS_INVALID);
    EXPECT_EQ(sources, 1) << binding.label << ": one key, mouse button, pad button or trigger";
    const bool isKey = binding.key != SDL_SCANCODE_UNKNOWN;
    if (isKey) {
      // insert gives false in `second` when the value is already there, so a key bound twice fails
      // at its second entry, with that entry's label.
      EXPECT_TRUE(keys.insert(binding.key).second) << binding.label;
    }
    if (binding.padButton != SDL_CONTROLLER_BUTTON_INVALID) {
      EXPECT_TRUE(buttons.insert(binding.padButton).second) << binding.label;
    }
    if (binding.mouseButton != 0) {
      EXPECT_TRUE(mouseButtons.insert(binding.mouseButton).second) << binding.label;
    }
    if (binding.padAxis != SDL_CONTROLLER_AXIS_INVALID) {
      EXPECT_TRUE(axes.insert(binding.padAxis).second) << binding.label;
    }
    // A game input names a key or pad button that scenario files know; the
    // lock-on is a step of its own (focus, unfocus).
    const simcmd::Device device = isKey ? simcmd::Device::Keyboard : simcmd::Device::Gamepad;
    simcmd::InputTarget target;
    // Walking and developer keys have Use::None and no input to resolve. The right mouse button is
    // no key and would be looked up as a pad name, but as a lock-on it is left out here.
    if (binding.use != Use::None && binding.use != Use::LockOn) {
      EXPECT_TRUE(simcmd::ResolveInput(binding.input, device, target)) << binding.label;
      EXPECT_EQ(target.isKey, isKey) << binding.label;
    }
  }
  // A source without a binding gives null, which callers have to test before they use the result.
  EXPECT_EQ(play::ForKey(SDL_SCANCODE_Z), nullptr);
  EXPECT_EQ(play::ForPadButton(SDL_CONTROLLER_BUTTON_GUIDE), nullptr);
  EXPECT_EQ(play::ForMouseButton(SDL_BUTTON_LEFT), nullptr);
  EXPECT_EQ(play::ForPadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), nullptr);
}

// The game's lock-on control, INPUT_INTERACT_LOCKON: the right mouse button
// and the pad's left trigger, held.
TEST(PlayKeys, TheRightMouseButtonAndLeftTriggerLockOn) {
  // Both lookups are made while the list is built, and each is tested for null before it is read.
  for (const play::Binding* binding : {play::ForMouseButton(SDL_BUTTON_RIGHT),
                                       play::ForPadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT)}) {
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->use, Use::LockOn) << binding->label;
  }
}

// The on-screen help is made from the same table: every key and button is on
// a line with what it does, developer keys in their own section.
TEST(PlayHelp, ShowsEveryKeyAndButtonWithWhatItDoes) {
  // Three sections in a fixed order: 0 for keyboard and mouse, 1 for the pad, 2 for developer
  // keys.
  const std::vector<preview::PanelSection> help = play::HelpSections();
  ASSERT_EQ(help.size(), 3u);
  for (const play::Binding& binding : play::Bindings()) {
    // The developer test comes first, so a developer binding belongs to section 2 whatever device
    // it is on.
    const std::size_t section = binding.dev != play::DevKey::None ? 2 : binding.onPad() ? 1 : 0;
    const auto& lines = help[section].lines;
    const bool shown = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      const std::size_t colon = line.find(": ");  // labels have none; a help may
      // Commas around the whole list let each label be matched entire. In a line starting "F1,
      // F12: " the list becomes ", F1, F12,", where ", F1," matches the first label and not the
      // beginning of the second.
      const std::string labels = ", " + line.substr(0, colon) + ",";
      // Both halves must fit on one line: the label among those before the colon, and the help
      // equal to everything after it. Keys sharing a line therefore share their help word for
      // word.
      return labels.find(", " + std::string(binding.label) + ",") != std::string::npos &&
             line.substr(colon + 2) == binding.help;
    });
    EXPECT_TRUE(shown) << binding.label << ": " << binding.help;
  }
}

}  // namespace
