#pragma once
// The plug-in running in a game that answers from fixed values: the script's
// start-up, then frames in one of the states the benchmarks measure. Every
// native is answered by the quiet backend, so a frame costs what the plug-in
// itself spends.
#include <cstdint>
#include <memory>
#include <string>

#include "sim/FrameRunner.h"
#include "sim/QuietBackend.h"

namespace bench {

// One state of the game, as the benchmarks name it.
struct FrameCase {
  const char* name;
  float playerDistance;           // what every distance measurement answers
  bool menuOpen;                  // opened through the seller's "Buy Paper" prompt
  std::int32_t longPageRows = 0;  // > 0: a page of this many rows is registered and shown
  std::int32_t longPageVisible = 8;
  std::int32_t selection = 0;  // the selected row on that page
};

class BenchGame {
 public:
  // Starts the script and brings the game into `frameCase`. On failure
  // `error()` says why and no frame should be measured.
  explicit BenchGame(const FrameCase& frameCase);
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  bool ready() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // One frame pass of the script; returns how long the pass itself took.
  std::int64_t RunFrameNanoseconds();
  void RunFrames(int count);

  // Records the native calls of one frame into the backend's buffer.
  void RecordOneFrame();
  // Replays the recorded calls through the bare host protocol
  // (nativeInit, nativePush64 per argument, nativeCall) on the same backend.
  void ReplayRecordedFrame() const;
  std::size_t recordedCalls() const { return backend_->recordedCount(); }

  // Checks that the menu is still in the state the case asked for.
  std::string CheckState() const;

 private:
  void OpenMenuThroughSeller();
  void ShowLongPage();

  FrameCase case_;
  std::unique_ptr<sim::QuietBackend> backend_;
  std::unique_ptr<sim::ScriptRunner> runner_;
  std::string error_;
};

}  // namespace bench
