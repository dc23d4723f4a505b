#include "tools/newspaper-sim/Transcript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "preview/WorldPanel.h"
#include "sim/GameVariants.h"
#include "sim/HashNames.h"
#include "sim/Scenario.h"
#include "sim/World.h"
#include "tools/scenario/StepText.h"

namespace simcmd {
namespace {

// Sections: naming, the transcript's parts.

// ---- Naming ---------------------------------------------------------------

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string HashName(std::uint32_t hash) {
  if (auto name = sim::NameOfHash(hash)) return *name;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08X", hash);
  return buffer;
}

using Calls = std::vector<const sim::LoggedCall*>;

// The last call of `name` in the frame that `matches`, as a mod developer
// reads it; a long one (a record) by its name alone.
template <typename Match>
std::string Via(const Calls& calls, std::string_view name, Match matches) {
  for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
    if ((*it)->Is(name) && matches(**it)) {
      std::string text = sim::Describe(**it);
      if (text.size() > 110) text = (*it)->Name() + "(...)";
      return "  <- " + text;
    }
  }
  return "";
}
std::string Via(const Calls& calls, std::string_view name) {
  return Via(calls, name, [](const sim::LoggedCall&) { return true; });
}
auto FirstArgIs(std::int32_t value) {
  return
      [value](const sim::LoggedCall& call) { return !call.args.empty() && call.Int(0) == value; };
}
auto ArgsAre(std::int32_t first, std::uint32_t second) {
  return [first, second](const sim::LoggedCall& call) {
    return call.args.size() > 1 && call.Int(0) == first && call.Hash(1) == second;
  };
}

int CountCalls(const Calls& calls, std::string_view name) {
  return static_cast<int>(std::count_if(
      calls.begin(), calls.end(), [name](const sim::LoggedCall* call) { return call->Is(name); }));
}

}  // namespace

// ---- The transcript's parts -----------------------------------------------

namespace {

// The steps before the first frame are written under this key, before frame 0.
constexpr int kBeforeTheFirstFrame = -1;

std::string StateOf(const sim::World& world) {
  char state[128];
  std::snprintf(
      state, sizeof state, "player %.1f from the seller's spot, clock %s, cash %s",
      static_cast<double>(sim::Distance(world.peds.player().position, sim::kSellerSpot)),
      preview::ClockText(world.clock.hour(), world.clock.minute(), world.clock.second()).c_str(),
      preview::Cash(world.money.cashCents).c_str());
  return state;
}

}  // namespace

void Transcript::Add(int frame, std::string line) {
  frames_[frame].lines.push_back(std::move(line));
}

void Transcript::Note(int frame, std::string text) { Add(frame, std::move(text)); }

void Transcript::Begin(const sim::World& world) {
  frames_[kBeforeTheFirstFrame].header = "before the first step   " + StateOf(world);
}

void Transcript::StepStarts(const Step& step, int frame, const std::string& result) {
  if (!framesRan_ && !step.RunsFrames()) frame = kBeforeTheFirstFrame;
  Add(frame, "> " + PrintStep(step) + "    (line " + std::to_string(step.line) + ")" +
                 (result.empty() ? "" : " -> " + result));
}

namespace {

// "kind on hold, textures; unkind on seller-model, ...": the game as the first frame finds it.
std::string GameOf(const sim::World& world) {
  std::string kind, unkind;
  for (const sim::VariantInfo& variant : sim::GameVariants()) {
    std::string& list = sim::IsKind(world, variant.variant) ? kind : unkind;
    list += (list.empty() ? "" : ", ") + std::string(variant.name);
  }
  if (kind.empty()) return "the game is the unkind one on every point (" + unkind + ")";
  if (unkind.empty()) return "the game is the kind one on every point (" + kind + ")";
  return "the game is kind on " + kind + "; unkind on " + unkind;
}

}  // namespace

