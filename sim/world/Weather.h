#pragma once
// The weather: the current weather type, by its name hash.
#include <cstdint>
#include <optional>
#include <string>

namespace sim {

class Host;

class Weather {
 public:
  Weather();
  void Install(Host& host);

  std::uint32_t current = 0;  // "SUNNY" at the start
  int changes = 0;            // how often the script set the weather
  // The current weather's name, when the simulator knows it.
  std::optional<std::string> CurrentName() const;
};

}  // namespace sim
