#include "features/examples/TimePageSync.h"

#include <cstddef>

#include "features/examples/ExamplesSubmenu.h"
#include "host/Natives.h"
#include "menu/Menu.h"
#include "menu/Submenu.h"

namespace {

using ClockReading = int (*)();

// Row 0 shows the hour, row 1 the minute, row 2 the second.
constexpr ClockReading kClockOfRow[] = {GetClockHours, GetClockMinutes, GetClockSeconds};

void SyncPicker(Submenu& page, std::size_t position, ClockReading readClock) {
  if (position >= page.rows.size()) return;
  Option* row = page.rows[position].get();
  if (row == nullptr || !row->isVector) return;
  // A reading outside the picker's values leaves it as it was.
  static_cast<VectorOption&>(*row).SetValueIndex(readClock());
}

}  // namespace

void SyncTimePage(Submenu& page) {
  for (std::size_t position = 0; position < std::size(kClockOfRow); ++position) {
    SyncPicker(page, position, kClockOfRow[position]);
  }
}

void SyncTimePageWhileShown(Menu& menu) {
  if (menu.CurrentPageId() == kTimePageId) SyncTimePage(*menu.CurrentPage());
}
