#include "bench/GameAnswers.h"

#include <cstdint>

namespace bench {

namespace {

// Handles the game hands out; any non-zero values do.
constexpr std::int32_t kPlayerPed = 1;
constexpr std::int32_t kSellerPed = 7;
constexpr std::int32_t kPromptId = 101;
constexpr std::int32_t kBlip = 5;
constexpr std::int32_t kScenarioPoint = 6;
constexpr std::int32_t kCamera = 9;
constexpr std::int32_t kPromptGroup = 11;
constexpr std::uint32_t kAnyHash = 0x5EED1234;

// The text value the literal-string native hands out; the backend never reads it.
const char kTextValue[] = "";

}  // namespace

void AnswerLikeTheGame(sim::QuietBackend& game, float playerDistance, bool promptsActive) {
  game.SetInt("PLAYER::PLAYER_PED_ID", kPlayerPed);
  game.SetVector3("ENTITY::GET_ENTITY_COORDS", -4129.0f, -4326.0f, 1.2f);
  game.SetFloat("MISC::GET_DISTANCE_BETWEEN_COORDS", playerDistance);
  game.SetInt("MISC::GET_HASH_KEY", static_cast<std::int32_t>(kAnyHash));
  game.SetRaw("MISC::VAR_STRING", reinterpret_cast<std::uintptr_t>(kTextValue));
  game.SetInt("CLOCK::GET_CLOCK_HOURS", 12);
  game.SetInt("MISSIONDATA::MISSIONDATA_WAS_COMPLETED", 1);
  game.SetInt("STREAMING::HAS_MODEL_LOADED", 1);
  game.SetInt("PED::CREATE_PED", kSellerPed);
  game.SetInt("ENTITY::DOES_ENTITY_EXIST", 1);
  game.SetInt("PED::GET_NUM_META_PED_OUTFITS", 3);
  game.SetInt("MISC::GET_RANDOM_INT_IN_RANGE", 1);
  game.SetInt("MAP::BLIP_ADD_FOR_COORDS", kBlip);
  game.SetInt("TASK::CREATE_SCENARIO_POINT_HASH", kScenarioPoint);
  game.SetInt("CAM::CREATE_CAMERA", kCamera);
  game.SetInt("HUD::_UI_PROMPT_REGISTER_BEGIN", kPromptId);
  game.SetInt("HUD::_UI_PROMPT_GET_GROUP_ID_FOR_TARGET_ENTITY", kPromptGroup);
  game.SetInt("PAD::IS_USING_KEYBOARD_AND_MOUSE", 1);
  // The menu's prompts exist; they are active (shown and enabled) only while
  // the menu is open, and nobody presses them.
  game.SetInt("HUD::_UI_PROMPT_IS_VALID", 1);
  game.SetInt("HUD::_UI_PROMPT_IS_ACTIVE", promptsActive ? 1 : 0);
  // A purchase finds the item and adds it.
  game.SetInt("ITEMDATABASE::_ITEMDATABASE_IS_KEY_VALID", 1);
  game.SetInt("INVENTORY::_INVENTORY_FITS_SLOT_ID", 1);
  game.SetInt("INVENTORY::_INVENTORY_IS_GUID_VALID", 1);
  game.SetInt("INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID", 1);
}

}  // namespace bench
