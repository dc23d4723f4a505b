// The newspaper seller.
//
//   Constants and natives
//   Trading hours and speech      IsOutsideTradingHours, PlaySellerSpeech, UpdateSellerHours
//   Start-up                      InitSeller
//   Every pass                    UpdateSeller
//   Making and removing him       SpawnSeller, DespawnSeller
//   A purchase begins and ends    OpenSellerMenu, ReturnViewFromSellerCamera
#include "features/newspaper/Seller.h"

#include <cstdint>

#include "ScriptHook.h"
#include "host/NativeCall.h"
#include "host/Natives.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"

Ped g_SellerPed = 0;
Cam g_SellerCamera = 0;

namespace {

// ---- Constants and natives -------------------------------------------------

// A townsman of the game's public lists of ped models, which lack kSellerModel.
constexpr const char* kFallbackSellerModel = "a_m_m_valtownfolk_01";
// The spawn waits this many frames at most for the model: five seconds at 60
// frames a second, ten at 30, well past a slow disk's three seconds.
constexpr int kModelWaitFrames = 300;
// A spawn whose model did not come is tried again no sooner than this many
// passes later: ten seconds at 60 frames a second, so a model the game cannot
// stream costs one wait in a while, not every pass, and a player who stays
// still sees the seller as soon as the game can make him.
constexpr int kRespawnPasses = 600;
constexpr const char* kSellerVoice = "0627_A_M_M_POOR_HISPANIC_06";
constexpr const char* kBlipStyle = "BLIP_STYLE_MINIGAME";
constexpr const char* kBlipSprite = "blip_ambient_newspaper";
constexpr const char* kBlipName = "Newspaper Seller";
constexpr const char* kBlipModifierLocked = "BLIP_MODIFIER_LOCKED";  // out of service
constexpr const char* kBlipModifierOutsideHours =
    "BLIP_MODIFIER_OUTSIDE_TOD";  // outside trading hours
constexpr const char* kScenarioType = "WORLD_HUMAN_SELL_PAPER";
constexpr float kScenarioHeading = 180.0f;
constexpr float kPedHeading = 270.0f;
constexpr const char* kPromptControl = "INPUT_ENTER";
constexpr const char* kPromptText = "Buy Paper";
constexpr int kPromptHoldMilliseconds = 1000;
constexpr int kPromptPriority = 1;
constexpr const char* kMood = "MOODHAPPY";
constexpr int kMoodStrength = 6;
constexpr int kLookAtMilliseconds = 5000;
constexpr int kLookAtFlags = 2048;
constexpr int kLookAtPriority = 3;
constexpr const char* kCameraType = "DEFAULT_SCRIPTED_CAMERA";
constexpr Vector3 kCameraOffset{0.101f, 1.358f, 0.5381f};
constexpr Vector3 kCameraAimOffset{0.2912f, -1.6309f, 0.3644f};
constexpr float kCameraFieldOfView = 37.0f;
constexpr unsigned kFirstTradingHour = 5;
constexpr unsigned kTradingHourSpan = 14;  // hours 5 to 19

// MAP::BLIP_ADD_FOR_COORDS: makes the seller's blip at his spot.
constexpr std::uint64_t kBlipAddForCoords = 0x554D9D53F696D002;
// MAP::SET_BLIP_SPRITE: the newspaper icon on the blip.
constexpr std::uint64_t kSetBlipSprite = 0x74F74D3207ED525C;
// MAP::_SET_BLIP_NAME: the blip's name, as plain text.
constexpr std::uint64_t kSetBlipName = 0x9CB1A1623062F402;
// MAP::SET_GPS_MULTI_ROUTE_RENDER: a fixed call, once at start-up.
constexpr std::uint64_t kSetGpsMultiRouteRender = 0x4426D65E029A4DC0;
// MAP::BLIP_ADD_MODIFIER, BLIP_REMOVE_MODIFIER: mark the blip out of service or out of hours.
constexpr std::uint64_t kBlipAddModifier = 0x662D364ABF16DE2F;
constexpr std::uint64_t kBlipRemoveModifier = 0xB059D7BD3D78C16F;
// TASK::CREATE_SCENARIO_POINT_HASH: the spot where the seller sells papers.
constexpr std::uint64_t kCreateScenarioPointHash = 0x94B745CE41DB58A1;
// TASK::_SET_SCENARIO_POINT_ACTIVE: on while the seller is there, off when he is removed.
constexpr std::uint64_t kSetScenarioPointActive = 0xEEE4829304F93EEE;
// TASK::TASK_USE_SCENARIO_POINT: sends the seller to his scenario point.
constexpr std::uint64_t kTaskUseScenarioPoint = 0xCCDAE6324B6A821C;
// TASK::IS_PED_ACTIVE_IN_SCENARIO: he already plays it; a new task could start it over.
constexpr std::uint64_t kIsPedActiveInScenario = 0xAA135F9482C82CC3;
// TASK::TASK_LOOK_AT_ENTITY: the seller looks at the player as he greets.
constexpr std::uint64_t kTaskLookAtEntity = 0x69F4BE8C8CC4796C;
// ENTITY::IS_ENTITY_DEAD: first availability test; a dead seller is out of service.
constexpr std::uint64_t kIsEntityDead = 0x7D5B1F88E7504BBA;
// PED::IS_PED_FLEEING: second availability test; a fleeing seller is out of service.
constexpr std::uint64_t kIsPedFleeing = 0xBBCCE00B381F8482;
// ENTITY::GET_ENTITY_COORDS: where the player and the seller stand.
constexpr std::uint64_t kGetEntityCoords = 0xA86D5F069399F44D;
// MISC::GET_DISTANCE_BETWEEN_COORDS: the player's distance from the spot and from the seller.
constexpr std::uint64_t kGetDistanceBetweenCoords = 0x0BE7F4E3CDBAFB28;
// ENTITY::DOES_ENTITY_EXIST: guards the outfit step and the removal.
constexpr std::uint64_t kDoesEntityExist = 0xD42BD6EB2E0F1677;
// HUD::_UI_PROMPT_SET_HOLD_MODE: "Buy Paper" completes after a hold.
constexpr std::uint64_t kUiPromptSetHoldMode = 0x94073D5CA3F16B7B;
// HUD::_UI_PROMPT_GET_GROUP_ID_FOR_TARGET_ENTITY: the prompt group shown on the seller.
constexpr std::uint64_t kUiPromptGetGroupIdForTargetEntity = 0xB796970BD125FCE8;
// HUD::_UI_PROMPT_SET_GROUP: puts "Buy Paper" in the seller's group.
constexpr std::uint64_t kUiPromptSetGroup = 0x2F11D3A254169EA4;
// HUD::_UI_PROMPT_HAS_HOLD_MODE_COMPLETED: the player held "Buy Paper" long enough.
constexpr std::uint64_t kUiPromptHasHoldModeCompleted = 0xE0F65F0640EF0617;
// HUD::_UI_PROMPT_DELETE: removes "Buy Paper" with the seller.
constexpr std::uint64_t kUiPromptDelete = 0x00EDE88D4D13CF59;
// STREAMING::IS_MODEL_IN_CDIMAGE, IS_MODEL_VALID: the game has the model and can make a ped of it.
constexpr std::uint64_t kIsModelInCdimage = 0xD6F3B6D7716CFF8E;
constexpr std::uint64_t kIsModelValid = 0x392C8D8E07B70EFC;
// STREAMING::REQUEST_MODEL, HAS_MODEL_LOADED: the seller's model, loaded before he is made.
constexpr std::uint64_t kRequestModel = 0xFA28FE3A6246FC30;
constexpr std::uint64_t kHasModelLoaded = 0x1283B8B89DD5D1B6;
// PED::CREATE_PED: makes the seller at his spot.
constexpr std::uint64_t kCreatePed = 0xD49F9B0955C367DE;
// ENTITY::PLACE_ENTITY_ON_GROUND_PROPERLY: a fixed call on the new seller.
constexpr std::uint64_t kPlaceEntityOnGroundProperly = 0x9587913B9E772D29;
// PED::_EQUIP_META_PED_OUTFIT_PRESET: dresses the seller.
constexpr std::uint64_t kEquipMetaPedOutfitPreset = 0x77FF8D35EEC6BBC4;
// PED::_UPDATE_PED_VARIATION: applies the changed outfit.
constexpr std::uint64_t kUpdatePedVariation = 0xCC8CA3E88256E58F;
// PED::GET_NUM_META_PED_OUTFITS: how many outfits the seller's model offers.
constexpr std::uint64_t kGetNumMetaPedOutfits = 0x10C70A515BC03707;
// MISC::GET_RANDOM_INT_IN_RANGE: picks one of those outfits.
constexpr std::uint64_t kGetRandomIntInRange = 0xD53343AA4FB7DD28;
// PED::SET_PED_CONFIG_FLAG: the seller's numbered ped flags.
constexpr std::uint64_t kSetPedConfigFlag = 0x1913FE4CBF41C463;
// PED::_REQUEST_PED_FACIAL_MOOD_THIS_FRAME: a happy face.
constexpr std::uint64_t kRequestPedFacialMoodThisFrame = 0x8B3B71C80A29A4BB;
// AUDIO::SET_AMBIENT_VOICE_NAME: the seller's voice.
constexpr std::uint64_t kSetAmbientVoiceName = 0x6C8065A3B780185B;
// ENTITY::SET_ENTITY_AS_MISSION_ENTITY: a fixed call on the new seller.
constexpr std::uint64_t kSetEntityAsMissionEntity = 0xDC19C288082E586E;
// PED::DELETE_PED: removes the seller; writes through the handle's address.
constexpr std::uint64_t kDeletePed = 0xCC0EF140F99365C5;
// CAM::CREATE_CAMERA: the scripted camera of a purchase.
constexpr std::uint64_t kCreateCamera = 0x57CDF879EA466C46;
// CAM::ATTACH_CAM_TO_ENTITY: fixes that camera at an offset from the seller.
constexpr std::uint64_t kAttachCamToEntity = 0xFDC0DF7F6FB0A592;
// CAM::POINT_CAM_AT_ENTITY: aims it at an offset from the seller.
constexpr std::uint64_t kPointCamAtEntity = 0xFC2867E6074D3A61;
// CAM::SET_CAM_FOV: its field of view.
constexpr std::uint64_t kSetCamFov = 0x27666E5988D9D429;
// CAM::DOES_CAM_EXIST, DESTROY_CAM: the camera of the opening before goes before a new one is made.
constexpr std::uint64_t kDoesCamExist = 0x153AD457764FD704;
constexpr std::uint64_t kDestroyCam = 0x4E67E0B6D7FD5145;
// CAM::DESTROY_ALL_CAMS(1): after a Back, no scripted camera is left on the seller.
constexpr std::uint64_t kDestroyAllCams = 0x163600D6E136C9F8;

// The ped flags set at each spawn: 130 off, then 217, 113 and 111 on.
constexpr int kFlagCleared = 130;
constexpr int kFlagsSet[] = {217, 113, 111};

Vector3 GetEntityCoords(Entity entity) {
  return NativeCall<Vector3>(kGetEntityCoords, entity, true, false);
}

float GetDistanceBetweenCoords(const Vector3& from, const Vector3& to) {
  return NativeCall<float>(kGetDistanceBetweenCoords, from.x, from.y, from.z, to.x, to.y, to.z,
                           true);
}

bool DoesEntityExist(Entity entity) { return NativeCall<bool>(kDoesEntityExist, entity); }

void UpdatePedVariation(Ped ped) {
  NativeCall(kUpdatePedVariation, ped, true, true, true, true, true);
}

void BlipAddModifier(Blip blip, const char* modifier) {
  NativeCall(kBlipAddModifier, blip, GetHashKey(modifier));
}

void BlipRemoveModifier(Blip blip, const char* modifier) {
  NativeCall(kBlipRemoveModifier, blip, GetHashKey(modifier));
}

void SetScenarioPointActive(ScenarioPoint point, bool active) {
  NativeCall(kSetScenarioPointActive, point, active);
}

// Either availability test answering non-zero puts the seller out of service.
bool SellerOutOfService() {
  return NativeCall<bool>(kIsEntityDead, g_SellerPed) ||
         NativeCall<bool>(kIsPedFleeing, g_SellerPed);
}

void MakeBuyPrompt(SellerState& seller) {
  seller.buyPrompt = UiPromptRegisterBegin();
  UiPromptSetControlAction(seller.buyPrompt, GetHashKey(kPromptControl));
  const TextRef label = VarString(kPromptText);
  UiPromptSetText(seller.buyPrompt, label);
  NativeCall(kUiPromptSetHoldMode, seller.buyPrompt, kPromptHoldMilliseconds);
  UiPromptSetPriority(seller.buyPrompt, kPromptPriority);
  UiPromptRegisterEnd(seller.buyPrompt);
  UiPromptSetEnabled(seller.buyPrompt, false);
  UiPromptSetVisible(seller.buyPrompt, false);
}

// The game has the model in its image and can make a ped of it.
bool IsModelUsable(Hash model) {
  return NativeCall<bool>(kIsModelInCdimage, model) && NativeCall<bool>(kIsModelValid, model);
}

// The named model first; the fallback where the game lacks it; 0 when it lacks both.
Hash ChooseSellerModel(const SellerState& seller) {
  if (IsModelUsable(seller.sellerModel)) return seller.sellerModel;
  if (IsModelUsable(seller.fallbackModel)) return seller.fallbackModel;
  return 0;
}

// Yields one frame at a time until the model is in, at most kModelWaitFrames
// frames; false when it did not come.
bool LoadModel(Hash model) {
  NativeCall(kRequestModel, model, true);
  for (int waited = 0; !NativeCall<bool>(kHasModelLoaded, model); ++waited) {
    if (waited == kModelWaitFrames) return false;
    scriptWait(0);
  }
  return true;
}

void MakeSellerPed(Hash model) {
  const Ped ped = NativeCall<Ped>(kCreatePed, model, kSellerPosition.x, kSellerPosition.y,
                                  kSellerPosition.z, kPedHeading, false, false, false, false);
  NativeCall(kPlaceEntityOnGroundProperly, ped, true);
  NativeCall(kEquipMetaPedOutfitPreset, ped, 0, false);
  UpdatePedVariation(ped);
  g_SellerPed = ped;
}

void DressSellerAtRandom() {
  if (!DoesEntityExist(g_SellerPed)) return;
  const int outfits = NativeCall<int>(kGetNumMetaPedOutfits, g_SellerPed);
  const int outfit = NativeCall<int>(kGetRandomIntInRange, 0, outfits);
  NativeCall(kEquipMetaPedOutfitPreset, g_SellerPed, outfit, true);
  UpdatePedVariation(g_SellerPed);
}

void SetSellerBehaviour() {
  NativeCall(kSetPedConfigFlag, g_SellerPed, kFlagCleared, false);
  NativeCall(kRequestPedFacialMoodThisFrame, g_SellerPed, GetHashKey(kMood), kMoodStrength);
  for (int flag : kFlagsSet) NativeCall(kSetPedConfigFlag, g_SellerPed, flag, true);
}

void PutPromptOnSeller(Prompt buyPrompt) {
  const int group = NativeCall<int>(kUiPromptGetGroupIdForTargetEntity, g_SellerPed);
  NativeCall(kUiPromptSetGroup, buyPrompt, group, 0);
  UiPromptSetEnabled(buyPrompt, true);
  UiPromptSetVisible(buyPrompt, true);
}

// At most one camera of the seller's is alive: the game's pool of script cameras is finite.
void DestroyCameraMadeBefore() {
  if (NativeCall<bool>(kDoesCamExist, g_SellerCamera))
    NativeCall(kDestroyCam, g_SellerCamera, false);
}

void PointCameraAtSeller() {
  g_SellerCamera = NativeCall<Cam>(kCreateCamera, GetHashKey(kCameraType), true);
  NativeCall(kAttachCamToEntity, g_SellerCamera, g_SellerPed, kCameraOffset.x, kCameraOffset.y,
             kCameraOffset.z, true);
  NativeCall(kPointCamAtEntity, g_SellerCamera, g_SellerPed, kCameraAimOffset.x, kCameraAimOffset.y,
             kCameraAimOffset.z, true);
  NativeCall(kSetCamFov, g_SellerCamera, kCameraFieldOfView);
}

}  // namespace

