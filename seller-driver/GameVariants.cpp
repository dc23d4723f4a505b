/*
 * Switches single behaviours of the simulated game between two kinds and reports which one is set.
 * A fixed table gives each variant its name and the words for both kinds, and FindVariant looks a
 * name up in it. SetKind and IsKind write and read the settings in the World itself, so no state
 * is held here and both have to agree on what `kind` means for each variant.
 */
#include "seller-driver/GameVariants.h"

#include <algorithm>

#include "features/newspaper/Seller.h"
#include "sim/NameHash.h"
#include "sim/World.h"

namespace seller {

namespace {

static_assert(sim::kScriptCameraPool == 8, "the cameras variant's words name the pool's size");

// In each row the first description goes with `kind` false and the second with `kind` true, as
// SetKind applies them.
constexpr VariantInfo kVariants[] = {
    {Variant::SellerModel, "seller-model", "the game lacks the seller's named model",
     "the game has the seller's named model"},
    {Variant::Hold, "hold", "a filled hold answers in every frame it stays held",
     "a filled hold answers once"},
    {Variant::Cameras, "cameras", "the script camera pool holds 8; a full pool makes no camera",
     "the script camera pool has no limit"},
    {Variant::Textures, "textures", "no texture dictionary is resident until asked for",
     "every texture dictionary is resident"},
    {Variant::PauseMenu, "pause-menu", "Esc, P and Start open the pause menu unless disabled",
     "the pause controls open nothing"},
    {Variant::ScenarioTask, "scenario-task", "a new task to a ped in its scenario starts it over",
     "a new task to a ped in its scenario leaves it be"},
};

// Folds only the letters A to Z, whatever the locale, so "Pause-Menu" matches "pause-menu". Texts
// of different length are unequal, since std::equal gets both ends.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return (x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x) == (y >= 'A' && y <= 'Z' ? y - 'A' + 'a' : y);
  });
}

}  // namespace

std::span<const VariantInfo> GameVariants() { return kVariants; }

// The result points into the static table, so it stays valid and is not the caller's to free. An
// unknown name gives nullptr.
const VariantInfo* FindVariant(std::string_view name) {
  for (const VariantInfo& info : kVariants) {
    if (SameLetters(info.name, name)) return &info;
  }
  return nullptr;
}

void SetKind(sim::World& world, Variant variant, bool kind) {
  switch (variant) {
    case Variant::SellerModel:
      if (kind) {
        world.streaming.AddModel(kSellerModel);
      } else {
        world.streaming.RemoveModel(kSellerModel);
      }
      return;
    case Variant::Hold:
      // Some World flags name the behaviour that goes with `kind` false, so they are stored
      // negated, and IsKind has to negate the same ones. Here true means a filled hold answers
      // once.
      world.prompts.holdAnswersWhileHeld = !kind;
      return;
    case Variant::Cameras:
      world.cameras.unlimited = kind;
      return;
    case Variant::Textures:
      world.streaming.texturesResident = kind;
      return;
    case Variant::PauseMenu:
      world.pauseMenu.opensOnPause = !kind;
      return;
    case Variant::ScenarioTask:
      world.peds.newTaskRestartsScenario = !kind;
      return;
  }
}

bool IsKind(const sim::World& world, Variant variant) {
  switch (variant) {
    case Variant::SellerModel:
      // The model has no flag of its own: its presence in the streaming image is the setting,
      // looked up by the hash of its name.
      return world.streaming.IsModelInImage(sim::NameHash(kSellerModel));
    case Variant::Hold:
      return !world.prompts.holdAnswersWhileHeld;
    case Variant::Cameras:
      return world.cameras.unlimited;
    case Variant::Textures:
      return world.streaming.texturesResident;
    case Variant::PauseMenu:
      return !world.pauseMenu.opensOnPause;
    case Variant::ScenarioTask:
      return !world.peds.newTaskRestartsScenario;
  }
  // Reached only with a value that is none of the cases above. A new variant needs a case both
  // here and in SetKind, which would otherwise do nothing for it.
  return false;
}

}  // namespace seller
