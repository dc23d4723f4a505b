#pragma once
// Lock-on (the game's focus on a ped): while the player holds the lock-on
// control he is locked on to the nearest ped within lock-on range, and the
// prompts of that ped's target group are on screen. Nothing else locks on:
// a player held still by a script (the seller's open menu freezes him and
// leaves this control alone) still locks on while he holds it, as he still
// may aim while frozen.
#include <cstdint>

namespace sim {

class Controls;
class Peds;
struct PedState;

// INPUT_INTERACT_LOCKON: right mouse button, LT on a pad.
inline constexpr std::uint32_t kInteractLockOn = 0xF8982F00;
// How far from the player a ped can be locked on to. The game's exact range
// is not public; this is a ped you walk up to (he greets you within 6.5), not
// one across a town's street.
inline constexpr float kLockOnRange = 10.0f;

// Why the player is not locked on to a ped.
enum class LockOnMiss {
  None,        // he is locked on to it
  NotHolding,  // the player does not hold the lock-on control
  Gone,        // the ped does not exist
  OutOfRange,  // farther than kLockOnRange
  NearerPed,   // another ped is nearer and takes the lock-on
};

class LockOn {
 public:
  void Attach(const Controls& controls, const Peds& peds);

  bool holding() const;
  // The ped the player is locked on to now, or null.
  const PedState* Target() const;
  LockOnMiss MissOf(std::int32_t ped) const;
  // The player's distance to the ped; negative when it does not exist.
  float DistanceTo(std::int32_t ped) const;

 private:
  const Controls* controls_ = nullptr;
  const Peds* peds_ = nullptr;
};

}  // namespace sim
