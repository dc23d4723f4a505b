#pragma once
// The Windows machine the game runs on: the primary screen, the game's
// window, and the tick count. Time is simulated, so runs are deterministic:
// the tick count advances by one frame's length at the end of every frame.
#include <atomic>
#include <cstdint>

namespace sim {

class Host;

struct WindowRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

class Machine {
 public:
  int screenWidth = 1920;
  int screenHeight = 1080;
  // The window titled "Red Dead Redemption 2", when there is one.
  bool hasGameWindow = false;
  WindowRect gameWindow;
  std::uint32_t frameMilliseconds = 33;

  // The machine answers no native; the Windows stand-ins read it. What it
  // installs is its end-of-frame step.
  void Install(Host& host);
  void EndFrame() { ticks_.fetch_add(frameMilliseconds, std::memory_order_relaxed); }

  std::uint32_t tickCount() const { return ticks_.load(std::memory_order_relaxed); }
  void SetTickCount(std::uint32_t ticks) { ticks_.store(ticks, std::memory_order_relaxed); }

 private:
  std::atomic<std::uint32_t> ticks_{100000};
};

}  // namespace sim
