#include "sim/world/Random.h"

#include "sim/Host.h"

namespace sim {

void Random::Install(Host& host) {
  host.On("MISC::GET_RANDOM_INT_IN_RANGE",
          [this](NativeContext& call) { call.ReturnInt(IntInRange(call.Int(0), call.Int(1))); });
}

std::int32_t Random::IntInRange(std::int32_t low, std::int32_t high) {
  if (high <= low) return low;
  // xorshift32: small, fast and the same on every machine; 0 would stick.
  if (seed == 0) seed = 1;
  seed ^= seed << 13;
  seed ^= seed >> 17;
  seed ^= seed << 5;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
  return static_cast<std::int32_t>(low + static_cast<std::int64_t>(seed % span));
}

}  // namespace sim
