#pragma once
// Plays a tape (fuzz/FuzzTape.h) through the plug-in's ScriptMain in the
// simulated game: the start record sets up the world before the script's
// start-up, and each frame record becomes that frame's input and answers.
// The clock readings and the inventory's answers come from the tape as they
// stand; everything else the world answers from its own state.
#include <cstdint>
#include <memory>

#include "fuzz/FuzzTape.h"
#include "seller-driver/SellerDriver.h"
#include "sim/FrameRunner.h"

namespace fuzzing {

class TapeGame {
 public:
  explicit TapeGame(const StartInput& start);
  ~TapeGame();
  TapeGame(const TapeGame&) = delete;
  TapeGame& operator=(const TapeGame&) = delete;

  // Runs the script's start-up and its first frame pass.
  void Start();
  // Applies one frame record, then runs the script for one frame.
  void RunFrame(const FrameInput& frame);

 private:
  // The answers the tape decides, read by the natives' handlers.
  struct Answers {
    std::int32_t hour = 12, minute = 0, second = 0;
    std::uint8_t inventory = 0;
    std::uint8_t inventoryAdded = 0;
  };
  void AnswerFromTape();
  void ApplyControls(std::uint8_t controls);
  void ApplyPauseKeys(std::uint8_t flags);
  void ApplyEvents(const FrameInput& frame);

  Answers answers_;
  float distance_ = 0.0f;
  std::unique_ptr<sim::ScriptRunner> runner_;
  std::unique_ptr<seller::Driver> driver_;
};

}  // namespace fuzzing
