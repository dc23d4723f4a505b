/*
 * Holds the weather as a name hash and counts each set by the script, even one that repeats the
 * current weather.
 */
#include "sim/world/Weather.h"

#include "sim/HashNames.h"
#include "sim/Host.h"

namespace sim {

Weather::Weather() : current(RememberName("SUNNY")) {}

void Weather::Install(Host& host) {
  host.On("MISC::SET_WEATHER_TYPE", [this](NativeContext& call) {
    current = call.Hash(0);
    ++changes;
  });
}

std::optional<std::string> Weather::CurrentName() const { return NameOfHash(current); }

}  // namespace sim
