// The names a scenario (or a person at the keyboard or the pad) uses for the
// game's input: each key and pad button drives the controls the game binds
// to it by default, and names are matched ignoring case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sim/NameHash.h"
#include "tools/scenario/InputNames.h"

namespace {

using simcmd::Device;

// Checks the tables between input names and game controls in both directions. ResolveInput turns a
// name plus the device in use into an InputTarget, and InputLabelForControl goes back from a
// control's hash to the label a prompt shows. Expected controls are written as readable names and
// pass through Hashes, which keeps their order, because the targets hold only hashes. A last test
// walks the binding tables themselves, so a mistyped control there fails even when no case names
// it.
std::vector<std::uint32_t> Hashes(std::vector<const char*> controls) {
  std::vector<std::uint32_t> hashes;
  for (const char* control : controls) hashes.push_back(sim::NameHash(control));
  return hashes;
}

// One name on one device and the whole target it must give. virtualKey is 0 wherever isKey is
// false, and an empty controls list means the name is accepted but drives no control, as with
// Shift or LB.
struct NameCase {
  const char* name;
  Device device;
  bool isKey;
  unsigned virtualKey;
  std::vector<const char*> controls;
};

TEST(InputNames, AKeyOrPadButtonDrivesTheControlsTheGameBindsToIt) {
  const NameCase cases[] = {
      {"INPUT_GAME_MENU_DOWN", Device::Keyboard, false, 0, {"INPUT_GAME_MENU_DOWN"}},
      {"input_game_menu_down", Device::Gamepad, false, 0, {"INPUT_GAME_MENU_DOWN"}},
      {"Down", Device::Keyboard, true, 0x28, {"INPUT_GAME_MENU_DOWN"}},
      {"DOWN", Device::Gamepad, true, 0x28, {"INPUT_GAME_MENU_DOWN"}},
      // Esc is Back, and the game's pause menu unless a script keeps it shut.
      {"Esc",
       Device::Keyboard,
       true,
       0x1B,
       {"INPUT_GAME_MENU_CANCEL", "INPUT_FRONTEND_PAUSE_ALTERNATE"}},
      {"P", Device::Keyboard, true, 0x50, {"INPUT_FRONTEND_PAUSE"}},
      {"Start", Device::Gamepad, false, 0, {"INPUT_FRONTEND_PAUSE"}},
      {"E", Device::Keyboard, true, 0x45, {"INPUT_ENTER"}},
      {"Alt",
       Device::Keyboard,
       true,
       0x12,
       {"INPUT_SELECT_RADAR_MODE", "INPUT_REVEAL_HUD", "INPUT_HUD_SPECIAL"}},
      {"Shift", Device::Keyboard, true, 0x10, {}},
      {"A", Device::Gamepad, false, 0, {"INPUT_GAME_MENU_ACCEPT"}},
      {"a", Device::Keyboard, false, 0, {"INPUT_GAME_MENU_ACCEPT"}},  // no key is called A
      {"B", Device::Gamepad, false, 0, {"INPUT_GAME_MENU_CANCEL"}},
      {"Y", Device::Gamepad, false, 0, {"INPUT_ENTER"}},
      {"dpadup", Device::Gamepad, false, 0, {"INPUT_GAME_MENU_UP"}},
      {"DpadDown",
       Device::Gamepad,
       false,
       0,
       {"INPUT_GAME_MENU_DOWN", "INPUT_SELECT_RADAR_MODE", "INPUT_REVEAL_HUD",
        "INPUT_HUD_SPECIAL"}},
      {"DpadLeft", Device::Gamepad, false, 0, {"INPUT_GAME_MENU_LEFT", "INPUT_PLAYER_MENU"}},
      {"DpadRight", Device::Gamepad, false, 0, {"INPUT_GAME_MENU_RIGHT"}},
      {"LB", Device::Gamepad, false, 0, {}},
      {"RB", Device::Gamepad, false, 0, {}},
      // X is a key and a pad button: the device in use decides.
      {"X", Device::Keyboard, true, 0x58, {"INPUT_EXPAND_RADAR"}},
      {"x", Device::Gamepad, false, 0, {"INPUT_EXPAND_RADAR"}},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) +
                 (c.device == Device::Keyboard ? " on the keyboard" : " on the pad"));
    // A new target for each case, so nothing an earlier name filled in can make a later one pass.
    simcmd::InputTarget target;
    ASSERT_TRUE(simcmd::ResolveInput(c.name, c.device, target));
    EXPECT_EQ(target.isKey, c.isKey);
    EXPECT_EQ(target.virtualKey, c.virtualKey);
    // Vector equality checks order and count too: DpadDown must give its four hashes in the order
    // listed, with none extra.
    EXPECT_EQ(target.controls, Hashes(c.controls));
  }
}

// Near misses are refused on both devices: a swapped letter pair, a space inside "Dpad Up" or a
// doubled last letter must not fall back to the closest name.
TEST(InputNames, NamesThatAreNoneOfThemAreRefused) {
  for (const char* name : {"", "Select", "INPUT_GAME_MENU_DWON", "Dpad Up", "Enterr", "LT"}) {
    simcmd::InputTarget target;
    EXPECT_FALSE(simcmd::ResolveInput(name, Device::Keyboard, target)) << name;
    EXPECT_FALSE(simcmd::ResolveInput(name, Device::Gamepad, target)) << name;
  }
}

// A control reached by several keys still has one label: Esc also drives INPUT_GAME_MENU_CANCEL,
// yet the keyboard prompt shows Backspace.
TEST(InputNames, APromptShowsTheButtonOfTheDeviceInUse) {
  struct LabelCase {
    const char* control;
    const char* keyboard;
    const char* pad;
  };
  const LabelCase cases[] = {
      {"INPUT_ENTER", "E", "Y"},
      {"INPUT_GAME_MENU_ACCEPT", "Enter", "A"},
      {"INPUT_GAME_MENU_CANCEL", "Backspace", "B"},
      {"INPUT_GAME_MENU_DOWN", "Down", "DpadDown"},
      // No key or button is known for it: the control's own name.
      {"INPUT_OPEN_JOURNAL", "INPUT_OPEN_JOURNAL", "INPUT_OPEN_JOURNAL"},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(simcmd::InputLabelForControl(sim::NameHash(c.control), Device::Keyboard), c.keyboard)
        << c.control;
    EXPECT_EQ(simcmd::InputLabelForControl(sim::NameHash(c.control), Device::Gamepad), c.pad)
        << c.control;
  }
}

TEST(InputNames, EveryBoundControlIsOneThePluginReads) {
  // A binding may have an empty control, meaning it drives nothing there; any other name must be
  // one FindControl knows.
  const auto known = [](std::string_view control) {
    return control.empty() || !simcmd::FindControl(control).empty();
  };
  for (const simcmd::KeyBinding& key : simcmd::KeyBindings()) {
    EXPECT_TRUE(known(key.control)) << key.key << " -> " << key.control;
  }
  for (const simcmd::PadBinding& button : simcmd::PadBindings()) {
    EXPECT_TRUE(known(button.control)) << button.button << " -> " << button.control;
  }
}

}  // namespace