void Transcript::Start(const sim::World& world) {
  // Once, under the set-up; a restart's own steps say what its game is.
  if (!framesRan_) Add(kBeforeTheFirstFrame, GameOf(world));
  pauseMenuOpen_ = world.pauseMenu.open;
  camerasRefused_ = world.cameras.camerasRefused();
  weather_ = world.weather.current;
  hour_ = world.clock.hour();
  clockPaused_ = world.clock.paused;
  minimapShown_ = world.map.minimapShown;
  scriptView_ = world.cameras.view() == sim::View::ScriptCamera;
  liveCameras_ = world.cameras.liveCount();
}

std::string Transcript::Who(std::int32_t handle, const sim::World& world) const {
  if (handle == world.peds.player().handle) return "the player";
  if (handle != 0 && handle == sellerHandle_) return "the seller";
  return "ped " + std::to_string(handle);
}

void Transcript::FrameRun(int frame, const sim::World& world, const Calls& calls) {
  // Nothing more is added to the frames before this one.
  WriteBefore(frame);
  framesRan_ = true;
  Peds(frame, world, calls);
  LockOn(frame, world);
  Blips(frame, world, calls);
  Prompts(frame, world, calls);
  Menu(frame, calls);
  Heard(frame, world, calls);
  Granted(frame, world, calls);
  Shown(frame, world, calls);
  Surroundings(frame, world, calls);
  Streamed(frame, world, calls);
  Cameras(frame, world, calls);
  PauseMenu(frame, world);
  Scenario(frame, world, calls);

  frames_[frame].header = "frame " + std::to_string(frame) + "   " + StateOf(world);
}

void Transcript::Peds(int frame, const sim::World& world, const Calls& calls) {
  std::map<std::int32_t, std::uint32_t> now;
  for (const sim::PedState* ped : world.peds.ScriptPeds()) now[ped->handle] = ped->model;
  for (const auto& [handle, model] : now) {
    if (peds_.count(handle)) continue;
    const sim::PedState* ped = world.peds.Find(handle);
    const bool atSpot = ped != nullptr && sim::Distance(ped->position, sim::kSellerSpot) < 1.0f;
    if (atSpot) sellerHandle_ = handle;
    Add(frame, std::string(atSpot ? "the seller is made" : "a ped is made") + " (ped " +
                   std::to_string(handle) + ", model " + HashName(model) + ")" +
                   Via(calls, "PED::CREATE_PED"));
  }
  for (const auto& [handle, model] : peds_) {
    if (now.count(handle)) continue;
    const std::string via = Via(calls, "PED::DELETE_PED");
    Add(frame,
        (handle == sellerHandle_ ? std::string("the seller") : "ped " + std::to_string(handle)) +
            (via.empty() ? " is gone (the game removed him)" : " is removed" + via));
  }
  peds_ = std::move(now);
  const bool frozen = world.peds.player().frozen;
  if (frozen != playerFrozen_) {
    Add(frame, std::string(frozen ? "the player is held still" : "the player can move again") +
                   Via(calls, "ENTITY::FREEZE_ENTITY_POSITION"));
    playerFrozen_ = frozen;
  }
}

void Transcript::LockOn(int frame, const sim::World& world) {
  const bool holding = world.lockOn.holding();
  const sim::PedState* target = world.lockOn.Target();
  const std::int32_t now = target != nullptr ? target->handle : 0;
  if (holding && !lockOnHeld_) Add(frame, "the player holds the lock-on (INPUT_INTERACT_LOCKON)");
  if (now != lockedOn_ && now != 0) {
    Add(frame, "the player locks on to " + Who(now, world) + ": his prompts are on screen");
  } else if (now != lockedOn_ && holding) {
    Add(frame, "the player is no longer locked on to " + Who(lockedOn_, world) +
                   " (gone, or out of lock-on range)");
  }
  if (!holding && lockOnHeld_) {
    Add(frame, "the player lets go of the lock-on" +
                   (lockedOn_ != 0 ? ": off " + Who(lockedOn_, world) + ", his prompts go" : ""));
  }
  lockOnHeld_ = holding;
  lockedOn_ = now;
}

