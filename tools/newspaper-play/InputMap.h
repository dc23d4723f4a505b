#pragma once
// The one table of what a person presses in the play window: each keyboard
// key and gamepad button with what it does in the simulated game. Game keys
// and buttons name a key or pad button of the input names
// (tools/scenario/InputNames), so that the host's keyboard message and the controls the
// game binds to them come from that table, and a recorded session names its
// inputs as a scenario file does. Walking and the developer keys are the
// play window's own.
#include <SDL.h>

#include <string_view>
#include <vector>

namespace play {

// How an input acts on the game.
enum class Use {
  None,     // not a game input (a walk or developer key only)
  Press,    // each key-down is one frame's press: `press NAME`
  Hold,     // held frame by frame until let go: `hold NAME FRAMES`
  Message,  // only the keyboard message, down and up: `key NAME down|up`
  LockOn,   // held: the player locks on, `focus`, until let go, `unfocus`
};

// Which way the player walks while the key is down and he is free to walk.
enum class Walk { None, Toward, Away };

enum class DevKey {
  None,
  Help,             // the on-screen help
  NextHour,         // the clock moves on to the next hour
  CompleteMission,  // the next story mission is completed, and the script restarts
  SellerDead,
  SellerFleeing,
  Restart,    // the script restarts in a fresh game
  Pause,      // frames stop; again to go on
  StepFrame,  // while paused, one frame
  Snapshot,   // a PNG of the frame shown
  Quit,
};

struct Binding {
  SDL_Scancode key = SDL_SCANCODE_UNKNOWN;        // a keyboard key, or
  int padButton = SDL_CONTROLLER_BUTTON_INVALID;  // a gamepad button
  std::string_view label;                         // as the help shows it: "E", "Pad Y", "F2"
  std::string_view input;                         // a key or pad button as scenario files name it
  Use use = Use::None;
  Walk walk = Walk::None;
  DevKey dev = DevKey::None;
  std::string_view help;  // what it does, for the help
  bool withCtrl = false;  // only together with Ctrl
  // Or a mouse button (SDL_BUTTON_RIGHT), or a gamepad trigger pressed past half way.
  int mouseButton = 0;
  int padAxis = SDL_CONTROLLER_AXIS_INVALID;

  bool onPad() const {
    return padButton != SDL_CONTROLLER_BUTTON_INVALID || padAxis != SDL_CONTROLLER_AXIS_INVALID;
  }
};

const std::vector<Binding>& Bindings();

// Null when the key or button does nothing.
const Binding* ForKey(SDL_Scancode key);
const Binding* ForPadButton(int button);
const Binding* ForMouseButton(int button);
const Binding* ForPadAxis(int axis);

}  // namespace play
