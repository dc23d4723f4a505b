#pragma once
// Runs a scenario: loads the plug-in module into a fresh simulated game the
// way the game's host loads the .asi, plays the steps against the world one
// frame at a time, keeps the transcript, and takes a picture of the frame
// just run at every snapshot step.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "preview/Image.h"
#include "tools/newspaper-sim/ScenarioScript.h"

namespace simcmd {

struct Snapshot {
  std::string name;
  std::string fileName;  // "03-page-opened.png": numbered in the order taken
  int frame = 0;
  std::unique_ptr<preview::Image> image;
};

struct RunResult {
  std::vector<Snapshot> snapshots;
  std::string transcript;
  std::string calls;  // every native call of the run, a line each
  int framesRun = 0;
  // A step that could not be carried out (its line, and why); nothing of the
  // run is to be written then.
  std::optional<ScriptError> error;
};

RunResult RunScenario(const Script& script, const std::string& pluginPath);

}  // namespace simcmd
