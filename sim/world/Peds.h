#pragma once
// Peds and other entities: the player's ped, with its position and model, and
// the peds the script makes. Walking moves the player unless the script has
// frozen the player's position. Positions are what the game measures
// distances between.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sim/world/Position.h"

namespace sim {

class Host;
class Streaming;

struct PedState {
  std::int32_t handle = 0;
  std::uint32_t model = 0;
  Position position;
  float heading = 0.0f;
  bool dead = false;     // the game reports the entity dead
  bool fleeing = false;  // the ped runs from a threat
  bool frozen = false;   // the script holds its position
  bool missionEntity = false;
  bool placedOnGround = false;
  std::int32_t outfitCount = 8;  // outfit presets the model offers
  std::int32_t outfit = -1;      // the preset put on last; -1: none yet
  std::int32_t variationUpdates = 0;
  std::map<std::int32_t, bool> configFlags;
  std::uint32_t mood = 0;
  std::string voice;
  std::int32_t scenarioPoint = 0;  // the scenario point it was told to use
  // Frames until the ped, tasked with a scenario, plays it; negative: no task under way.
  std::int32_t framesToScenario = -1;
  bool activeInScenario = false;
  // Tasks given while it already played its scenario: each started it over.
  int scenarioRestarts = 0;
  std::int32_t lookAtTarget = 0;
  std::int32_t lookAtMilliseconds = 0;
  std::int32_t promptGroup = 0;  // the prompt group of prompts shown on this ped
};

// Frames a ped tasked with a scenario takes to be in it (walking to the
// point and into the animation): about a second.
inline constexpr std::int32_t kFramesToEnterScenario = 30;

class Peds {
 public:
  Peds();
  void Install(Host& host, const Streaming& streaming);
  void EndFrame();

  // A new task to a ped already in its scenario starts the scenario over, as
  // the game may do (whether it does is not public); false is the kind
  // variant, where such a task changes nothing.
  bool newTaskRestartsScenario = true;

  PedState& player() { return *Find(playerHandle_); }
  const PedState& player() const { return peds_.at(playerHandle_); }
  // Null when no such entity exists (never made, deleted, or cleaned up).
  PedState* Find(std::int32_t handle);
  const PedState* Find(std::int32_t handle) const;
  // The peds the script made that still exist, oldest first.
  std::vector<const PedState*> ScriptPeds() const;
  // The same, visited in place: a frame's prompt questions ask it without a copy.
  template <typename Visit>
  void ForEachScriptPed(Visit visit) const {
    for (const auto& [handle, ped] : peds_) {
      if (handle != playerHandle_) visit(ped);
    }
  }
  // How many peds the script made over the whole run, deleted ones included.
  int pedsCreated() const { return pedsCreated_; }
  int pedsDeleted() const { return pedsDeleted_; }
  // The ped whose target group `group` is (its prompts show while the player
  // locks on to it), also when it is gone since; 0 for any other group.
  std::int32_t TargetGroupOwner(std::int32_t group) const;

  // The game removes the entity on its own, as it cleans up a ped.
  void Remove(std::int32_t handle);
  // Sets the player down at a point (a scenario's set-up; ignores the freeze).
  void PlacePlayer(Position position) { player().position = position; }
  // The player walks by (dx, dy, dz); nothing happens while frozen. Returns
  // whether the player moved.
  bool WalkPlayer(float dx, float dy, float dz);

 private:
  PedState& Create(std::uint32_t model, Position position, float heading);
  void TaskWithScenario(PedState& ped, std::int32_t point);
  std::map<std::int32_t, PedState> peds_;
  std::int32_t playerHandle_ = 0;
  static constexpr std::int32_t kFirstHandle = 0x0100;
  std::int32_t nextHandle_ = kFirstHandle;
  int pedsCreated_ = 0;
  int pedsDeleted_ = 0;
};

}  // namespace sim
