#pragma once
// Runs a scenario: plays its steps in a game session (tools/scenario) one
// frame at a time, keeps the transcript, and takes a picture of the frame
// just run at every snapshot step.
//
// A run writes its records as it goes when given somewhere to write them, so
// that its memory stays flat however many frames it runs; without, it keeps
// them (for tests, which look at them afterwards): the transcript in the
// result, the calls in the simulated host's log.
#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "preview/Image.h"
#include "tools/scenario/ScenarioScript.h"

namespace simcmd {

struct Snapshot {
  std::string name;
  std::string fileName;  // "03-page-opened.png": numbered in the order taken
  int frame = 0;
  std::unique_ptr<preview::Image> image;  // null once handed to a picture sink
};

struct RunSinks {
  // Set (by a signal handler) when the run is to stop: no frame runs after it.
  const volatile std::sig_atomic_t* stop = nullptr;
  std::ostream* calls = nullptr;       // every native call, a line each, frame by frame
  std::ostream* transcript = nullptr;  // the transcript, frame by frame
  // Takes each picture as it is made; false stops the run with `error`.
  std::function<bool(const Snapshot&, std::string& error)> picture;
  // Takes a picture of every `frameEvery`-th frame run (the first among them),
  // for an animation; none when null. False stops the run with `error`.
  std::function<bool(const preview::Image&, std::string& error)> frame;
  int frameEvery = 1;
  // Points on which every fresh game of the run is the kind one (--kind).
  std::vector<std::string> kindPoints = {};
};

struct RunResult {
  std::vector<Snapshot> snapshots;
  std::string transcript;  // when no transcript sink was given; without a calls sink, the
                           // calls stay in the simulated host's log
  int framesRun = 0;
  // In every game of the run, the games before a restart too.
  int papersBought = 0;  // items the inventory took
  std::int32_t cashSpentCents = 0;
  // A step that could not be carried out (its line, and why); nothing of the
  // run is to be kept then.
  std::optional<ScriptError> error;
};

// "03-page-opened.png": the file of the `number`-th of `pictures` pictures,
// numbered with as many digits as the last one needs, at least two, so that
// their names sort in the order taken.
std::string PictureFileName(long long number, long long pictures, const std::string& name);

// The steps of a run, handed over one at a time, so that a run of a
// million steps keeps no more of them than one of ten.
struct StepFeed {
  std::string file;         // named in messages
  long long snapshots = 0;  // how many snapshot steps will come, for the pictures' numbers
  std::function<std::optional<Step>()> next;  // nothing after the last
};
// The steps of a script in memory (it must outlive the feed).
StepFeed FeedOf(const Script& script);

RunResult RunScenario(const StepFeed& steps, const std::string& pluginPath, const RunSinks& sinks);
RunResult RunScenario(const Script& script, const std::string& pluginPath);
RunResult RunScenario(const Script& script, const std::string& pluginPath, const RunSinks& sinks);

}  // namespace simcmd
