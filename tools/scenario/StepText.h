#pragma once
// A step written as a scenario file writes it: the verb, then its words
// separated by one space, optional words left out where they have their
// default, a label always quoted and any other word quoted only where it must
// be. Reading the text back gives the same step, so a recording written with
// it replays what was played, and every step line of the files in
// scenarios/ is written this way (its comment aside).
#include <string>
#include <vector>

#include "tools/scenario/ScenarioScript.h"

namespace simcmd {

// "walk 3 2.5", "hold-prompt \"Buy Paper\"", "time 09:15".
std::string PrintStep(const Step& step);
// One step a line, each ending in a newline.
std::string PrintSteps(const std::vector<Step>& steps);
// The shortest text that reads back as the same float: "19.75".
std::string FloatText(float value);

}  // namespace simcmd
