/*
 * Turns the simulated world into the Scene that gets drawn: flags, prompts, text sections and the
 * map. DescribeWorld runs one small builder per section and appends the results in the order they
 * are to be listed. The builders read the world without changing it and keep nothing between
 * calls, so each scene is worked out afresh. A section that could come out empty gets a line
 * saying so instead.
 */
#include "preview/WorldPanel.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "seller-driver/SellerDriver.h"
#include "sim/HashNames.h"
#include "sim/World.h"

namespace preview {
namespace {

constexpr std::size_t kLinesShown = 3;

// %g drops trailing zeros, so 6.5 gives "6.5" and 3.0 gives "3".
std::string Units(float distance) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(distance));
  return text;
}

// Goes by position alone: a script ped less than one unit from the spot counts as the seller, dead
// or fleeing ones too. If several stand there the last in the list wins, and null means nobody
// does. A seller who has walked a unit or more away is therefore reported as absent, both in the
// text and on the map.
const sim::PedState* SellerAtTheSpot(const sim::World& world) {
  const sim::PedState* seller = nullptr;
  for (const sim::PedState* ped : world.peds.ScriptPeds()) {
    if (sim::Distance(ped->position, seller::kSpot) < 1.0f) seller = ped;
  }
  return seller;
}

// Tells apart three cases: the control is not held, it is held with no target, and it is held on
// somebody. The seller may be null, in which case a target is named by its handle.
std::string LockOnLine(const sim::World& world, const sim::PedState* seller) {
  if (!world.lockOn.holding()) return "not locking on";
  const sim::PedState* target = world.lockOn.Target();
  if (target == nullptr) return "locking on: nobody within " + Units(sim::kLockOnRange);
  return seller != nullptr && target->handle == seller->handle
             ? "locked on to the seller"
             : "locked on to ped " + std::to_string(target->handle);
}

std::string NameOr(std::uint32_t hash, const char* fallback) {
  if (auto name = sim::NameOfHash(hash)) return *name;
  return fallback;
}

PanelSection Place(const sim::World& world) {
  char distance[96];
  std::snprintf(distance, sizeof distance, "%.1f units from the seller's spot",
                static_cast<double>(sim::Distance(world.peds.player().position, seller::kSpot)));
  PanelSection section{"Player", {distance}};
  if (world.peds.player().frozen) section.lines.push_back("held still");
  const sim::PedState* seller = SellerAtTheSpot(world);
  if (seller == nullptr) {
    section.lines.push_back("no seller at the spot");
  } else {
    std::string state = "seller: ped " + std::to_string(seller->handle);
    if (seller->dead) state += ", dead";
    if (seller->fleeing) state += ", fleeing";
    section.lines.push_back(state);
  }
  section.lines.push_back(LockOnLine(world, seller));
  section.lines.push_back(world.cameras.view() == sim::View::ScriptCamera
                              ? "view: the script's camera"
                              : "view: the game's own camera");
  return section;
}

// The last hold prompt the script was told had completed: with E kept down
// it is told again every frame, and each is counted.
PanelSection LastCompletion(const sim::World& world) {
  // The highest completion frame wins, and a negative frame marks a prompt that never completed.
  // On equal frames the one met first stays: frames -1, 40 and 40 pick the second prompt.
  const sim::PromptState* last = nullptr;
  for (const auto& [id, prompt] : world.prompts.all()) {
    if (prompt.lastCompletionFrame >= 0 &&
        (last == nullptr || prompt.lastCompletionFrame > last->lastCompletionFrame))
      last = &prompt;
  }
  if (last == nullptr) return {"Last hold completed", {"none yet"}};
  return {"Last hold completed",
          {"\"" + last->text + "\" at frame " + std::to_string(last->lastCompletionFrame) + ", " +
           std::to_string(last->holdCompletions) + " in all" +
           (last->completionsThisHold > 1
                ? ", " + std::to_string(last->completionsThisHold) + " in this hold"
                : "")}};
}

// Takes x as east and y as north and ignores height. Without a seller, map.seller keeps its
// default of the spot itself, so readers must check sellerPresent first.
WorldMap MapOf(const sim::World& world, const sim::PedState* seller) {
  auto fromSpot = [](sim::Position at) {
    return MapPoint{static_cast<double>(at.x) - seller::kSpot.x,
                    static_cast<double>(at.y) - seller::kSpot.y};
  };
  WorldMap map;
  map.shown = true;
  map.player = fromSpot(world.peds.player().position);
  map.sellerPresent = seller != nullptr;
  if (seller != nullptr) map.seller = fromSpot(seller->position);
  const sim::PedState* target = world.lockOn.Target();
  // Needs a seller as well as a target, so a lock on some other ped leaves this false although the
  // text section reports it.
  map.lockedOn = seller != nullptr && target != nullptr && target->handle == seller->handle;
  using Kind = MapRing::Kind;
  // The legend lists the rings in this order. The numbers 110, 90 and 6.5 are typed into the
  // labels, so they must be changed together with their constants; the lock-on label follows its
  // constant by itself.
  map.rings = {{kSellerRemovalDistance, "110: removed beyond", Kind::Presence},
               {kSellerSpawnDistance, "90: made within", Kind::Presence},
               {sim::kLockOnRange, Units(sim::kLockOnRange) + ": lock-on range", Kind::Seller},
               {kSellerGreetingDistance, "6.5: greets within", Kind::Seller}};
  map.caption = "square-root scale";
  return map;
}

