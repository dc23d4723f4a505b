#pragma once
// The menu as a player saw it in one frame, read back from the texts it drew:
// title, subtitle, rows, row counter and footer, for the transcript and the
// tests.
#include <string>
#include <vector>

#include "sim/CallLog.h"

namespace drawcalls {

// What the menu showed in one frame, read from its drawn texts.
struct MenuOnScreen {
  bool shown = false;
  std::string title;
  std::string subtitle;
  std::string counter;  // "1 of 3"
  std::string footer;   // the selected row's footer
  std::vector<std::string> rows;
};

MenuOnScreen ReadMenuOnScreen(const std::vector<const sim::LoggedCall*>& frameCalls);

}  // namespace drawcalls