void Transcript::Blips(int frame, const sim::World& world, const Calls& calls) {
  for (const auto& [handle, blip] : world.map.blips()) {
    const bool isNew = !blipModifiers_.count(handle);
    std::set<std::uint32_t>& seen = blipModifiers_[handle];
    const std::string name =
        blip.name.empty() ? "blip " + std::to_string(handle) : "blip " + Quoted(blip.name);
    if (isNew) {
      Add(frame, name + " is on the map" + Via(calls, "MAP::BLIP_ADD_FOR_COORDS"));
    }
    for (std::uint32_t modifier : blip.modifiers) {
      if (!seen.count(modifier)) {
        Add(frame, name + " takes " + HashName(modifier) +
                       Via(calls, "MAP::BLIP_ADD_MODIFIER", ArgsAre(handle, modifier)));
      }
    }
    for (std::uint32_t modifier : seen) {
      if (!blip.modifiers.count(modifier)) {
        Add(frame, name + " loses " + HashName(modifier) +
                       Via(calls, "MAP::BLIP_REMOVE_MODIFIER", ArgsAre(handle, modifier)));
      }
    }
    seen = blip.modifiers;
  }
}

void Transcript::Prompts(int frame, const sim::World& world, const Calls& calls) {
  for (const auto& [id, prompt] : world.prompts.all()) {
    auto [it, isNew] = prompts_.try_emplace(id);
    PromptSeen& seen = it->second;
    const std::string name =
        "prompt " + std::to_string(id) + (prompt.text.empty() ? "" : " " + Quoted(prompt.text));
    if (isNew) {
      Add(frame, name + " is made (" + HashName(prompt.control) + ", " +
                     (prompt.holdMilliseconds > 0
                          ? "hold " + std::to_string(prompt.holdMilliseconds) + " ms"
                          : std::string("press")) +
                     ")" + Via(calls, "HUD::_UI_PROMPT_REGISTER_BEGIN"));
      seen.visible = true;  // the game's defaults for a new prompt
      seen.enabled = true;
    }
    if (prompt.deleted != seen.deleted && prompt.deleted) {
      Add(frame, name + " is deleted" + Via(calls, "HUD::_UI_PROMPT_DELETE", FirstArgIs(id)));
    }
    if (prompt.visible != seen.visible) {
      Add(frame, name + (prompt.visible ? " is shown" : " is hidden") +
                     Via(calls, "HUD::_UI_PROMPT_SET_VISIBLE", FirstArgIs(id)));
    }
    if (prompt.enabled != seen.enabled) {
      Add(frame, name + (prompt.enabled ? " is enabled" : " is disabled") +
                     Via(calls, "HUD::_UI_PROMPT_SET_ENABLED", FirstArgIs(id)));
    }
    seen = {prompt.text, prompt.visible, prompt.enabled, prompt.deleted};
  }
  // Completions the script saw this frame, once per prompt however often it asked.
  std::set<std::int32_t> completed;
  for (const sim::LoggedCall* call : calls) {
    const bool hold = call->Is("HUD::_UI_PROMPT_HAS_HOLD_MODE_COMPLETED");
    const bool press = call->Is("HUD::_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED");
    if ((!hold && !press) || static_cast<std::uint32_t>(call->result) == 0) continue;
    if (!completed.insert(call->Int(0)).second) continue;
    const auto found = prompts_.find(call->Int(0));
    const std::string text = found != prompts_.end() ? " " + Quoted(found->second.text) : "";
    Add(frame, "prompt " + std::to_string(call->Int(0)) + text +
                   (hold ? " hold completed" + HoldCount(frame, call->Int(0), world) : " pressed") +
                   "  <- " + sim::Describe(*call) + " answered true");
  }
}

// The game answers a hold completed in every frame its control stays held:
// " (completion 3, the 2nd frame running with the control held)".
std::string Transcript::HoldCount(int frame, std::int32_t id, const sim::World& world) {
  auto& [lastFrame, running] = holdRuns_[id];
  running = lastFrame == frame - 1 ? running + 1 : 1;
  lastFrame = frame;
  const sim::PromptState* prompt = world.prompts.Find(id);
  std::string count = " (completion " + std::to_string(prompt ? prompt->holdCompletions : 0);
  if (running > 1) count += ", frame " + std::to_string(running) + " running with the control held";
  return count + ")";
}

