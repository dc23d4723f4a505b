/*
 * Keeps the state of the player's ped and the script's peds in one map keyed by handle, and
 * answers the entity, ped and task natives from it. The constructor makes the player first, so a
 * player exists before any handler runs. Natives look a ped up by handle and read or change its
 * record, while the end-of-frame step carries scenario tasks forward. Handles are given out in
 * rising order and not reused, which both the oldest-first visits and the prompt group ids rely
 * on.
 */
#include "sim/world/Peds.h"

#include "sim/Host.h"
#include "sim/NameHash.h"
#include "sim/world/Streaming.h"

namespace sim {

namespace {
// Each entity's prompts gather in a group of its own; the ids only need to differ.
constexpr std::int32_t kPromptGroupBase = 0x7000;
}  // namespace

Peds::Peds() {
  // The player takes the first handle, 0x0100.
  PedState& player = Create(NameHash("PLAYER_ZERO"), Position{}, 0.0f);
  playerHandle_ = player.handle;
  // Create counted the player too; the count is for the script's peds only.
  pedsCreated_ = 0;
}

PedState& Peds::Create(std::uint32_t model, Position position, float heading) {
  const std::int32_t handle = nextHandle_++;
  // A std::map keeps its elements in place, so the returned reference stays valid while other peds
  // are added or erased.
  PedState& ped = peds_[handle];
  ped.handle = handle;
  ped.model = model;
  ped.position = position;
  ped.heading = heading;
  ped.promptGroup = kPromptGroupBase + handle;
  ++pedsCreated_;
  return ped;
}

PedState* Peds::Find(std::int32_t handle) {
  auto found = peds_.find(handle);
  return found != peds_.end() ? &found->second : nullptr;
}

const PedState* Peds::Find(std::int32_t handle) const {
  auto found = peds_.find(handle);
  return found != peds_.end() ? &found->second : nullptr;
}

std::vector<const PedState*> Peds::ScriptPeds() const {
  std::vector<const PedState*> made;
  // The pointers lead into the map itself, so each one holds only until its ped is erased.
  ForEachScriptPed([&made](const PedState& ped) { made.push_back(&ped); });
  return made;
}

// Undoes the sum made in Create: group 0x7102 gives handle 0x0102. The upper bound is the next
// handle, not a lookup, so the group of an erased ped still names its old owner.
std::int32_t Peds::TargetGroupOwner(std::int32_t group) const {
  // Compared before subtracting, so that no group id can overflow.
  const bool made =
      group >= kPromptGroupBase + kFirstHandle && group < kPromptGroupBase + nextHandle_;
  return made ? group - kPromptGroupBase : 0;
}

void Peds::Remove(std::int32_t handle) {
  // The player's record has to stay, since player() looks it up without a null check. A removal
  // here is not added to pedsDeleted_, which counts the script's own deletions.
  if (handle != playerHandle_) peds_.erase(handle);
}

bool Peds::WalkPlayer(float dx, float dy, float dz) {
  PedState& walker = player();
  if (walker.frozen) return false;
  walker.position.x += dx;
  walker.position.y += dy;
  walker.position.z += dz;
  return true;
}

// A ped on its way into the scenario goes on as it is; one already in it
// starts over, unless the game is the kind one.
void Peds::TaskWithScenario(PedState& ped, std::int32_t point) {
  // The point is stored before the early returns, so even a task that restarts nothing updates it.
  ped.scenarioPoint = point;
  if (ped.activeInScenario) {
    if (!newTaskRestartsScenario) return;
    ped.activeInScenario = false;
    ++ped.scenarioRestarts;
  } else if (ped.framesToScenario >= 0) {
    // The countdown goes on from where it is; otherwise a script that gives the task every frame
    // would keep the ped from ever arriving.
    return;
  }
  ped.framesToScenario = kFramesToEnterScenario;
}

void Peds::EndFrame() {
  for (auto& [handle, ped] : peds_) {
    if (ped.framesToScenario < 0) continue;
    // A count of 30 reaches 0 at the thirtieth end of frame after the task. It is then set to -1,
    // so that later frames pass this ped by until a new task.
    if (--ped.framesToScenario <= 0) {
      ped.framesToScenario = -1;
      ped.activeInScenario = true;
    }
  }
}

void Peds::Install(Host& host, const Streaming& streaming) {
  host.OnEndFrame([this] { EndFrame(); });
  host.On("PLAYER::PLAYER_PED_ID", [this](NativeContext& call) { call.ReturnInt(playerHandle_); });

  // The game makes a ped only from a loaded model; otherwise the handle is 0.
  host.On("PED::CREATE_PED", [this, &streaming](NativeContext& call) {
    // Streaming is captured by reference and asked at each call, so a model that loads later works
    // from then on.
    if (!streaming.IsModelLoaded(call.Hash(0))) {
      call.ReturnInt(0);
      return;
    }
    const PedState& ped =
        Create(call.Hash(0), {call.Float(1), call.Float(2), call.Float(3)}, call.Float(4));
    call.ReturnInt(ped.handle);
  });
  // Deletes the ped whose handle the pointer holds, and writes 0 there.
  host.On("PED::DELETE_PED", [this](NativeContext& call) {
    auto* handle = call.Pointer<std::int32_t>(0);
    if (handle == nullptr) return;
    // The player and unknown handles are neither erased nor counted, yet the script's variable is
    // zeroed for them as well.
    if (*handle != playerHandle_ && Find(*handle) != nullptr) {
      peds_.erase(*handle);
      ++pedsDeleted_;
    }
    *handle = 0;
  });

  host.On("ENTITY::DOES_ENTITY_EXIST",
          [this](NativeContext& call) { call.ReturnBool(Find(call.Int(0)) != nullptr); });
  host.On("ENTITY::IS_ENTITY_DEAD", [this](NativeContext& call) {
    // A ped that does not exist is reported as not dead, so a script has to ask separately whether
    // it exists.
    const PedState* ped = Find(call.Int(0));
    call.ReturnBool(ped != nullptr && ped->dead);
  });
  host.On("PED::IS_PED_FLEEING", [this](NativeContext& call) {
    const PedState* ped = Find(call.Int(0));
    call.ReturnBool(ped != nullptr && ped->fleeing);
  });
  // An entity that does not exist stands at the origin.
  host.On("ENTITY::GET_ENTITY_COORDS", [this](NativeContext& call) {
    const PedState* ped = Find(call.Int(0));
    const Position at = ped != nullptr ? ped->position : Position{};
    call.ReturnVector3(at.x, at.y, at.z);
  });
  host.On("ENTITY::GET_ENTITY_MODEL", [this](NativeContext& call) {
    const PedState* ped = Find(call.Int(0));
    call.ReturnHash(ped != nullptr ? ped->model : 0);
  });
  host.On("MISC::GET_DISTANCE_BETWEEN_COORDS", [](NativeContext& call) {
    const Position a{call.Float(0), call.Float(1), call.Float(2)};
    const Position b{call.Float(3), call.Float(4), call.Float(5)};
    // The seventh argument says whether height counts: points 3 apart on x and 4 on z are 5 apart
    // with it and 3 without.
    call.ReturnFloat(Distance(a, b, call.Bool(6)));
  });

  // Wraps natives whose first argument is a ped. The change runs only when that ped exists; the
  // stored handler keeps its own copy of the change and uses host just for registering.
  auto onPed = [this, &host](std::string_view name, auto change) {
    host.On(name, [this, change](NativeContext& call) {
      if (PedState* ped = Find(call.Int(0))) change(*ped, call);
    });
  };
  onPed("ENTITY::FREEZE_ENTITY_POSITION",
        [](PedState& ped, NativeContext& call) { ped.frozen = call.Bool(1); });
  onPed("ENTITY::PLACE_ENTITY_ON_GROUND_PROPERLY",
        [](PedState& ped, NativeContext&) { ped.placedOnGround = true; });
  onPed("ENTITY::SET_ENTITY_AS_MISSION_ENTITY",
        [](PedState& ped, NativeContext&) { ped.missionEntity = true; });
  onPed("PED::GET_NUM_META_PED_OUTFITS",
        [](PedState& ped, NativeContext& call) { call.ReturnInt(ped.outfitCount); });
  onPed("PED::_EQUIP_META_PED_OUTFIT_PRESET",
        [](PedState& ped, NativeContext& call) { ped.outfit = call.Int(1); });
  onPed("PED::_UPDATE_PED_VARIATION",
        [](PedState& ped, NativeContext&) { ++ped.variationUpdates; });
  onPed("PED::SET_PED_CONFIG_FLAG",
        [](PedState& ped, NativeContext& call) { ped.configFlags[call.Int(1)] = call.Bool(2); });
  onPed("PED::_REQUEST_PED_FACIAL_MOOD_THIS_FRAME",
        [](PedState& ped, NativeContext& call) { ped.mood = call.Hash(1); });
  onPed("AUDIO::SET_AMBIENT_VOICE_NAME", [](PedState& ped, NativeContext& call) {
    ped.voice = call.Text(1) != nullptr ? call.Text(1) : "";
  });
  onPed("TASK::TASK_USE_SCENARIO_POINT",
        [this](PedState& ped, NativeContext& call) { TaskWithScenario(ped, call.Int(1)); });
  onPed("TASK::IS_PED_ACTIVE_IN_SCENARIO",
        [](PedState& ped, NativeContext& call) { call.ReturnBool(ped.activeInScenario); });
  onPed("TASK::TASK_LOOK_AT_ENTITY", [](PedState& ped, NativeContext& call) {
    ped.lookAtTarget = call.Int(1);
    ped.lookAtMilliseconds = call.Int(2);
  });
  // This is the id TargetGroupOwner turns back into the handle, which ties a prompt in this group
  // to lock-on to this ped.
  onPed("HUD::_UI_PROMPT_GET_GROUP_ID_FOR_TARGET_ENTITY",
        [](PedState& ped, NativeContext& call) { call.ReturnInt(ped.promptGroup); });
}

}  // namespace sim
