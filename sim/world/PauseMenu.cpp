#include "sim/world/PauseMenu.h"

#include "sim/Host.h"
#include "sim/NameHash.h"
#include "sim/world/Controls.h"

namespace sim {

static_assert(NameHash("INPUT_FRONTEND_PAUSE") == kFrontendPause);
static_assert(NameHash("INPUT_FRONTEND_PAUSE_ALTERNATE") == kFrontendPauseAlternate);

void PauseMenu::Install(Host& host, const Controls& controls) {
  controls_ = &controls;
  host.OnEndFrame([this] { EndFrame(); });
}

// A pause control pressed this frame that the script did not disable in the
// group of the device in use.
bool PauseMenu::PauseAsked() const {
  for (const std::uint32_t control : {kFrontendPause, kFrontendPauseAlternate}) {
    if (controls_->JustPressed(control) && !controls_->IsDisabled(controls_->group(), control))
      return true;
  }
  return false;
}

void PauseMenu::EndFrame() {
  if (open) {
    // The open pause menu reads the pause controls itself: no script keeps them from it.
    open =
        !controls_->JustPressed(kFrontendPause) && !controls_->JustPressed(kFrontendPauseAlternate);
    return;
  }
  if (opensOnPause && PauseAsked()) {
    open = true;
    ++timesOpened;
  }
}

}  // namespace sim
