/*
 * Works out the ped the player is locked on to and, for a given ped, why it is not that one.
 * Nothing is cached: each call reads the controls and peds anew, so Attach has to come before any
 * other call.
 */
#include "sim/world/LockOn.h"

#include "sim/world/Controls.h"
#include "sim/world/Peds.h"

namespace sim {

void LockOn::Attach(const Controls& controls, const Peds& peds) {
  controls_ = &controls;
  peds_ = &peds;
}

bool LockOn::holding() const { return controls_->IsHeld(kInteractLockOn); }

const PedState* LockOn::Target() const {
  if (!holding()) return nullptr;
  const PedState* nearest = nullptr;
  float nearestDistance = kLockOnRange;
  const Position player = peds_->player().position;
  peds_->ForEachScriptPed([&](const PedState& ped) {
    const float distance = Distance(player, ped.position);
    // On equal distances the ped visited last wins, and one at exactly 10 still counts, as in
    // MissOf.
    if (distance <= nearestDistance) {
      nearest = &ped;
      nearestDistance = distance;
    }
  });
  return nearest;
}

LockOnMiss LockOn::MissOf(std::int32_t ped) const {
  if (!holding()) return LockOnMiss::NotHolding;
  // Tested before the range, because the -1 for a missing ped would pass as near.
  if (peds_->Find(ped) == nullptr) return LockOnMiss::Gone;
  if (DistanceTo(ped) > kLockOnRange) return LockOnMiss::OutOfRange;
  const PedState* target = Target();
  return target != nullptr && target->handle == ped ? LockOnMiss::None : LockOnMiss::NearerPed;
}

float LockOn::DistanceTo(std::int32_t ped) const {
  const PedState* found = peds_->Find(ped);
  return found != nullptr ? Distance(peds_->player().position, found->position) : -1.0f;
}

}  // namespace sim
