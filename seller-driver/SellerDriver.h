#pragma once
// The simulated world driven in the seller's terms, for the tests, the
// scenario engine and the fuzzer: where the player stands relative to the
// seller's spot, walking in and out, holding a prompt, the hour, and the
// seller's state. The world itself knows nothing of the seller.
#include <functional>
#include <string_view>

#include "seller-driver/SellerFacts.h"

namespace sim {
class World;
struct PedState;
}  // namespace sim

namespace seller {

class Driver {
 public:
  // `runFrame` runs the script for one frame (e.g. a ScriptRunner's RunFrame).
  Driver(sim::World& world, std::function<void()> runFrame);

  void RunFrames(int count);

  // The player stands `distance` units east of the seller's spot, at its height.
  void PlacePlayer(float distance);
  float PlayerDistance() const;
  // One step of `units` toward the spot (away when negative). A frozen player
  // does not move; returns whether the player moved.
  bool Walk(float units);
  // Runs frames, walking `unitsPerFrame` before each, until the player stands
  // at `distance` from the spot or a step fails. Returns the frames run.
  int WalkTo(float distance, float unitsPerFrame);

  // The player holds the lock-on control from the coming frame on (locking on
  // to the seller when he is in range), or lets go of it.
  void Focus();
  void Unfocus();
  // Holds the named control ("INPUT_ENTER") down for `frames` frames, running them.
  void HoldControl(std::string_view control, int frames);
  // Holds the control of the prompt labelled `text` (in any case) until the script has been
  // told the hold completed, at most `maxFrames` frames, waiting first (within
  // the same frames) for the prompt to be made; the control is let go after
  // that frame. Returns the frames run, or -1 when the prompt was never made,
  // never completed, or is kept off screen because the player is not locked on
  // to its ped (holding on cannot help: the run stops there).
  int HoldPrompt(std::string_view text, int maxFrames = 120);
  // Presses and releases the named control within the next frame, and runs it.
  void Tap(std::string_view control);

  // The game clock shows `hour`, keeping its minute and second.
  void SetHour(int hour);
  // The game clock shows the time of day; false (no change) when out of range.
  bool SetTime(int hour, int minute, int second);

  // The ped the script made at the seller's spot, or null.
  sim::PedState* Seller();
  const sim::PedState* Seller() const;
  // The seller dies, runs away, or is cleaned up by the game.
  void SetSellerDead(bool dead);
  void SetSellerFleeing(bool fleeing);
  void RemoveSeller();

 private:
  sim::World& world_;
  std::function<void()> runFrame_;
};

}  // namespace seller