void Transcript::Menu(int frame, const Calls& calls) {
  drawcalls::MenuOnScreen now = drawcalls::ReadMenuOnScreen(calls);
  if (now.shown && !menu_.shown) {
    std::string rows;
    for (const std::string& row : now.rows) rows += (rows.empty() ? "" : ", ") + Quoted(row);
    Add(frame, "menu on screen: " + Quoted(now.title) + " / " + Quoted(now.subtitle) + ", rows " +
                   rows + ", counter " + Quoted(now.counter) + ", footer " + Quoted(now.footer) +
                   "  <- GRAPHICS::DRAW_SPRITE x" +
                   std::to_string(CountCalls(calls, "GRAPHICS::DRAW_SPRITE")) +
                   ", UIDEBUG::_BG_DISPLAY_TEXT x" +
                   std::to_string(CountCalls(calls, "UIDEBUG::_BG_DISPLAY_TEXT")));
  } else if (!now.shown && menu_.shown) {
    Add(frame, "menu off screen (nothing drawn)");
  } else if (now.shown) {
    if (now.title != menu_.title || now.subtitle != menu_.subtitle) {
      Add(frame, "page " + Quoted(now.title) + " / " + Quoted(now.subtitle) + " on screen");
    }
    if (now.counter != menu_.counter || now.footer != menu_.footer) {
      Add(frame, "selection " + Quoted(now.counter) + ", footer " + Quoted(now.footer));
    }
    if (now.rows != menu_.rows && now.title == menu_.title) {
      std::string rows;
      for (const std::string& row : now.rows) rows += (rows.empty() ? "" : ", ") + Quoted(row);
      Add(frame, "rows now " + rows);
    }
  }
  menu_ = std::move(now);
}

void Transcript::Heard(int frame, const sim::World& world, const Calls& calls) {
  const auto& lines = world.audio.lines();
  int heard = 0;
  for (; linesSeen_ < lines.size(); ++linesSeen_, ++heard) {
    const sim::SpokenLine& line = lines[linesSeen_];
    Add(frame, Who(line.speaker, world) + " says " + Quoted(line.line) + " (voice " + line.voice +
                   ")" + "  <- AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE");
  }
  for (const sim::LoggedCall* call : calls) {
    if (!call->Is("AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE")) continue;
    if (heard-- > 0) continue;
    const std::string line = call->args.size() > 1 && !call->args[1].recordTexts.empty()
                                 ? call->args[1].recordTexts[0]
                                 : std::string();
    Add(frame, "nobody hears " + Quoted(line) + ": ped " + std::to_string(call->Int(0)) +
                   " does not exist  <- AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE");
  }
  const auto& sounds = world.audio.sounds();
  for (; soundsSeen_ < sounds.size(); ++soundsSeen_) {
    const sim::PlayedSound& sound = sounds[soundsSeen_];
    Add(frame, "sound " + Quoted(sound.name) + " of " + Quoted(sound.soundSet) +
                   "  <- AUDIO::PLAY_SOUND_FRONTEND");
  }
}

void Transcript::Granted(int frame, const sim::World& world, const Calls& calls) {
  const auto& added = world.inventory.added();
  int granted = 0;
  for (; itemsSeen_ < added.size(); ++itemsSeen_, ++granted) {
    const sim::AddedItem& item = added[itemsSeen_];
    Add(frame, "item granted: " + HashName(item.item) + " (now " +
                   std::to_string(world.inventory.Count(item.item)) +
                   " in the inventory)  <- INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID");
  }
  const int refused = CountCalls(calls, "INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID") - granted;
  if (refused > 0)
    Add(frame, "the inventory refused an item  <- INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID");
}