// ---- Trading hours and speech ------------------------------------------------

bool IsOutsideTradingHours(int clockHour) {
  // Unsigned: hours below 5 wrap around to huge values and fall outside too.
  return static_cast<unsigned>(clockHour) - kFirstTradingHour > kTradingHourSpan;
}

void PlaySellerSpeech(Ped ped, const char* line) {
  SpeechRequest request = MakeSpeechRequest(line, kSellerVoice);
  PlayPedAmbientSpeechNative(ped, request);
}

void UpdateSellerHours(const SellerState& seller) {
  UiPromptSetEnabled(seller.buyPrompt, !seller.outsideHours);
  if (seller.outsideHours) {
    BlipAddModifier(seller.blip, kBlipModifierOutsideHours);
  } else {
    BlipRemoveModifier(seller.blip, kBlipModifierOutsideHours);
  }
  // Tasked again while he plays it, the game may start his scenario over.
  if (DoesEntityExist(g_SellerPed) &&
      !NativeCall<bool>(kIsPedActiveInScenario, g_SellerPed, false)) {
    NativeCall(kTaskUseScenarioPoint, g_SellerPed, seller.scenarioPoint, 0, -1, true, false, 0,
               false, -1.0f, false);
  }
}

// ---- Start-up ---------------------------------------------------------------------

