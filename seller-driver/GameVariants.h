#pragma once
// The points where the game may be kinder than the simulated world is by
// default, in the seller's terms: on each, the world is
// the unkinder game the public evidence leans to or is silent about
// (docs/GAME-FACTS.md), and a scenario, a program's option or a fuzz tape can
// ask for the kind one. The plug-in must work in both.
#include <cstdint>
#include <span>
#include <string_view>

namespace sim {
class World;
}  // namespace sim

namespace seller {

enum class Variant : std::uint8_t {
  SellerModel,   // the game has the seller's named model
  Hold,          // a filled hold answers once, not in every frame it stays held
  Cameras,       // the pool of script cameras has no limit
  Textures,      // every texture dictionary is resident
  PauseMenu,     // the pause controls open no pause menu
  ScenarioTask,  // a new task to a ped in its scenario leaves it be
};

struct VariantInfo {
  Variant variant;
  std::string_view name;    // as steps and options name it: "seller-model"
  std::string_view unkind;  // what the world does by default
  std::string_view kind;    // what it does when asked for the kind game
};

// Every variant, in the order of Variant (a fuzz tape's bit i is variant i).
std::span<const VariantInfo> GameVariants();
// The variant of that name, ignoring case; null when none is.
const VariantInfo* FindVariant(std::string_view name);

// Makes the world the kind game (true) or the unkind one (false) on one point.
void SetKind(sim::World& world, Variant variant, bool kind);
bool IsKind(const sim::World& world, Variant variant);

}  // namespace seller
