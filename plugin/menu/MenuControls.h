#pragma once
// The game controls that drive the menu. The "Select" and "Back" prompts name
// the same accept and cancel controls that select and back read.
#include "GameTypes.h"

namespace menu_controls {

constexpr Hash kInputGameMenuAccept = 0x43DBF61F;
constexpr Hash kInputGameMenuCancel = 0x308588E6;
constexpr Hash kInputGameMenuUp = 0x911CB09E;
constexpr Hash kInputGameMenuDown = 0x4403F97F;
constexpr Hash kInputGameMenuLeft = 0xAD7FCC5B;
constexpr Hash kInputGameMenuRight = 0x65F9EC5B;

}  // namespace menu_controls
