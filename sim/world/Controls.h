#pragma once
// The player's controls: which device is in use (keyboard and mouse answer
// in control group 0, a gamepad in group 2), which controls were pressed or
// released this frame, which the player keeps held from frame to frame (the
// lock-on), and which the script disabled this frame.
#include <cstdint>
#include <set>
#include <string_view>
#include <utility>

namespace sim {

class Host;

class Controls {
 public:
  void Install(Host& host);
  void EndFrame();

  bool usingKeyboard = true;
  int group() const { return usingKeyboard ? 0 : 2; }

  // Inputs of the coming frame; each lasts one frame.
  void Press(std::uint32_t control) { justPressed_.insert(control); }
  void Release(std::uint32_t control) { justReleased_.insert(control); }
  // A quick tap: pressed and released within one frame.
  void Tap(std::uint32_t control) {
    Press(control);
    Release(control);
  }
  // The same by the control's name, e.g. "INPUT_GAME_MENU_DOWN".
  void Tap(std::string_view controlName);
  // The player keeps the control down from the coming frame on, until he
  // lets go of it; each is also that frame's press or release.
  void HoldDown(std::uint32_t control);
  void LetGo(std::uint32_t control);
  bool IsHeld(std::uint32_t control) const { return held_.count(control) != 0; }

  bool JustPressed(std::uint32_t control) const { return justPressed_.count(control) != 0; }
  bool JustReleased(std::uint32_t control) const { return justReleased_.count(control) != 0; }
  // Controls the script disabled so far this frame, as (group, control).
  bool IsDisabled(int group, std::uint32_t control) const {
    return disabled_.count({group, control}) != 0;
  }

 private:
  std::set<std::uint32_t> justPressed_;
  std::set<std::uint32_t> justReleased_;
  std::set<std::uint32_t> held_;
  std::set<std::pair<int, std::uint32_t>> disabled_;
};

}  // namespace sim
