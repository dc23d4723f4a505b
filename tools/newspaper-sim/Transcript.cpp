/*
 * Writes a readable account of a run by comparing the simulated world after each frame with what
 * was seen after the frame before. FrameRun calls one method per subject; these add lines for what
 * changed, often with a native call from that frame, and update `seen_`. Lines collect in
 * `frames_` under game and frame number, because a snapshot may still add to a frame after it ran,
 * and WriteBefore prints and drops them once a later frame has run. Begin comes first, Start opens
 * each game, and Finish must come last to print what is left.
 */
#include "tools/newspaper-sim/Transcript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "preview/WorldPanel.h"
#include "seller-driver/GameVariants.h"
#include "seller-driver/SellerDriver.h"
#include "sim/HashNames.h"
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
  // A hash without a known name is written as eight hex digits, so 0xAB becomes "0x000000AB".
  std::snprintf(buffer, sizeof buffer, "0x%08X", hash);
  return buffer;
}

using Calls = std::vector<const sim::LoggedCall*>;

// The last call of `name` in the frame that `matches`, as a mod developer
// reads it; a long one (a record) by its name alone.
template <typename Match>
std::string Via(const Calls& calls, std::string_view name, Match matches) {
  // Searched from the back, so the latest match in the frame is given. Nothing found gives an
  // empty text, which callers can append as it is or test to learn that there was no such call.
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
// Matches a call on its first two arguments, so that with several blips or modifiers changed in
// one frame each line names its own call. The size is checked before the arguments are read.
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
      static_cast<double>(sim::Distance(world.peds.player().position, seller::kSpot)),
      preview::ClockText(world.clock.hour(), world.clock.minute(), world.clock.second()).c_str(),
      preview::Cash(world.money.cashCents).c_str());
  return state;
}

}  // namespace

// The key orders by game first and frame second, and the entry is made on first use with an empty
// header. Only Begin and FrameRun set a header, so an entry without one holds steps whose frame
// never ran.
void Transcript::Add(int frame, std::string line) {
  frames_[{game_, frame}].lines.push_back(std::move(line));
}

void Transcript::Note(int frame, std::string text) { Add(frame, std::move(text)); }

void Transcript::Begin(const sim::World& world) {
  frames_[{game_, kBeforeTheFirstFrame}].header = "before the first step   " + StateOf(world);
}

void Transcript::StepStarts(const Step& step, int frame) {
  // Set-up steps before the first frame share one block. Once a frame has run, a step goes under
  // the frame that comes next, also after a restart, which does not reset `framesRan_`.
  if (!framesRan_ && !step.RunsFrames()) frame = kBeforeTheFirstFrame;
  const bool restart = step.kind == StepKind::Restart;
  Add(frame, "> " + PrintStep(step) + "    (line " + std::to_string(step.line) + ")" +
                 (restart ? " -> a fresh game; its frames count from 0" : ""));
  // Raised after the line is added, so the restart is listed in the game it ends, and what follows
  // sorts after it although frame numbers begin at 0 again.
  if (restart) ++game_;
}

void Transcript::Snapshot(const Step& step, int frame, const std::string& fileName) {
  // A step already listed for the coming frame must stay ahead of a snapshot that follows it. With
  // frame 11 just run and a step listed under 12, the snapshot goes under 12 and adds ", a picture
  // of frame 11"; with none listed it stays under 11.
  const auto next = frames_.find({game_, frame + 1});
  const bool stepsSince = next != frames_.end() && !next->second.lines.empty();
  Add(stepsSince ? frame + 1 : frame,
      "> " + PrintStep(step) + "    (line " + std::to_string(step.line) + ") -> " + fileName +
          (stepsSince ? ", a picture of frame " + std::to_string(frame) : ""));
}

