#pragma once
// The window's events, handed to the session: keys and gamepad buttons by
// the one table of bindings, the stick, a gamepad connected or gone, the
// window uncovered or resized.
#include "tools/newspaper-play/Session.h"
#include "tools/newspaper-play/Window.h"

namespace play {

// Handles the events that came; false once the window was closed.
bool HandleEvents(Session& session, Window& window);

}  // namespace play
