/*
 * Moves the player, the clock and the seller's ped in the simulated world, and runs script frames
 * through the callback given at construction. Walking to a distance, holding and tapping run
 * frames themselves; the other changes only edit the world, so the script meets them in the next
 * frame run. The seller is not stored: each use searches the script's peds afresh by distance from
 * the spot.
 */
#include "seller-driver/SellerDriver.h"

#include <cmath>
#include <utility>

#include "sim/NameHash.h"
#include "sim/World.h"

namespace seller {

using sim::Distance;
using sim::kInteractLockOn;
using sim::LockOnMiss;
using sim::NameHash;
using sim::PedState;
using sim::Position;
using sim::PromptState;

namespace {
// A ped counts as standing at the spot within this distance of it.
constexpr float kAtSpot = 1.0f;
// Close enough to the distance a walk aims for.
constexpr float kArrived = 1e-4f;
}  // namespace

Driver::Driver(sim::World& world, std::function<void()> runFrame)
    : world_(world), runFrame_(std::move(runFrame)) {}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) runFrame_();
}

void Driver::PlacePlayer(float distance) {
  world_.peds.PlacePlayer({kSpot.x + distance, kSpot.y, kSpot.z});
}

float Driver::PlayerDistance() const { return Distance(world_.peds.player().position, kSpot); }

bool Driver::Walk(float units) {
  const Position from = world_.peds.player().position;
  const double dx = static_cast<double>(kSpot.x) - from.x;
  const double dy = static_cast<double>(kSpot.y) - from.y;
  const double dz = static_cast<double>(kSpot.z) - from.z;
  const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  // At the spot itself there is no way toward it; step east, away from it.
  if (length == 0.0) return world_.peds.WalkPlayer(-units, 0.0f, 0.0f);
  const double scale = units / length;
  return world_.peds.WalkPlayer(static_cast<float>(dx * scale), static_cast<float>(dy * scale),
                                static_cast<float>(dz * scale));
}

int Driver::WalkTo(float distance, float unitsPerFrame) {
  int frames = 0;
  const float step = std::fabs(unitsPerFrame);
  for (;;) {
    const float left = PlayerDistance() - distance;
    if (std::fabs(left) < kArrived) return frames;
    // The last step is cut to what is left, and the sign picks toward or away: from 5 to 2 at 2 a
    // frame, the steps are 2 and 1.
    const float units = std::fabs(left) < step ? left : std::copysign(step, left);
    if (!Walk(units)) return frames;
    runFrame_();
    ++frames;
  }
}

void Driver::Focus() { world_.controls.HoldDown(kInteractLockOn); }

void Driver::Unfocus() { world_.controls.LetGo(kInteractLockOn); }

void Driver::HoldControl(std::string_view control, int frames) {
  for (int i = 0; i < frames; ++i) {
    world_.prompts.HoldControl(NameHash(control));
    runFrame_();
  }
}

// Frames spent waiting count too: a prompt made in frame 2 that completes in its third held frame
// returns 5.
int Driver::HoldPrompt(std::string_view text, int maxFrames) {
  for (int frames = 1; frames <= maxFrames; ++frames) {
    const PromptState* prompt = world_.prompts.FindByLabel(text);
    if (prompt == nullptr) {
      runFrame_();  // not made yet: the script may make it in this frame
      continue;
    }
    const std::int32_t ped = world_.prompts.TargetPed(*prompt);
    if (ped != 0 && world_.lockOn.MissOf(ped) != LockOnMiss::None) return -1;
    // Count and id are copied first, since the frame may delete the prompt and leave the pointer
    // dangling. The old count tells a new completion from earlier ones.
    const int toldBefore = prompt->holdCompletions;
    const std::int32_t id = prompt->id;
    world_.prompts.HoldControl(prompt->control);
    runFrame_();
    // The script may have deleted the prompt meanwhile; look it up again.
    const PromptState* after = world_.prompts.Find(id);
    if (after != nullptr && after->holdCompletions > toldBefore) return frames;
  }
  return -1;
}

void Driver::Tap(std::string_view control) {
  world_.controls.Tap(control);
  runFrame_();
}

void Driver::SetHour(int hour) {
  world_.clock.Set(hour, world_.clock.minute(), world_.clock.second());
}

bool Driver::SetTime(int hour, int minute, int second) {
  return world_.clock.Set(hour, minute, second);
}

const PedState* Driver::Seller() const {
  const PedState* seller = nullptr;
  for (const PedState* ped : world_.peds.ScriptPeds()) {
    // The search goes on after a match, so of several peds near the spot the last listed wins.
    if (Distance(ped->position, kSpot) < kAtSpot) seller = ped;
  }
  return seller;
}

PedState* Driver::Seller() {
  // Without as_const this overload would call itself.
  const PedState* seller = std::as_const(*this).Seller();
  return seller != nullptr ? world_.peds.Find(seller->handle) : nullptr;
}

void Driver::SetSellerDead(bool dead) {
  if (PedState* seller = Seller()) seller->dead = dead;
}

void Driver::SetSellerFleeing(bool fleeing) {
  if (PedState* seller = Seller()) seller->fleeing = fleeing;
}

void Driver::RemoveSeller() {
  if (PedState* seller = Seller()) world_.peds.Remove(seller->handle);
}

}  // namespace seller
