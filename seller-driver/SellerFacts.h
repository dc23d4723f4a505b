#pragma once
// What the bench knows of the seller, read from the plug-in's own constants:
// his spot in the simulated world's terms, the distances that make, remove
// and greet him, and the missions that unlock his editions.
#include "features/newspaper/Editions.h"
#include "features/newspaper/Seller.h"
#include "sim/world/Position.h"

namespace seller {

inline constexpr sim::Position kSpot{kSellerPosition.x, kSellerPosition.y, kSellerPosition.z};

}  // namespace seller