void Transcript::Shown(int frame, const sim::World& world, const Calls&) {
  const auto& toasts = world.notifications.toasts();
  for (; toastsSeen_ < toasts.size(); ++toastsSeen_) {
    const sim::Toast& toast = toasts[toastsSeen_];
    Add(frame, "toast " + Quoted(toast.text) + " with icon " + HashName(toast.icon) + " from " +
                   Quoted(toast.textureDict) + "  <- UIFEED::_UI_FEED_POST_SAMPLE_TOAST_RIGHT");
  }
  const auto& messages = world.notifications.messages();
  for (; messagesSeen_ < messages.size(); ++messagesSeen_) {
    Add(frame, "text message " + Quoted(messages[messagesSeen_].text) +
                   "  <- UILOG::_UILOG_PRINT_CACHED_OBJECTIVE");
  }
}

void Transcript::Surroundings(int frame, const sim::World& world, const Calls& calls) {
  if (world.weather.current != weather_) {
    Add(frame, "weather " + HashName(weather_) + " -> " + HashName(world.weather.current) +
                   Via(calls, "MISC::SET_WEATHER_TYPE"));
    weather_ = world.weather.current;
  }
  for (const sim::LoggedCall* call : calls) {
    if (call->Is("CLOCK::SET_CLOCK_TIME")) {
      Add(frame, "clock set to " + preview::ClockText(call->Int(0), call->Int(1), call->Int(2)) +
                     "  <- " + sim::Describe(*call));
    }
  }
  if (world.clock.paused != clockPaused_) {
    Add(frame, std::string(world.clock.paused ? "clock paused" : "clock running") +
                   Via(calls, "CLOCK::PAUSE_CLOCK"));
    clockPaused_ = world.clock.paused;
  }
  if (world.clock.hour() != hour_) {
    if (CountCalls(calls, "CLOCK::SET_CLOCK_TIME") == 0)
      Add(frame, "the clock strikes " + std::to_string(world.clock.hour()));
    hour_ = world.clock.hour();
  }
  if (world.map.minimapShown != minimapShown_) {
    Add(frame, std::string(world.map.minimapShown ? "minimap shown" : "minimap hidden") +
                   Via(calls, "MAP::DISPLAY_RADAR"));
    minimapShown_ = world.map.minimapShown;
  }
  const auto& taken = world.money.taken();
  std::int32_t after = world.money.cashCents;
  for (std::size_t i = taken.size(); i > cashSeen_; --i) after += taken[i - 1].cents;
  int decrements = 0;
  for (; cashSeen_ < taken.size(); ++cashSeen_, ++decrements) {
    const std::int32_t before = after;
    after -= taken[cashSeen_].cents;
    Add(frame, "cash " + preview::Cash(before) + " -> " + preview::Cash(after) +
                   "  <- MONEY::_MONEY_DECREMENT_CASH_BALANCE(" +
                   std::to_string(taken[cashSeen_].cents) + ")");
  }
  if (CountCalls(calls, "MONEY::_MONEY_DECREMENT_CASH_BALANCE") > decrements) {
    Add(frame, "cash not taken (not enough)  <- MONEY::_MONEY_DECREMENT_CASH_BALANCE");
  }
}

// What the game streamed, or could not: a model it lacks, sprites it did not
// draw for want of their dictionary (once a dictionary), a dictionary loaded.
void Transcript::Streamed(int frame, const sim::World& world, const Calls& calls) {
  // By hash: every call of every frame is looked at.
  static const std::uint64_t kRequestModel = sim::NativeHashOf("STREAMING::REQUEST_MODEL");
  static const std::uint64_t kDrawSprite = sim::NativeHashOf("GRAPHICS::DRAW_SPRITE");
  for (const sim::LoggedCall* call : calls) {
    if (call->kind != sim::CallKind::Native) continue;
    if (call->hash == kRequestModel && !world.streaming.IsModelInImage(call->Hash(0)) &&
        modelsLacked_.insert(call->Hash(0)).second) {
      Add(frame, "the model " + HashName(call->Hash(0)) +
                     " is asked for, but the game lacks it: it never loads  <- " +
                     sim::Describe(*call));
    }
    if (call->hash == kDrawSprite && call->withoutEffect &&
        undrawnDictionaries_.insert(call->Text(0)).second) {
      Add(frame, "sprites of " + Quoted(call->Text(0)) +
                     " are not drawn: the texture dictionary is not loaded  <- "
                     "GRAPHICS::DRAW_SPRITE(" +
                     Quoted(call->Text(0)) + ", ...)");
    }
  }
  world.streaming.ForEachRequestedTextureDict([&](const std::string& dictionary, bool loaded) {
    if (loaded && loadedDictionaries_.insert(dictionary).second)
      Add(frame, "texture dictionary " + Quoted(dictionary) + " loaded");
  });
}

