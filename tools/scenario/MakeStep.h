#pragma once
// Steps made in code, as a scenario file would say them, for a program that
// plays the game itself (newspaper-play) and records what it played.
#include <string>
#include <string_view>

#include "tools/scenario/InputNames.h"
#include "tools/scenario/ScenarioScript.h"

namespace simcmd::make {

Step Screen(int width, int height);
Step Place(float distance);
Step Walk(float distance, float unitsPerFrame);
Step Wait(int frames);
// INPUT is a control, key or pad button as a scenario file names it, read
// with `device` in use.
Step Press(std::string_view input, Device device);
Step Hold(std::string_view input, int frames, Device device);
Step Key(std::string_view key, bool down);
Step Hour(int hour);
Step Time(int hour, int minute, int second);
Step Complete(std::string mission);
Step UseDevice(Device device);
Step Seller(bool dies);
Step Restart();
// `focus` (held) or `unfocus`.
Step LockOn(bool held);
// `game VARIANT kind|unkind`; VARIANT a variant's name or "all".
Step Game(std::string_view variant, bool kind);
// `load FRAMES`, or `load never` for a negative count.
Step Load(int frames);

}  // namespace simcmd::make
