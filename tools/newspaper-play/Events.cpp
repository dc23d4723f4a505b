/*
 * Empties SDL's event queue and passes each event on to the session or the window. Keys, buttons
 * and the trigger are looked up in the binding table, and an input without a row is dropped; the
 * left stick bypasses the table. A request to quit returns at once, leaving later events in the
 * queue.
 */
#include "tools/newspaper-play/Events.h"

namespace play {
namespace {

// How far the stick must lean to walk: about a third of the way over.
constexpr int kStickDeadZone = 12000;
// A trigger counts as pressed past half way (its axis runs from 0 to 32767).
constexpr int kTriggerPressed = 16384;

// SDL counts a stick pushed up as negative, so pushing forward walks toward the seller. Exactly
// 12000 either way is still rest.
Walk StickWay(int value) {
  if (value < -kStickDeadZone) return Walk::Toward;
  if (value > kStickDeadZone) return Walk::Away;
  return Walk::None;
}

}  // namespace

bool HandleEvents(Session& session, Window& window) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          window.Refresh();
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (const Binding* binding = ForKey(event.key.keysym.scancode)) {
          session.Key(*binding, event.type == SDL_KEYDOWN, event.key.repeat != 0,
                      (event.key.keysym.mod & KMOD_CTRL) != 0, Device::Keyboard);
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (const Binding* binding = ForPadButton(event.cbutton.button)) {
          session.Key(*binding, event.type == SDL_CONTROLLERBUTTONDOWN, false, false,
                      Device::Gamepad);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (const Binding* binding = ForMouseButton(event.button.button)) {
          session.Key(*binding, event.type == SDL_MOUSEBUTTONDOWN, false, false, Device::Keyboard);
        }
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
          session.Stick(StickWay(event.caxis.value));
        } else if (const Binding* binding = ForPadAxis(event.caxis.axis)) {
          // The axis reports each movement, so the same pressed state can be sent many times
          // during one pull.
          session.Key(*binding, event.caxis.value > kTriggerPressed, false, false, Device::Gamepad);
        }
        break;
      case SDL_CONTROLLERDEVICEADDED:
        window.Connect(event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        // On removal SDL gives the instance id here, while on arrival the same field is a device
        // index.
        window.Disconnect(event.cdevice.which);
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace play
