#pragma once
// The world as the preview shows it beside the menu: the view behind, the
// minimap, the prompts on screen, and a panel with the clock, the weather,
// the distance to the seller, the last lines spoken, the last notification,
// the inventory and the cash.
#include <string>

#include "preview/Frame.h"
#include "tools/newspaper-sim/Transcript.h"

namespace sim {
class World;
}

namespace simcmd {

preview::Scene DescribeWorld(const sim::World& world, const std::string& caption);

}  // namespace simcmd
