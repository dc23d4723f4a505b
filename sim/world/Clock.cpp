/*
 * Holds the time of day as one count of game milliseconds since midnight, from which hour, minute
 * and second are derived. The end-of-frame step advances it, and the natives read, set or pause
 * it.
 */
#include "sim/world/Clock.h"

#include "sim/Host.h"

namespace sim {

namespace {
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
}  // namespace

void Clock::Install(Host& host) {
  host.OnEndFrame([this] { EndFrame(); });
  host.On("CLOCK::GET_CLOCK_HOURS", [this](NativeContext& call) { call.ReturnInt(hour()); });
  host.On("CLOCK::GET_CLOCK_MINUTES", [this](NativeContext& call) { call.ReturnInt(minute()); });
  host.On("CLOCK::GET_CLOCK_SECONDS", [this](NativeContext& call) { call.ReturnInt(second()); });
  host.On("CLOCK::SET_CLOCK_TIME",
          [this](NativeContext& call) { Set(call.Int(0), call.Int(1), call.Int(2)); });
  host.On("CLOCK::PAUSE_CLOCK", [this](NativeContext& call) { paused = call.Bool(0); });
}

void Clock::EndFrame() {
  if (paused) return;
  // The remainder wraps midnight: 23:59:59.500 is 86,399,500, and adding 990 gives 86,400,490,
  // which becomes 490, or 00:00:00.
  dayMilliseconds_ = (dayMilliseconds_ + frameMilliseconds * kGameSecondsPerRealSecond) % kDay;
}

bool Clock::Set(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
  dayMilliseconds_ = hour * kHour + minute * kMinute + second * kSecond;
  return true;
}

int Clock::hour() const { return static_cast<int>(dayMilliseconds_ / kHour); }
// For 13:45:30 the count is 49,530,000; the remainder within the hour is 2,730,000, which divided
// by 60,000 gives 45.
int Clock::minute() const { return static_cast<int>(dayMilliseconds_ % kHour / kMinute); }
int Clock::second() const { return static_cast<int>(dayMilliseconds_ % kMinute / kSecond); }

}  // namespace sim
