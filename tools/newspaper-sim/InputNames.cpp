/*
 * Turns the name a scenario gives into the control hashes and key code a press acts on, and a
 * control hash back into a label for people. Two constant tables, built on first use, hold the
 * data; lookups scan them in order and return pointers into them, so callers own nothing.
 * ResolveInput tries control names before key names.
 */
#include "tools/newspaper-sim/InputNames.h"

#include <algorithm>
#include <cctype>

#include "sim/NameHash.h"

namespace simcmd {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because this form of std::equal reads b for as long as a runs. The
  // casts matter: tolower is undefined for a negative char.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

const std::vector<ControlName>& Controls() {
  static const std::vector<ControlName> controls = {
      {"INPUT_GAME_MENU_ACCEPT", "Enter"},
      {"INPUT_GAME_MENU_CANCEL", "Backspace"},
      {"INPUT_GAME_MENU_UP", "Up"},
      {"INPUT_GAME_MENU_DOWN", "Down"},
      {"INPUT_GAME_MENU_LEFT", "Left"},
      {"INPUT_GAME_MENU_RIGHT", "Right"},
      {"INPUT_ENTER", "E"},
      {"INPUT_SELECT_RADAR_MODE", "Alt"},
      {"INPUT_REVEAL_HUD", "Alt"},
      {"INPUT_PLAYER_MENU", "L"},
      {"INPUT_OPEN_JOURNAL", ""},
      {"INPUT_OPEN_SATCHEL_MENU", ""},
      {"INPUT_OPEN_SATCHEL_HORSE_MENU", ""},
      {"INPUT_OPEN_CRAFTING_MENU", ""},
      {"INPUT_OPEN_EMOTE_WHEEL", ""},
      {"INPUT_OPEN_WHEEL_MENU", ""},
      {"INPUT_EXPAND_RADAR", "X"},
      {"INPUT_INTERACTION_MENU", ""},
      {"INPUT_HUD_SPECIAL", "Alt"},
      {"INPUT_WHISTLE", ""},
      {"INPUT_WHISTLE_HORSEBACK", ""},
  };
  return controls;
}

// A control may sit under two keys, as cancel does under Backspace and Esc, and a key may have no
// controls, as Shift.
const std::vector<KeyName>& Keys() {
  static const std::vector<KeyName> keys = {
      {"Enter", 0x0D, {"INPUT_GAME_MENU_ACCEPT"}},
      {"Backspace", 0x08, {"INPUT_GAME_MENU_CANCEL"}},
      {"Esc", 0x1B, {"INPUT_GAME_MENU_CANCEL"}},
      {"Up", 0x26, {"INPUT_GAME_MENU_UP"}},
      {"Down", 0x28, {"INPUT_GAME_MENU_DOWN"}},
      {"Left", 0x25, {"INPUT_GAME_MENU_LEFT"}},
      {"Right", 0x27, {"INPUT_GAME_MENU_RIGHT"}},
      {"E", 0x45, {"INPUT_ENTER"}},
      {"Alt", 0x12, {"INPUT_SELECT_RADAR_MODE", "INPUT_REVEAL_HUD", "INPUT_HUD_SPECIAL"}},
      {"L", 0x4C, {"INPUT_PLAYER_MENU"}},
      {"X", 0x58, {"INPUT_EXPAND_RADAR"}},
      {"Shift", 0x10, {}},
  };
  return keys;
}

const ControlName* FindControl(std::string_view name) {
  for (const ControlName& control : Controls()) {
    if (control.name == name) return &control;
  }
  return nullptr;
}

const KeyName* FindKey(std::string_view name) {
  for (const KeyName& key : Keys()) {
    if (SameIgnoringCase(key.name, name)) return &key;
  }
  return nullptr;
}

// Leaves target untouched when it returns false.
bool ResolveInput(std::string_view name, InputTarget& target) {
  if (const ControlName* control = FindControl(name)) {
    target = {std::string(control->name), false, 0, {sim::NameHash(control->name)}};
    return true;
  }
  if (const KeyName* key = FindKey(name)) {
    // "alt" gives the table's spelling "Alt", code 0x12 and three hashes; "shift" succeeds with
    // none.
    target = {std::string(key->name), true, key->virtualKey, {}};
    for (std::string_view control : key->controls) target.controls.push_back(sim::NameHash(control));
    return true;
  }
  return false;
}

// A control without a keyboard binding is labelled with its own name, so INPUT_WHISTLE reads as
// itself; an unlisted hash gives "?".
std::string KeyLabelForControl(std::uint32_t controlHash) {
  for (const ControlName& control : Controls()) {
    if (sim::NameHash(control.name) == controlHash) {
      return control.keyboard.empty() ? std::string(control.name) : std::string(control.keyboard);
    }
  }
  return "?";
}

}  // namespace simcmd
