#pragma once
// The answers a quiet game gives the plug-in: fixed handles, every story
// mission completed, models loaded at once, the clock at noon, the seller's
// entities existing, nobody pressing anything. The player's distance from the
// seller and whether the menu's prompts are active are the caller's.
#include "sim/QuietBackend.h"

namespace bench {

void AnswerLikeTheGame(sim::QuietBackend& game, float playerDistance, bool promptsActive);

}  // namespace bench