void InitSeller(SellerState& seller) {
  seller.sellerModel = GetHashKey(kSellerModel);
  seller.fallbackModel = GetHashKey(kFallbackSellerModel);
  const Hash sprite = GetHashKey(kBlipSprite);
  const Hash style = GetHashKey(kBlipStyle);
  seller.blip = NativeCall<Blip>(kBlipAddForCoords, style, kSellerPosition.x, kSellerPosition.y,
                                 kSellerPosition.z);
  NativeCall(kSetBlipSprite, seller.blip, sprite, true);
  NativeCall(kSetBlipName, seller.blip, kBlipName);
  NativeCall(kSetGpsMultiRouteRender, true);
  seller.scenarioPoint = NativeCall<ScenarioPoint>(
      kCreateScenarioPointHash, GetHashKey(kScenarioType), kSellerPosition.x, kSellerPosition.y,
      kSellerPosition.z, kScenarioHeading, 0, 0, true);
  SetScenarioPointActive(seller.scenarioPoint, true);
}

// ---- Every pass ---------------------------------------------------------------------

void UpdateSeller(SellerState& seller) {
  if (seller.passesBeforeRespawn > 0) --seller.passesBeforeRespawn;
  if (SellerOutOfService()) {
    UiPromptSetVisible(seller.buyPrompt, false);
    UiPromptSetEnabled(seller.buyPrompt, false);
    BlipAddModifier(seller.blip, kBlipModifierLocked);
  }

  // Both distances are measured before any spawn of this pass.
  const Vector3 player = GetEntityCoords(PlayerPedId());
  const float spotDistance = GetDistanceBetweenCoords(player, kSellerPosition);
  const Vector3 sellerAt = GetEntityCoords(g_SellerPed);
  const float sellerDistance = GetDistanceBetweenCoords(player, sellerAt);

  if (spotDistance < kSellerSpawnDistance && !seller.spawned) {
    if (seller.passesBeforeRespawn == 0) SpawnSeller(seller);
  } else if (spotDistance > kSellerRemovalDistance && seller.spawned) {
    DespawnSeller(seller);
  }

  if (sellerDistance < kSellerGreetingDistance && !seller.greeted) {
    NativeCall(kTaskLookAtEntity, g_SellerPed, PlayerPedId(), kLookAtMilliseconds, 0, kLookAtFlags,
               kLookAtPriority);
    PlaySellerSpeech(g_SellerPed, "HOWS_IT_GOING");
    seller.greeted = true;
  }

  // The game answers "completed" in every frame the control stays held after
  // the hold fills: one hold opens the page once; letting go makes the next count.
  const bool holdCompleted = NativeCall<bool>(kUiPromptHasHoldModeCompleted, seller.buyPrompt);
  if (holdCompleted && !seller.holdOpenedPage) OpenSellerMenu();
  seller.holdOpenedPage = holdCompleted;
}

