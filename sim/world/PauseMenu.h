#pragma once
// The game's pause menu: Esc (INPUT_FRONTEND_PAUSE_ALTERNATE) and P or Start
// (INPUT_FRONTEND_PAUSE) open it at the end of a frame in which the player
// pressed one and no script disabled it, on top of whatever else the press
// did; a pause control pressed while it is open closes it again. Scripts keep
// it shut while their own screens are open by disabling both controls in
// every frame (docs/GAME-FACTS.md).
#include <cstdint>

namespace sim {

class Host;
class Controls;

// The controls that open the game's pause menu.
inline constexpr std::uint32_t kFrontendPause = 0xD82E0BD2;           // P, Start
inline constexpr std::uint32_t kFrontendPauseAlternate = 0x4A903C11;  // Esc

class PauseMenu {
 public:
  // Installs before the controls, so that its end-of-frame step still sees
  // the frame's presses and what the script disabled.
  void Install(Host& host, const Controls& controls);
  void EndFrame();

  bool open = false;
  // Times it opened over the run.
  int timesOpened = 0;
  // The game opens it on the pause controls; false is the kind variant,
  // where those presses do nothing.
  bool opensOnPause = true;

 private:
  bool PauseAsked() const;
  const Controls* controls_ = nullptr;
};

}  // namespace sim
