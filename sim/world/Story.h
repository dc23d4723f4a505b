#pragma once
// The player's story progress: the missions completed so far.
#include <cstdint>
#include <set>
#include <string_view>

namespace sim {

class Host;

class Story {
 public:
  void Install(Host& host);

  void Complete(std::string_view mission);
  bool WasCompleted(std::uint32_t missionHash) const { return completed_.count(missionHash) != 0; }

 private:
  std::set<std::uint32_t> completed_;
};

}  // namespace sim