namespace {

// "kind on hold, textures; unkind on seller-model, ...": the game as the first frame finds it.
std::string GameOf(const sim::World& world) {
  // Each variant's name goes into one of the two lists. With A and B kind and C unkind the text is
  // "the game is kind on A, B; unkind on C"; an empty list gets a sentence of its own.
  std::string kind, unkind;
  for (const seller::VariantInfo& variant : seller::GameVariants()) {
    std::string& list = seller::IsKind(world, variant.variant) ? kind : unkind;
    list += (list.empty() ? "" : ", ") + std::string(variant.name);
  }
  if (kind.empty()) return "the game is the unkind one on every point (" + unkind + ")";
  if (unkind.empty()) return "the game is the kind one on every point (" + kind + ")";
  return "the game is kind on " + kind + "; unkind on " + unkind;
}

}  // namespace

// Each game starts from a fresh world: nothing of the game before is compared with it.
void Transcript::Start(const sim::World& world) {
  // Once, under the set-up; a restart's own steps say what its game is.
  if (!framesRan_) Add(kBeforeTheFirstFrame, GameOf(world));
  // Drops the handles and list positions, which belong to the old world. The fresh world's values
  // are then taken as the starting point, so that the first frame does not write them as changes.
  seen_ = Seen{};
  seen_.pauseMenuOpen = world.pauseMenu.open;
  seen_.camerasRefused = world.cameras.camerasRefused();
  seen_.weather = world.weather.current;
  seen_.hour = world.clock.hour();
  seen_.clockPaused = world.clock.paused;
  seen_.minimapShown = world.map.minimapShown;
  seen_.scriptView = world.cameras.view() == sim::View::ScriptCamera;
  seen_.liveCameras = world.cameras.liveCount();
}

std::string Transcript::Who(std::int32_t handle, const sim::World& world) const {
  if (handle == world.peds.player().handle) return "the player";
  if (handle != 0 && handle == seen_.sellerHandle) return "the seller";
  return "ped " + std::to_string(handle);
}

void Transcript::FrameRun(int frame, const sim::World& world, const Calls& calls) {
  // Nothing more is added to the frames before this one.
  WriteBefore(frame);
  framesRan_ = true;
  // Peds comes first because it sets the seller's handle, by which Who and ScenarioTask know him
  // in the same frame.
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
  ScenarioTask(frame, world, calls);

  frames_[{game_, frame}].header = "frame " + std::to_string(frame) + "   " + StateOf(world);
}

void Transcript::Peds(int frame, const sim::World& world, const Calls& calls) {
  // Maps each script ped's handle to its model and compares it both ways with the last map:
  // handles only in the new one were made, those only in the old one are gone. The old map is
  // replaced after both passes, since the second still reads it.
  std::map<std::int32_t, std::uint32_t> now;
  for (const sim::PedState* ped : world.peds.ScriptPeds()) now[ped->handle] = ped->model;
  for (const auto& [handle, model] : now) {
    if (seen_.peds.count(handle)) continue;
    const sim::PedState* ped = world.peds.Find(handle);
    // A ped counts as the seller when he is less than 1.0 from the seller's spot in the first
    // frame he is seen; walking away later does not change that.
    const bool atSpot = ped != nullptr && sim::Distance(ped->position, seller::kSpot) < 1.0f;
    if (atSpot) seen_.sellerHandle = handle;
    Add(frame, std::string(atSpot ? "the seller is made" : "a ped is made") + " (ped " +
                   std::to_string(handle) + ", model " + HashName(model) + ")" +
                   Via(calls, "PED::CREATE_PED"));
  }
  for (const auto& [handle, model] : seen_.peds) {
    if (now.count(handle)) continue;
    const std::string via = Via(calls, "PED::DELETE_PED");
    Add(frame, (handle == seen_.sellerHandle ? std::string("the seller")
                                             : "ped " + std::to_string(handle)) +
                   (via.empty() ? " is gone (the game removed him)" : " is removed" + via));
  }
  seen_.peds = std::move(now);
  const bool frozen = world.peds.player().frozen;
  if (frozen != seen_.playerFrozen) {
    Add(frame, std::string(frozen ? "the player is held still" : "the player can move again") +
                   Via(calls, "ENTITY::FREEZE_ENTITY_POSITION"));
    seen_.playerFrozen = frozen;
  }
}

