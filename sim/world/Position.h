#pragma once
// A point in the game world, in world units, and the distance the game
// measures between two points.
#include <cmath>

namespace sim {

struct Position {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// The straight-line distance, with or without the height difference. Taken in
// double and rounded once, so points a whole number of units apart along one
// axis come out at exactly that number.
inline float Distance(Position a, Position b, bool useZ = true) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  const double dz = useZ ? static_cast<double>(a.z) - b.z : 0.0;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

}  // namespace sim
