#pragma once
// The world as the preview shows it beside the menu: the view behind, the
// minimap, the prompts on screen, and a panel with the clock, the weather,
// the distance to the seller, the last lines spoken, the last notification,
// the inventory and the cash.
#include <cstdint>
#include <functional>
#include <string>

#include "preview/Frame.h"

namespace sim {
class World;
}

namespace preview {

// The key or button a prompt on `control` shows with the device in use, as
// the game's prompts do: "E" on the keyboard, "Y" on a gamepad.
using ButtonLabel = std::function<std::string(std::uint32_t control, bool keyboardInUse)>;

Scene DescribeWorld(const sim::World& world, const std::string& caption,
                    const ButtonLabel& buttonOf);
// The heading of the panel's section that shows the game clock.
inline constexpr const char* kClockHeading = "Clock";

// "$99.75"
std::string Cash(std::int32_t cents);
// "09:05:00"
std::string ClockText(int hour, int minute, int second);

}  // namespace preview
