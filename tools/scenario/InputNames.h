#pragma once
// The names a person uses for the game's input: the controls the plug-in
// reads or suppresses, by the game's name for them, and the keyboard keys and
// gamepad buttons the game binds to those controls by default (Enter and A:
// INPUT_GAME_MENU_ACCEPT; E and Y: INPUT_ENTER; ...). One row per key or
// button and control, so a program that reads keys or pad buttons of its own
// can look up the controls they drive. Names are matched ignoring case
// everywhere ("down", "Down", "input_enter").
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace simcmd {

// A keyboard key and one control the game binds to it by default. A key
// that drives no control of the game's (Shift, which the menu reads itself)
// has one row with an empty control.
struct KeyBinding {
  std::string_view key;      // "Down"
  unsigned virtualKey;       // 0x28: the Windows virtual-key code the host forwards
  std::string_view control;  // "INPUT_GAME_MENU_DOWN"
};

// A gamepad button and one control the game binds to it by default. A
// button no control of the plug-in's is known to be bound to has one row with
// an empty control.
struct PadBinding {
  std::string_view button;   // "DpadDown"
  std::string_view control;  // "INPUT_GAME_MENU_DOWN"
};

// The controls the plug-in reads or suppresses, by the game's name.
std::span<const std::string_view> ControlNames();
std::span<const KeyBinding> KeyBindings();
std::span<const PadBinding> PadBindings();

// The same name, ignoring case.
bool SameName(std::string_view a, std::string_view b);

// The control's name as the table writes it, or empty when it is not one.
std::string_view FindControl(std::string_view name);
// The key's first row, or null when it is no key.
const KeyBinding* FindKey(std::string_view name);
// The button's first row, or null when it is no pad button.
const PadBinding* FindPadButton(std::string_view name);

enum class Device { Keyboard, Gamepad };

// What a press or a hold acts on: a control, a key with the controls bound
// to it, or a pad button with the controls bound to it.
struct InputTarget {
  std::string name;
  bool isKey = false;  // a key also sends its keyboard message
  unsigned virtualKey = 0;
  std::vector<std::uint32_t> controls;  // name hashes
  bool operator==(const InputTarget&) const = default;
};
// A control by its name, else a key or a pad button. X is both a key and a
// pad button (both bound to INPUT_EXPAND_RADAR): the device in use decides.
// False when the name is none of them.
bool ResolveInput(std::string_view name, Device device, InputTarget& target);

// The key (on the keyboard) or the button (on a gamepad) a person presses for
// the control, e.g. "E" or "Y" for INPUT_ENTER; the control's own name when
// no key or button is known to be bound to it.
std::string InputLabelForControl(std::uint32_t controlHash, Device device);
// The same for a prompt on the world panel, with the keyboard or a gamepad in use.
std::string ButtonForPrompt(std::uint32_t controlHash, bool keyboardInUse);

}  // namespace simcmd