// ---- Making and removing him ----------------------------------------------------

void SpawnSeller(SellerState& seller) {
  const Hash model = ChooseSellerModel(seller);
  if (model == 0) {
    seller.passesBeforeRespawn = kRespawnPasses;
    return;
  }
  MakeBuyPrompt(seller);
  if (!LoadModel(model)) {
    // No seller: his prompt goes, and the spawn is tried again later.
    NativeCall(kUiPromptDelete, seller.buyPrompt);
    seller.passesBeforeRespawn = kRespawnPasses;
    return;
  }
  MakeSellerPed(model);
  DressSellerAtRandom();
  SetSellerBehaviour();
  PutPromptOnSeller(seller.buyPrompt);
  NativeCall(kSetAmbientVoiceName, g_SellerPed, kSellerVoice);
  NativeCall(kSetEntityAsMissionEntity, g_SellerPed, true, true);
  SetScenarioPointActive(seller.scenarioPoint, true);
  UpdateSellerHours(seller);
  BlipRemoveModifier(seller.blip, kBlipModifierLocked);
  seller.spawned = true;
}

void DespawnSeller(SellerState& seller) {
  // A seller the game has already cleaned up leaves the prompt and the point as they are.
  if (DoesEntityExist(g_SellerPed)) {
    NativeCall(kUiPromptDelete, seller.buyPrompt);
    NativeCall(kDeletePed, &g_SellerPed);
    SetScenarioPointActive(seller.scenarioPoint, false);
  }
  seller.spawned = false;
}

// ---- A purchase begins and ends ----------------------------------------------------

void OpenSellerMenu() {
  PlaySellerSpeech(g_SellerPed, "GREET_GENERAL_STRANGER");
  if (g_Menu) g_Menu->SetOpen(true);
  // A new camera at every opening, the one before destroyed first; the last goes at Back.
  DestroyCameraMadeBefore();
  PointCameraAtSeller();
  RenderScriptCams(true);
}

void ReturnViewFromSellerCamera() {
  RenderScriptCams(false);
  NativeCall(kDestroyAllCams, true);
}
