#pragma once
// What `newspaper-sim --list` prints: every control, key, pad button and
// story mission a scenario may name, with what it stands for in the game.
#include <string>

namespace simcmd {

std::string NameList();

}  // namespace simcmd