PanelSection Heard(const sim::World& world) {
  PanelSection section{"Last lines spoken", {}};
  const auto& lines = world.audio.lines();
  const std::size_t first = lines.size() > kLinesShown ? lines.size() - kLinesShown : 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    // Whoever is not the player is labelled as the seller.
    const bool player = lines[i].speaker == world.peds.player().handle;
    section.lines.push_back(std::string(player ? "player: " : "seller: ") + lines[i].line);
  }
  if (section.lines.empty()) section.lines.push_back("none yet");
  return section;
}

PanelSection Notification(const sim::World& world) {
  PanelSection section{"Last notification", {}};
  const auto& toasts = world.notifications.toasts();
  const auto& messages = world.notifications.messages();
  // -1 stands for an empty list and loses to any real frame, so the branches below call back() on
  // a list that has entries. When both came in the same frame, the toast is shown.
  const int toastFrame = toasts.empty() ? -1 : toasts.back().frame;
  const int messageFrame = messages.empty() ? -1 : messages.back().frame;
  if (toastFrame < 0 && messageFrame < 0) {
    section.lines.push_back("none yet");
  } else if (toastFrame >= messageFrame) {
    section.lines.push_back("toast: " + toasts.back().text);
  } else {
    section.lines.push_back("message: " + messages.back().text);
  }
  return section;
}

PanelSection Inventory(const sim::World& world) {
  PanelSection section{"Inventory (granted this run)", {}};
  // Each record adds one to the count under its name, and the map lists the names in sorted order,
  // not in the order granted. Items without a known name share one line.
  std::map<std::string, int> counts;
  for (const sim::AddedItem& item : world.inventory.added())
    ++counts[NameOr(item.item, "an unnamed item")];
  for (const auto& [name, count] : counts)
    section.lines.push_back(std::to_string(count) + " x " + name);
  if (section.lines.empty()) section.lines.push_back("nothing yet");
  return section;
}

}  // namespace

// The sign is printed apart from the digits because dividing -5 cents by 100 gives 0 and would
// lose the minus: -5 becomes "-$0.05" and -1234 becomes "-$12.34".
std::string Cash(std::int32_t cents) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s$%d.%02d", cents < 0 ? "-" : "", std::abs(cents) / 100,
                std::abs(cents) % 100);
  return buffer;
}

std::string ClockText(int hour, int minute, int second) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hour, minute, second);
  return buffer;
}

Scene DescribeWorld(const sim::World& world, const std::string& caption,
                    const ButtonLabel& buttonOf) {
  Scene scene;
  scene.scriptedCamera = world.cameras.view() == sim::View::ScriptCamera;
  scene.radarShown = world.map.minimapShown;
  scene.pauseMenu = world.pauseMenu.open;
  scene.caption = caption;
  // The prompts show the button of the device in use, as the game's do.
  // A prompt on a ped shows only while the player locks on to him, as the game's do.
  for (const auto& [id, prompt] : world.prompts.all()) {
    // A prompt has to pass both tests, on screen and registered; a disabled one is still listed,
    // with its enabled flag passed along.
    if (!world.prompts.OnScreen(prompt) || !prompt.registered) continue;
    // The share of the hold done so far: 500 of 2000 milliseconds is 0.25. A prompt with no hold
    // time gets 0, which also avoids dividing by zero.
    const double held = prompt.holdMilliseconds > 0
                            ? static_cast<double>(prompt.heldMilliseconds) / prompt.holdMilliseconds
                            : 0.0;
    scene.prompts.push_back({buttonOf(prompt.control, world.controls.usingKeyboard), prompt.text,
                             prompt.enabled, held});
  }
  const std::string weather = NameOr(world.weather.current, "unknown");
  scene.panel.push_back(
      {kClockHeading,
       {ClockText(world.clock.hour(), world.clock.minute(), world.clock.second()) +
        (world.clock.paused ? " (paused)" : "")}});
  scene.panel.push_back({"Weather", {weather}});
  scene.panel.push_back(Place(world));
  scene.panel.push_back(LastCompletion(world));
  scene.panel.push_back(Heard(world));
  scene.panel.push_back(Notification(world));
  scene.panel.push_back(Inventory(world));
  scene.panel.push_back({"Cash", {Cash(world.money.cashCents)}});
  // Looks the seller up by the same rule as the player section, so the text and the map agree on
  // whether he is there.
  scene.map = MapOf(world, SellerAtTheSpot(world));
  return scene;
}

}  // namespace preview
