#pragma once
// The controls a scenario can press by the game's name for them, and the
// keyboard keys a person presses, each with the controls the game binds to
// it by default (Enter: INPUT_GAME_MENU_ACCEPT; E: INPUT_ENTER; ...).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace simcmd {

struct ControlName {
  std::string_view name;      // "INPUT_GAME_MENU_DOWN"
  std::string_view keyboard;  // the default keyboard binding, for people to read
};

struct KeyName {
  std::string_view name;  // "Down"
  unsigned virtualKey;    // the Windows virtual-key code the host forwards
  std::vector<std::string_view> controls;  // bound to the key by default
};

const std::vector<ControlName>& Controls();
const std::vector<KeyName>& Keys();

// Null when the name is not one of them. Control names match exactly; key
// names ignore case ("down", "Down").
const ControlName* FindControl(std::string_view name);
const KeyName* FindKey(std::string_view name);

// What a press or a hold acts on: a control, or a key with its bound controls.
struct InputTarget {
  std::string name;
  bool isKey = false;
  unsigned virtualKey = 0;
  std::vector<std::uint32_t> controls;  // name hashes
};
bool ResolveInput(std::string_view name, InputTarget& target);

// "Enter" for INPUT_GAME_MENU_ACCEPT: the key a person would press.
std::string KeyLabelForControl(std::uint32_t controlHash);

}  // namespace simcmd