void Transcript::LockOn(int frame, const sim::World& world) {
  const bool holding = world.lockOn.holding();
  const sim::PedState* target = world.lockOn.Target();
  // 0 stands for no target. A target lost while the control is held gets its own line; when the
  // control is let go in the same frame, only the line for letting go is written, so one event
  // does not appear twice.
  const std::int32_t now = target != nullptr ? target->handle : 0;
  if (holding && !seen_.lockOnHeld)
    Add(frame, "the player holds the lock-on (INPUT_INTERACT_LOCKON)");
  if (now != seen_.lockedOn && now != 0) {
    Add(frame, "the player locks on to " + Who(now, world) + ": his prompts are on screen");
  } else if (now != seen_.lockedOn && holding) {
    Add(frame, "the player is no longer locked on to " + Who(seen_.lockedOn, world) +
                   " (gone, or out of lock-on range)");
  }
  if (!holding && seen_.lockOnHeld) {
    Add(frame, "the player lets go of the lock-on" +
                   (seen_.lockedOn != 0 ? ": off " + Who(seen_.lockedOn, world) + ", his prompts go"
                                        : ""));
  }
  seen_.lockOnHeld = holding;
  seen_.lockedOn = now;
}

void Transcript::Blips(int frame, const sim::World& world, const Calls& calls) {
  for (const auto& [handle, blip] : world.map.blips()) {
    // Asked before the next line, where operator[] makes the entry and so would make a new blip
    // look known.
    const bool isNew = !seen_.blipModifiers.count(handle);
    std::set<std::uint32_t>& seen = seen_.blipModifiers[handle];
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
    // `seen` still holds the modifiers of the last frame here; storing the new set before this
    // loop would hide every loss.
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
    auto [it, isNew] = seen_.prompts.try_emplace(id);
    PromptSeen& seen = it->second;
    const std::string name =
        "prompt " + std::to_string(id) + (prompt.text.empty() ? "" : " " + Quoted(prompt.text));
    if (isNew) {
      Add(frame, name + " is made (" + HashName(prompt.control) + ", " +
                     (prompt.holdMilliseconds > 0
                          ? "hold " + std::to_string(prompt.holdMilliseconds) + " ms"
                          : std::string("press")) +
                     ")" + Via(calls, "HUD::_UI_PROMPT_REGISTER_BEGIN"));
      // Starting from these values, a new prompt gets a further line only where it ends the frame
      // hidden, disabled or deleted.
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
    // Lets only the first true answer per prompt through, which HoldCount also needs: a second
    // call in the same frame would find `lastFrame` equal to `frame` and start its count over.
    if (!completed.insert(call->Int(0)).second) continue;
    const auto found = seen_.prompts.find(call->Int(0));
    const std::string text = found != seen_.prompts.end() ? " " + Quoted(found->second.text) : "";
    Add(frame, "prompt " + std::to_string(call->Int(0)) + text +
                   (hold ? " hold completed" + HoldCount(frame, call->Int(0), world) : " pressed") +
                   "  <- " + sim::Describe(*call) + " answered true");
  }
}

// The game answers a hold completed in every frame its control stays held:
// " (completion 3, the 2nd frame running with the control held)".
std::string Transcript::HoldCount(int frame, std::int32_t id, const sim::World& world) {
  // Completions in frames 10, 11 and 12 count 1, 2 and 3; after a gap, one in frame 14 counts 1
  // again. The count is told only from 2 up.
  auto& [lastFrame, running] = seen_.holdRuns[id];
  running = lastFrame == frame - 1 ? running + 1 : 1;
  lastFrame = frame;
  const sim::PromptState* prompt = world.prompts.Find(id);
  std::string count = " (completion " + std::to_string(prompt ? prompt->holdCompletions : 0);
  if (running > 1) count += ", frame " + std::to_string(running) + " running with the control held";
  return count + ")";
}

void Transcript::Menu(int frame, const Calls& calls) {
  // The menu is known from the frame's calls, not from the world. One that appears is described in
  // full; while it stays, only what differs from the last frame is written.
  drawcalls::MenuOnScreen now = drawcalls::ReadMenuOnScreen(calls);
  if (now.shown && !seen_.menu.shown) {
    std::string rows;
    for (const std::string& row : now.rows) rows += (rows.empty() ? "" : ", ") + Quoted(row);
    Add(frame, "menu on screen: " + Quoted(now.title) + " / " + Quoted(now.subtitle) + ", rows " +
                   rows + ", counter " + Quoted(now.counter) + ", footer " + Quoted(now.footer) +
                   "  <- GRAPHICS::DRAW_SPRITE x" +
                   std::to_string(CountCalls(calls, "GRAPHICS::DRAW_SPRITE")) +
                   ", UIDEBUG::_BG_DISPLAY_TEXT x" +
                   std::to_string(CountCalls(calls, "UIDEBUG::_BG_DISPLAY_TEXT")));
  } else if (!now.shown && seen_.menu.shown) {
    Add(frame, "menu off screen (nothing drawn)");
  } else if (now.shown) {
    if (now.title != seen_.menu.title || now.subtitle != seen_.menu.subtitle) {
      Add(frame, "page " + Quoted(now.title) + " / " + Quoted(now.subtitle) + " on screen");
    }
    if (now.counter != seen_.menu.counter || now.footer != seen_.menu.footer) {
      Add(frame, "selection " + Quoted(now.counter) + ", footer " + Quoted(now.footer));
    }
    // Changed rows are written only while the title stays the same; a page with another title is
    // expected to bring other rows.
    if (now.rows != seen_.menu.rows && now.title == seen_.menu.title) {
      std::string rows;
      for (const std::string& row : now.rows) rows += (rows.empty() ? "" : ", ") + Quoted(row);
      Add(frame, "rows now " + rows);
    }
  }
  seen_.menu = std::move(now);
}

void Transcript::Heard(int frame, const sim::World& world, const Calls& calls) {
  const auto& lines = world.audio.lines();
  int heard = 0;
  // `seen_.lines` is the position up to which the world's list was written, so each line is told
  // once, also when several come in one frame.
  for (; seen_.lines < lines.size(); ++seen_.lines, ++heard) {
    const sim::SpokenLine& line = lines[seen_.lines];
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
  for (; seen_.sounds < sounds.size(); ++seen_.sounds) {
    const sim::PlayedSound& sound = sounds[seen_.sounds];
    Add(frame, "sound " + Quoted(sound.name) + " of " + Quoted(sound.soundSet) +
                   "  <- AUDIO::PLAY_SOUND_FRONTEND");
  }
}

void Transcript::Granted(int frame, const sim::World& world, const Calls& calls) {
  const auto& added = world.inventory.added();
  int granted = 0;
  for (; seen_.items < added.size(); ++seen_.items, ++granted) {
    const sim::AddedItem& item = added[seen_.items];
    // The count is read after the frame, so two of the same item granted together both show the
    // final number.
    Add(frame, "item granted: " + HashName(item.item) + " (now " +
                   std::to_string(world.inventory.Count(item.item)) +
                   " in the inventory)  <- INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID");
  }
  // The calls of the frame less the items that arrived are refusals: 3 calls and 2 new items leave
  // 1. One line is written however many were refused.
  const int refused = CountCalls(calls, "INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID") - granted;
  if (refused > 0)
    Add(frame, "the inventory refused an item  <- INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID");
}

void Transcript::Shown(int frame, const sim::World& world, const Calls&) {
  const auto& toasts = world.notifications.toasts();
  // Toasts and messages are told by their position in the list, not by their text, so a repeated
  // one is written again.
  for (; seen_.toasts < toasts.size(); ++seen_.toasts) {
    const sim::Toast& toast = toasts[seen_.toasts];
    Add(frame, "toast " + Quoted(toast.text) + " with icon " + HashName(toast.icon) + " from " +
                   Quoted(toast.textureDict) + "  <- UIFEED::_UI_FEED_POST_SAMPLE_TOAST_RIGHT");
  }
  const auto& messages = world.notifications.messages();
  for (; seen_.messages < messages.size(); ++seen_.messages) {
    Add(frame, "text message " + Quoted(messages[seen_.messages].text) +
                   "  <- UILOG::_UILOG_PRINT_CACHED_OBJECTIVE");
  }
}

void Transcript::Surroundings(int frame, const sim::World& world, const Calls& calls) {
  if (world.weather.current != seen_.weather) {
    Add(frame, "weather " + HashName(seen_.weather) + " -> " + HashName(world.weather.current) +
                   Via(calls, "MISC::SET_WEATHER_TYPE"));
    seen_.weather = world.weather.current;
  }
  for (const sim::LoggedCall* call : calls) {
    if (call->Is("CLOCK::SET_CLOCK_TIME")) {
      Add(frame, "clock set to " + preview::ClockText(call->Int(0), call->Int(1), call->Int(2)) +
                     "  <- " + sim::Describe(*call));
    }
  }
  if (world.clock.paused != seen_.clockPaused) {
    Add(frame, std::string(world.clock.paused ? "clock paused" : "clock running") +
                   Via(calls, "CLOCK::PAUSE_CLOCK"));
    seen_.clockPaused = world.clock.paused;
  }
  if (world.clock.hour() != seen_.hour) {
    // An hour reached because the script set the clock was told above. The new hour is stored all
    // the same, or the next frame would announce it.
    if (CountCalls(calls, "CLOCK::SET_CLOCK_TIME") == 0)
      Add(frame, "the clock strikes " + std::to_string(world.clock.hour()));
    seen_.hour = world.clock.hour();
  }
  if (world.map.minimapShown != seen_.minimapShown) {
    Add(frame, std::string(world.map.minimapShown ? "minimap shown" : "minimap hidden") +
                   Via(calls, "MAP::DISPLAY_RADAR"));
    seen_.minimapShown = world.map.minimapShown;
  }
  const auto& taken = world.money.taken();
  std::int32_t after = world.money.cashCents;
  // Only the balance after the frame is known, so the new takings are added back to find the one
  // before. With 700 cents left after taking 200 and 100, `after` starts at 1000, and the lines go
  // from 1000 to 800, then from 800 to 700.
  for (std::size_t i = taken.size(); i > seen_.cash; --i) after += taken[i - 1].cents;
  int decrements = 0;
  for (; seen_.cash < taken.size(); ++seen_.cash, ++decrements) {
    const std::int32_t before = after;
    after -= taken[seen_.cash].cents;
    Add(frame, "cash " + preview::Cash(before) + " -> " + preview::Cash(after) +
                   "  <- MONEY::_MONEY_DECREMENT_CASH_BALANCE(" +
                   std::to_string(taken[seen_.cash].cents) + ")");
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
    // The insert stands last in the condition, so a model is recorded only when the game lacks it,
    // and the line comes once a game however often the script asks.
    if (call->hash == kRequestModel && !world.streaming.IsModelInImage(call->Hash(0)) &&
        seen_.modelsLacked.insert(call->Hash(0)).second) {
      Add(frame, "the model " + HashName(call->Hash(0)) +
                     " is asked for, but the game lacks it: it never loads  <- " +
                     sim::Describe(*call));
    }
    if (call->hash == kDrawSprite && call->withoutEffect &&
        seen_.undrawnDictionaries.insert(call->Text(0)).second) {
      Add(frame, "sprites of " + Quoted(call->Text(0)) +
                     " are not drawn: the texture dictionary is not loaded  <- "
                     "GRAPHICS::DRAW_SPRITE(" +
                     Quoted(call->Text(0)) + ", ...)");
    }
  }
  world.streaming.ForEachRequestedTextureDict([&](const std::string& dictionary, bool loaded) {
    // Told in the first frame that finds it loaded; one dropped and loaded again gets no second
    // line in the same game.
    if (loaded && seen_.loadedDictionaries.insert(dictionary).second)
      Add(frame, "texture dictionary " + Quoted(dictionary) + " loaded");
  });
}

void Transcript::Cameras(int frame, const sim::World& world, const Calls& calls) {
  const bool scriptView = world.cameras.view() == sim::View::ScriptCamera;
  if (scriptView != seen_.scriptView) {
    Add(frame,
        std::string(scriptView ? "view: the script's camera" : "view: the game's own camera") +
            Via(calls, "CAM::RENDER_SCRIPT_CAMS"));
    seen_.scriptView = scriptView;
  }
  const std::size_t alive = world.cameras.liveCount();
  if (alive != seen_.liveCameras) {
    // A rise is put down to a create call. For a fall, the call that destroys all cameras is
    // looked for first, then the one that destroys a single camera; with neither in the frame the
    // line names no call.
    std::string via = Via(calls, "CAM::CREATE_CAMERA");
    if (alive < seen_.liveCameras) {
      via = Via(calls, "CAM::DESTROY_ALL_CAMS");
      if (via.empty()) via = Via(calls, "CAM::DESTROY_CAM");
    }
    Add(frame, "script cameras alive: " + std::to_string(alive) +
                   (alive > 1 ? " (more than one of the plug-in's: the one before was kept)" : "") +
                   via);
    seen_.liveCameras = alive;
  }
  if (world.cameras.camerasRefused() > seen_.camerasRefused) {
    Add(frame, "the game made no camera: its pool of " + std::to_string(sim::kScriptCameraPool) +
                   " script cameras is full" + Via(calls, "CAM::CREATE_CAMERA"));
    seen_.camerasRefused = world.cameras.camerasRefused();
  }
}

void Transcript::PauseMenu(int frame, const sim::World& world) {
  // Start stores the menu's first state, so a menu already open when the game begins is not told
  // as opening.
  if (world.pauseMenu.open == seen_.pauseMenuOpen) return;
  seen_.pauseMenuOpen = world.pauseMenu.open;
  Add(frame, seen_.pauseMenuOpen
                 ? "the game's pause menu opens: a pause control was pressed and not "
                   "disabled (INPUT_FRONTEND_PAUSE, INPUT_FRONTEND_PAUSE_ALTERNATE)"
                 : "the game's pause menu closes");
}

// The seller in his scenario, and each time a new task started it over.
void Transcript::ScenarioTask(int frame, const sim::World& world, const Calls& calls) {
  const sim::PedState* seller = world.peds.Find(seen_.sellerHandle);
  const bool inScenario = seller != nullptr && seller->activeInScenario;
  if (inScenario && !seen_.sellerInScenario) Add(frame, "the seller plays his scenario");
  seen_.sellerInScenario = inScenario;
  const int restarts = seller != nullptr ? seller->scenarioRestarts : 0;
  if (restarts > seen_.scenarioRestarts) {
    Add(frame, "the seller's scenario starts over (restart " + std::to_string(restarts) +
                   "): a new task while he played it" +
                   Via(calls, "TASK::TASK_USE_SCENARIO_POINT"));
  }
  // Stored even when it falls: after a frame without the seller the count is back at 0, so the
  // first restart of the next one is told.
  seen_.scenarioRestarts = restarts;
}

void Transcript::WriteBefore(int frame) {
  // The game is compared first, so the first frame of a restarted game also prints everything left
  // from the game before. The entry for `frame` itself stays, since a snapshot may still add to
  // it.
  const When before{game_, frame};
  // The erase in the loop head also runs after `continue`, so entries without lines are dropped
  // unprinted and memory does not grow with the frames run.
  for (auto it = frames_.begin(); it != frames_.end() && it->first < before;
       it = frames_.erase(it)) {
    const auto& [when, lines] = *it;
    if (lines.lines.empty()) continue;
    if (!lines.header.empty()) {
      out_ << lines.header << "\n";
    } else {
      // Steps were listed but their frame never ran, as at a restart or the end of the run. Steps
      // waiting for frame 12 are printed as "after frame 11".
      out_ << (when.frame > 0 ? "after frame " + std::to_string(when.frame - 1)
                              : std::string("before the first frame"))
           << "\n";
    }
    for (const std::string& line : lines.lines) out_ << "    " << line << "\n";
  }
}

// The largest int sorts after the frame numbers in use, so the last frame and the steps listed
// after it are printed too.
void Transcript::Finish() { WriteBefore(std::numeric_limits<int>::max()); }

}  // namespace simcmd
