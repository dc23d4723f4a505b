#pragma once
// The game's random numbers, made deterministic: the same seed gives the
// same answers, so every run of a scenario is the same run.
#include <cstdint>

namespace sim {

class Host;

class Random {
 public:
  void Install(Host& host);

  std::uint32_t seed = 0x2545F491u;

  // A number from low up to but not including high, as the game's
  // integer-range native answers; low itself when the range is empty.
  std::int32_t IntInRange(std::int32_t low, std::int32_t high);
};

}  // namespace sim
