/*
 * Searches two constant tables that tie key names and pad button names to the game's control
 * names. ResolveInput goes from a typed name to an InputTarget: a control name is tried first,
 * then both tables in the order the device sets, and the controls of all rows sharing the name are
 * gathered as hashes. InputLabelForControl goes back from a hash to the first row that matches, so
 * the order of rows decides which label a person sees. Names typed by a person are compared
 * through SameName, and nothing here keeps state between calls.
 */
#include "tools/scenario/InputNames.h"

#include <algorithm>
#include <cctype>

#include "sim/HashNames.h"
#include "sim/NameHash.h"

namespace simcmd {
namespace {

// The game's default keyboard bindings of the controls the plug-in reads.
constexpr KeyBinding kKeys[] = {
    {"Enter", 0x0D, "INPUT_GAME_MENU_ACCEPT"},
    {"Backspace", 0x08, "INPUT_GAME_MENU_CANCEL"},
    {"Esc", 0x1B, "INPUT_GAME_MENU_CANCEL"},
    {"Esc", 0x1B, "INPUT_FRONTEND_PAUSE_ALTERNATE"},  // the game's pause menu, unless disabled
    {"P", 0x50, "INPUT_FRONTEND_PAUSE"},
    {"Up", 0x26, "INPUT_GAME_MENU_UP"},
    {"Down", 0x28, "INPUT_GAME_MENU_DOWN"},
    {"Left", 0x25, "INPUT_GAME_MENU_LEFT"},
    {"Right", 0x27, "INPUT_GAME_MENU_RIGHT"},
    {"E", 0x45, "INPUT_ENTER"},
    {"Alt", 0x12, "INPUT_SELECT_RADAR_MODE"},
    {"Alt", 0x12, "INPUT_REVEAL_HUD"},
    {"Alt", 0x12, "INPUT_HUD_SPECIAL"},
    {"L", 0x4C, "INPUT_PLAYER_MENU"},
    {"X", 0x58, "INPUT_EXPAND_RADAR"},
    {"Shift", 0x10, ""},  // the menu reads the key itself, for ten-row steps
    {"F7", 0x76, ""},     // none of these controls; samples/hello-menu opens its page on it
};

// The game's default gamepad bindings of those controls. The journal,
// satchel, crafting, emote, wheel and interaction controls and the two
// whistles have no default button known here, so no button presses them;
// nor is any of them known to sit on the shoulders.
constexpr PadBinding kPadButtons[] = {
    {"A", "INPUT_GAME_MENU_ACCEPT"},
    {"B", "INPUT_GAME_MENU_CANCEL"},
    {"X", "INPUT_EXPAND_RADAR"},
    {"Y", "INPUT_ENTER"},
    {"DpadUp", "INPUT_GAME_MENU_UP"},
    {"DpadDown", "INPUT_GAME_MENU_DOWN"},
    {"DpadDown", "INPUT_SELECT_RADAR_MODE"},
    {"DpadDown", "INPUT_REVEAL_HUD"},
    {"DpadDown", "INPUT_HUD_SPECIAL"},
    {"DpadLeft", "INPUT_GAME_MENU_LEFT"},
    {"DpadLeft", "INPUT_PLAYER_MENU"},
    {"DpadRight", "INPUT_GAME_MENU_RIGHT"},
    {"Start", "INPUT_FRONTEND_PAUSE"},
    {"LB", ""},
    {"RB", ""},
};

// The pointer returned points into the table the span covers. The tables are constants with static
// lifetime, so callers may keep it. Where a name has several rows, the caller gets the topmost and
// must go over the table again for the rest, as BoundControls does.
template <typename Row, typename Name>
const Row* FirstRow(std::span<const Row> rows, std::string_view name, Name nameOf) {
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [&](const Row& row) { return SameName(nameOf(row), name); });
  return found == rows.end() ? nullptr : &*found;
}

// The controls of every row named like `first`.
template <typename Row, typename Name>
std::vector<std::uint32_t> BoundControls(std::span<const Row> rows, const Row& first, Name nameOf) {
  std::vector<std::uint32_t> controls;
  for (const Row& row : rows) {
    // Rows with an empty control are skipped, since the hash of an empty name would otherwise
    // count as a control to press. Esc yields two hashes, INPUT_GAME_MENU_CANCEL and
    // INPUT_FRONTEND_PAUSE_ALTERNATE, while Shift yields an empty list.
    if (SameName(nameOf(row), nameOf(first)) && !row.control.empty())
      controls.push_back(sim::NameHash(row.control));
  }
  return controls;
}

bool ResolveKey(std::string_view name, InputTarget& target) {
  const KeyBinding* key = FindKey(name);
  if (key == nullptr) return false;
  // The target is assigned as a whole and only after the name was found, so a failed try leaves it
  // untouched for the next one. Its name takes the table's spelling: "down" becomes "Down".
  target = {std::string(key->key), true, key->virtualKey,
            BoundControls(KeyBindings(), *key, [](const KeyBinding& row) { return row.key; })};
  return true;
}

bool ResolvePadButton(std::string_view name, InputTarget& target) {
  const PadBinding* button = FindPadButton(name);
  if (button == nullptr) return false;
  // No virtual key goes with a pad button, so isKey stays false and only the controls are driven.
  target = {
      std::string(button->button), false, 0,
      BoundControls(PadBindings(), *button, [](const PadBinding& row) { return row.button; })};
  return true;
}

}  // namespace

