#pragma once
// Runs a scenario: loads the plug-in module into a fresh simulated game the
// way the game's host loads the .asi, plays the steps against the world one
// frame at a time, keeps the transcript, and takes a picture of the frame
// just run at every snapshot step.
//
// A run writes its records as it goes when given somewhere to write them, so
// that its memory stays flat however many frames it runs; without, it keeps
// them in the result (for tests, which look at them afterwards).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "preview/Image.h"
#include "tools/newspaper-sim/ScenarioScript.h"

namespace simcmd {

struct Snapshot {
  std::string name;
  std::string fileName;  // "03-page-opened.png": numbered in the order taken
  int frame = 0;
  std::unique_ptr<preview::Image> image;  // null once handed to a picture sink
};

struct RunSinks {
  std::ostream* calls = nullptr;       // every native call, a line each, frame by frame
  std::ostream* transcript = nullptr;  // the transcript, frame by frame
  // Takes each picture as it is made; false stops the run with `error`.
  std::function<bool(const Snapshot&, std::string& error)> picture;
};

struct RunResult {
  std::vector<Snapshot> snapshots;
  std::string transcript;  // when no transcript sink was given
  std::string calls;       // when no calls sink was given: every native call of the run, a line each
  int framesRun = 0;
  int papersBought = 0;          // items the inventory took
  std::int32_t cashSpentCents = 0;
  // A step that could not be carried out (its line, and why); nothing of the
  // run is to be kept then.
  std::optional<ScriptError> error;
};

RunResult RunScenario(const Script& script, const std::string& pluginPath);
RunResult RunScenario(const Script& script, const std::string& pluginPath, const RunSinks& sinks);

// "1 frame", "2 frames".
std::string CountOf(long long count, const std::string& thing);

}  // namespace simcmd