void Transcript::Cameras(int frame, const sim::World& world, const Calls& calls) {
  const bool scriptView = world.cameras.view() == sim::View::ScriptCamera;
  if (scriptView != scriptView_) {
    Add(frame,
        std::string(scriptView ? "view: the script's camera" : "view: the game's own camera") +
            Via(calls, "CAM::RENDER_SCRIPT_CAMS"));
    scriptView_ = scriptView;
  }
  const std::size_t alive = world.cameras.liveCount();
  if (alive != liveCameras_) {
    std::string via = Via(calls, "CAM::CREATE_CAMERA");
    if (alive < liveCameras_) {
      via = Via(calls, "CAM::DESTROY_ALL_CAMS");
      if (via.empty()) via = Via(calls, "CAM::DESTROY_CAM");
    }
    Add(frame, "script cameras alive: " + std::to_string(alive) +
                   (alive > 1 ? " (more than one of the plug-in's: the one before was kept)" : "") +
                   via);
    liveCameras_ = alive;
  }
  if (world.cameras.camerasRefused() > camerasRefused_) {
    Add(frame, "the game made no camera: its pool of " + std::to_string(sim::kScriptCameraPool) +
                   " script cameras is full" + Via(calls, "CAM::CREATE_CAMERA"));
    camerasRefused_ = world.cameras.camerasRefused();
  }
}

void Transcript::PauseMenu(int frame, const sim::World& world) {
  if (world.pauseMenu.open == pauseMenuOpen_) return;
  pauseMenuOpen_ = world.pauseMenu.open;
  Add(frame, pauseMenuOpen_ ? "the game's pause menu opens: a pause control was pressed and not "
                              "disabled (INPUT_FRONTEND_PAUSE, INPUT_FRONTEND_PAUSE_ALTERNATE)"
                            : "the game's pause menu closes");
}

// The seller in his scenario, and each time a new task started it over.
void Transcript::Scenario(int frame, const sim::World& world, const Calls& calls) {
  const sim::PedState* seller = world.peds.Find(sellerHandle_);
  const bool inScenario = seller != nullptr && seller->activeInScenario;
  if (inScenario && !sellerInScenario_) Add(frame, "the seller plays his scenario");
  sellerInScenario_ = inScenario;
  const int restarts = seller != nullptr ? seller->scenarioRestarts : 0;
  if (restarts > scenarioRestarts_) {
    Add(frame, "the seller's scenario starts over (restart " + std::to_string(restarts) +
                   "): a new task while he played it" +
                   Via(calls, "TASK::TASK_USE_SCENARIO_POINT"));
  }
  scenarioRestarts_ = restarts;
}

void Transcript::WriteBefore(int frame) {
  for (auto it = frames_.begin(); it != frames_.end() && it->first < frame;
       it = frames_.erase(it)) {
    const auto& [number, lines] = *it;
    if (lines.lines.empty()) continue;
    out_ << (lines.header.empty() ? "after frame " + std::to_string(number - 1) : lines.header)
         << "\n";
    for (const std::string& line : lines.lines) out_ << "    " << line << "\n";
  }
}

void Transcript::Finish() { WriteBefore(std::numeric_limits<int>::max()); }

}  // namespace simcmd
