#include "features/examples/TimeActions.h"

#include <cstdint>

#include "features/examples/TextMessage.h"
#include "host/NativeCall.h"
#include "host/Natives.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"

bool g_TimePaused = false;

namespace {

// CLOCK::SET_CLOCK_TIME: sets the game clock.
constexpr std::uint64_t kSetClockTime = 0x3A52C59FFB2DEED8;
// CLOCK::PAUSE_CLOCK(pause, 0): stops (true) or restarts (false) the game clock.
constexpr std::uint64_t kPauseClock = 0x4D1A590C92BF377E;

// The row indices of the three pickers.
constexpr std::int32_t kHourRow = 0;
constexpr std::int32_t kMinuteRow = 1;
constexpr std::int32_t kSecondRow = 2;

// The selected row as a picker, or null when none is selected or it is not one.
const VectorOption* SelectedPicker() {
  const Option* row = g_Menu != nullptr ? g_Menu->SelectedRow() : nullptr;
  if (row == nullptr || !row->isVector) return nullptr;
  return static_cast<const VectorOption*>(row);
}

}  // namespace

void SetClockFromRow() {
  const VectorOption* picker = SelectedPicker();
  if (picker == nullptr) return;
  int hour = GetClockHours();
  int minute = GetClockMinutes();
  int second = GetClockSeconds();
  switch (picker->rowIndex) {
    case kHourRow:
      hour = picker->valueIndex;
      break;
    case kMinuteRow:
      minute = picker->valueIndex;
      break;
    case kSecondRow:
      second = picker->valueIndex;
      break;
    default:
      return;
  }
  NativeCall(kSetClockTime, hour, minute, second);
}

void OnPauseTimeToggled() {
  NativeCall(kPauseClock, g_TimePaused, 0);
  ShowTextMessage(g_TimePaused ? "Time paused" : "Time unpaused");
}
