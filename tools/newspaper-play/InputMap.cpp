/*
 * Keeps the table that ties each key, mouse button, gamepad button and trigger to what it does,
 * with four lookups that search it by one kind of input each. A lookup walks the rows from the top
 * and returns the first match, so of two rows with the same input the later is never found. Each
 * row names a single input and fills the places of the others with "none" values, which the
 * lookups refuse to search for. One row can both press a control and walk, as the arrow keys do.
 */
#include "tools/newspaper-play/InputMap.h"

namespace play {

// Builds the table on the first call and returns that same vector afterwards. It is constant and
// lives until the program ends, so the pointers the lookups return stay valid and can be kept.
const std::vector<Binding>& Bindings() {
  using K = SDL_Scancode;
  // Fills the gamepad place in rows for keys, the mouse and the trigger; ForPadButton never
  // matches it.
  constexpr int kNoPad = SDL_CONTROLLER_BUTTON_INVALID;
  // A row has room for one key, so twins such as Enter and keypad Enter, or the two Shifts, take a
  // row each with the same names. A control on both keyboard and gamepad likewise needs two rows.
  // The developer keys and the plain walking keys have an empty second name and Use::None. The
  // values after the help text are given only where a row needs them: the flag that is true for
  // Ctrl+Q alone, then the mouse button, then the gamepad axis.
  static const std::vector<Binding> bindings = {
      // The game's default keyboard bindings, through the host's keyboard messages.
      {K::SDL_SCANCODE_RETURN, kNoPad, "Enter", "Enter", Use::Press, Walk::None, DevKey::None,
       "select, buy"},
      {K::SDL_SCANCODE_KP_ENTER, kNoPad, "Enter", "Enter", Use::Press, Walk::None, DevKey::None,
       "select, buy"},
      {K::SDL_SCANCODE_BACKSPACE, kNoPad, "Backspace", "Backspace", Use::Press, Walk::None,
       DevKey::None, "back"},
      {K::SDL_SCANCODE_ESCAPE, kNoPad, "Esc", "Esc", Use::Press, Walk::None, DevKey::None,
       "back; the game's pause menu unless kept shut"},
      {K::SDL_SCANCODE_UP, kNoPad, "Up", "Up", Use::Press, Walk::Toward, DevKey::None,
       "row up; walks toward"},
      {K::SDL_SCANCODE_DOWN, kNoPad, "Down", "Down", Use::Press, Walk::Away, DevKey::None,
       "row down; walks away"},
      {K::SDL_SCANCODE_LEFT, kNoPad, "Left", "Left", Use::Press, Walk::Toward, DevKey::None,
       "option left; walks toward"},
      {K::SDL_SCANCODE_RIGHT, kNoPad, "Right", "Right", Use::Press, Walk::Away, DevKey::None,
       "option right; walks away"},
      {K::SDL_SCANCODE_UNKNOWN, kNoPad, "Right mouse button", "", Use::LockOn, Walk::None,
       DevKey::None, "held: lock on to the seller (his prompt shows)", false, SDL_BUTTON_RIGHT},
      {K::SDL_SCANCODE_E, kNoPad, "E", "E", Use::Hold, Walk::None, DevKey::None,
       "hold: the Buy Paper prompt"},
      {K::SDL_SCANCODE_LSHIFT, kNoPad, "Shift", "Shift", Use::Message, Walk::None, DevKey::None,
       "held: ten rows a step"},
      {K::SDL_SCANCODE_RSHIFT, kNoPad, "Shift", "Shift", Use::Message, Walk::None, DevKey::None,
       "held: ten rows a step"},
      {K::SDL_SCANCODE_F7, kNoPad, "F7", "F7", Use::Message, Walk::None, DevKey::None,
       "opens and closes the HelloMenu sample's page"},
      // Keys of the game's own menus and map, which the open menu keeps from the game.
      {K::SDL_SCANCODE_LALT, kNoPad, "Alt", "Alt", Use::Press, Walk::None, DevKey::None,
       "the game's own menus and map"},
      {K::SDL_SCANCODE_RALT, kNoPad, "Alt", "Alt", Use::Press, Walk::None, DevKey::None,
       "the game's own menus and map"},
      {K::SDL_SCANCODE_L, kNoPad, "L", "L", Use::Press, Walk::None, DevKey::None,
       "the game's own menus and map"},
      {K::SDL_SCANCODE_X, kNoPad, "X", "X", Use::Press, Walk::None, DevKey::None,
       "the game's own menus and map"},
      // Walking: the player stands on the line through the seller's spot.
      {K::SDL_SCANCODE_W, kNoPad, "W", "", Use::None, Walk::Toward, DevKey::None,
       "walk toward the seller"},
      {K::SDL_SCANCODE_A, kNoPad, "A", "", Use::None, Walk::Toward, DevKey::None,
       "walk toward the seller"},
      {K::SDL_SCANCODE_S, kNoPad, "S", "", Use::None, Walk::Away, DevKey::None, "walk away"},
      {K::SDL_SCANCODE_D, kNoPad, "D", "", Use::None, Walk::Away, DevKey::None, "walk away"},
      // A gamepad: its buttons press the controls the game binds to them.
      {K::SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_A, "Pad A", "A", Use::Press, Walk::None,
       DevKey::None, "select, buy"},
      {K::SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_B, "Pad B", "B", Use::Press, Walk::None,
       DevKey::None, "back"},
      {K::SDL_SCANCODE_UNKNOWN, kNoPad, "Pad LT", "", Use::LockOn, Walk::None, DevKey::None,
       "held: lock on to the seller (his prompt shows)", false, 0, SDL_CONTROLLER_AXIS_TRIGGERLEFT},
      {K::SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_Y, "Pad Y", "Y", Use::Hold, Walk::None,
       DevKey::None, "hold: the Buy Paper prompt"},
      {K::SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_UP, "Pad up", "DpadUp", Use::Press,
       Walk::Toward, DevKey::None, "row up; walks toward"},
      {K::SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Pad down", "DpadDown", Use::Press,
       Walk::Away, DevKey::None, "row down; walks away"},
      {K::SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Pad left", "DpadLeft", Use::Press,
       Walk::None, DevKey::None, "option left"},
      {K::SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Pad right", "DpadRight",
       Use::Press, Walk::None, DevKey::None, "option right"},
      {K::SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_X, "Pad X", "X", Use::Press, Walk::None,
       DevKey::None, "the game's own menus and map"},
      {K::SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_START, "Pad Start", "Start", Use::Press,
       Walk::None, DevKey::None, "the game's pause menu unless kept shut"},
      // Developer keys.
      {K::SDL_SCANCODE_F1, kNoPad, "F1", "", Use::None, Walk::None, DevKey::Help, "this help"},
      {K::SDL_SCANCODE_F2, kNoPad, "F2", "", Use::None, Walk::None, DevKey::NextHour,
       "the clock to the next hour"},
      {K::SDL_SCANCODE_F3, kNoPad, "F3", "", Use::None, Walk::None, DevKey::CompleteMission,
       "complete the next mission, restart"},
      {K::SDL_SCANCODE_F4, kNoPad, "F4", "", Use::None, Walk::None, DevKey::SellerDead,
       "the seller dies"},
      {K::SDL_SCANCODE_F6, kNoPad, "F6", "", Use::None, Walk::None, DevKey::SellerFleeing,
       "the seller flees"},
      {K::SDL_SCANCODE_F5, kNoPad, "F5", "", Use::None, Walk::None, DevKey::Restart,
       "restart the script"},
      {K::SDL_SCANCODE_PAUSE, kNoPad, "Pause", "", Use::None, Walk::None, DevKey::Pause,
       "pause, go on"},
      {K::SDL_SCANCODE_P, kNoPad, "P", "", Use::None, Walk::None, DevKey::Pause, "pause, go on"},
      {K::SDL_SCANCODE_PERIOD, kNoPad, ".", "", Use::None, Walk::None, DevKey::StepFrame,
       "one frame while paused"},
      {K::SDL_SCANCODE_F12, kNoPad, "F12", "", Use::None, Walk::None, DevKey::Snapshot,
       "snapshot PNG"},
      {K::SDL_SCANCODE_Q, kNoPad, "Ctrl+Q", "", Use::None, Walk::None, DevKey::Quit, "quit", true},
  };
  return bindings;
}

// Looks at the key alone, not at what is held with it: Q finds the Ctrl+Q row with or without
// Ctrl, and HandleEvents passes the state of Ctrl along with the binding.
const Binding* ForKey(SDL_Scancode key) {
  for (const Binding& binding : Bindings()) {
    // The mouse and gamepad rows carry the unknown key. Without the second test, a key SDL cannot
    // identify would find the first of them and act as the right mouse button.
    if (binding.key == key && key != SDL_SCANCODE_UNKNOWN) return &binding;
  }
  return nullptr;
}

// Returns null for a button without a row, which HandleEvents then ignores.
const Binding* ForPadButton(int button) {
  for (const Binding& binding : Bindings()) {
    // Without the second test an invalid button would match the table's first row and press Enter.
    if (binding.padButton == button && button != SDL_CONTROLLER_BUTTON_INVALID) return &binding;
  }
  return nullptr;
}

const Binding* ForMouseButton(int button) {
  for (const Binding& binding : Bindings()) {
    // Zero means no mouse button, as the Pad LT row spells out, and SDL numbers real buttons from
    // 1. The test keeps a zero from finding such a row.
    if (binding.mouseButton == button && button != 0) return &binding;
  }
  return nullptr;
}

// Pad LT is the one row that names an axis. The left stick's vertical axis never gets here from
// HandleEvents, which handles it first as walking.
const Binding* ForPadAxis(int axis) {
  for (const Binding& binding : Bindings()) {
    // The invalid axis is refused, as the invalid button is in ForPadButton, so it cannot match a
    // row that has no axis.
    if (binding.padAxis == axis && axis != SDL_CONTROLLER_AXIS_INVALID) return &binding;
  }
  return nullptr;
}

}  // namespace play
