#pragma once
// Carries out the steps of a scenario on the simulated game: what each step
// does to the world, to the keys and controls, and how many frames it runs.
// newspaper-sim plays a scenario file with it and newspaper-play the steps a
// person plays, so that a live session and its recording replayed make the
// same native calls frame by frame. What a program keeps of a frame, and
// what it does with a step that fails, are its own: the hooks say.
#include <functional>
#include <string>
#include <string_view>

#include "seller-driver/SellerDriver.h"
#include "tools/scenario/ScenarioScript.h"

namespace sim {
class Host;
class World;
}  // namespace sim

namespace simcmd {

struct StepHooks {
  // Runs the plug-in's script one frame, and keeps what the program keeps of it.
  std::function<void()> runFrame;
  // A step that cannot be carried out, and why; the run is not to go on.
  std::function<void(const Step& step, std::string why)> fail;
  // A step carried out otherwise than written, said of the frame just run.
  std::function<void(std::string note)> note;
};

class StepExecutor {
 public:
  StepExecutor(sim::Host& host, StepHooks hooks);
  StepExecutor(const StepExecutor&) = delete;
  StepExecutor& operator=(const StepExecutor&) = delete;

  // Carries out one step; false (after the fail hook) when it cannot be done.
  // A snapshot does nothing here: pictures are the program's.
  bool Do(const Step& step);
  // One frame of `hold INPUT FRAMES`, for a hold played a frame at a time:
  // `first` and `last` say whether it is the hold's first or last frame.
  void HoldFrame(const InputTarget& input, bool first, bool last);

  seller::Driver& driver() { return driver_; }
  const seller::Driver& driver() const { return driver_; }

 private:
  sim::World& world();
  bool Fail(const Step& step, std::string why);
  void SendKey(const InputTarget& input, bool down);
  bool Walk(const Step& step);
  bool HoldPrompt(const Step& step);
  bool ChangeSeller(const Step& step);
  // The game kind (or not) on the variant of that name, or on every one for "all".
  void SetGame(std::string_view variant, bool kind);
  std::string LockOnMissText(std::int32_t ped) const;
  std::string LabelsMade();

  sim::Host& host_;
  StepHooks hooks_;
  seller::Driver driver_;
};

}  // namespace simcmd