std::span<const std::string_view> ControlNames() { return sim::ControlNames(); }
std::span<const KeyBinding> KeyBindings() { return kKeys; }
std::span<const PadBinding> PadBindings() { return kPadButtons; }

bool SameName(std::string_view a, std::string_view b) {
  // The form of std::equal with both ends also compares lengths, so "Down" does not match "DownX"
  // and neither string is read past its end.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // std::tolower is undefined for negative values other than EOF, which a plain char above 0x7F
    // can be, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view FindControl(std::string_view name) {
  for (std::string_view control : ControlNames()) {
    if (SameName(control, name)) return control;
  }
  return {};
}

const KeyBinding* FindKey(std::string_view name) {
  return FirstRow(KeyBindings(), name, [](const KeyBinding& row) { return row.key; });
}

const PadBinding* FindPadButton(std::string_view name) {
  return FirstRow(PadBindings(), name, [](const PadBinding& row) { return row.button; });
}

bool ResolveInput(std::string_view name, Device device, InputTarget& target) {
  if (const std::string_view control = FindControl(name); !control.empty()) {
    target = {std::string(control), false, 0, {sim::NameHash(control)}};
    return true;
  }
  // The device sets only which table goes first; the other still serves as fallback. "X" with a
  // gamepad is the pad button, with the keyboard the key 0x58, while "Enter" is found as a key
  // with either.
  if (device == Device::Gamepad) return ResolvePadButton(name, target) || ResolveKey(name, target);
  return ResolveKey(name, target) || ResolvePadButton(name, target);
}

std::string InputLabelForControl(std::uint32_t controlHash, Device device) {
  const auto bound = [controlHash](std::string_view control) {
    return !control.empty() && sim::NameHash(control) == controlHash;
  };
  if (device == Device::Keyboard) {
    // The first bound row wins: INPUT_GAME_MENU_CANCEL is shown as "Backspace", not "Esc", because
    // its row stands higher. Moving rows changes the labels.
    for (const KeyBinding& key : KeyBindings()) {
      if (bound(key.control)) return std::string(key.key);
    }
  } else {
    for (const PadBinding& button : PadBindings()) {
      if (bound(button.control)) return std::string(button.button);
    }
  }
  for (std::string_view control : ControlNames()) {
    if (sim::NameHash(control) == controlHash) return std::string(control);
  }
  // Reached only by a hash that matches neither a binding of this device nor a listed control.
  return "?";
}

std::string ButtonForPrompt(std::uint32_t controlHash, bool keyboardInUse) {
  return InputLabelForControl(controlHash, keyboardInUse ? Device::Keyboard : Device::Gamepad);
}

}  // namespace simcmd
