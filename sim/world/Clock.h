#pragma once
// The game clock. It runs at the game's usual pace, 30 game seconds per real
// second, so a 33 ms frame moves it on by 990 game milliseconds; it stands
// still while paused. Setting it takes hour 0-23, minute and second 0-59; a
// set with a component out of range leaves the clock as it was.
#include <cstdint>

namespace sim {

class Host;

class Clock {
 public:
  static constexpr std::uint32_t kGameSecondsPerRealSecond = 30;

  void Install(Host& host);
  // The clock moves on by one frame, unless paused.
  void EndFrame();

  // Sets the time of day; false (and no change) when a component is out of range.
  bool Set(int hour, int minute, int second);
  int hour() const;
  int minute() const;
  int second() const;

  bool paused = false;
  std::uint32_t frameMilliseconds = 33;

 private:
  std::int64_t dayMilliseconds_ = 12 * 3600 * 1000;  // noon
};

}  // namespace sim
