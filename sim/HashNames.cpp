#include "sim/HashNames.h"

#include <mutex>
#include <unordered_map>

#include "sim/NameHash.h"

namespace sim {
namespace {

// The controls the plug-in tests or suppresses, so that logs name them even
// though the plug-in uses them as constants and never hashes their names.
constexpr std::string_view kControlNames[] = {
    "INPUT_GAME_MENU_ACCEPT",
    "INPUT_GAME_MENU_CANCEL",
    "INPUT_GAME_MENU_UP",
    "INPUT_GAME_MENU_DOWN",
    "INPUT_GAME_MENU_LEFT",
    "INPUT_GAME_MENU_RIGHT",
    "INPUT_ENTER",
    // Suppressed while the menu is open.
    "INPUT_SELECT_RADAR_MODE",
    "INPUT_REVEAL_HUD",
    "INPUT_PLAYER_MENU",
    "INPUT_OPEN_JOURNAL",
    "INPUT_OPEN_SATCHEL_MENU",
    "INPUT_OPEN_SATCHEL_HORSE_MENU",
    "INPUT_OPEN_CRAFTING_MENU",
    "INPUT_OPEN_EMOTE_WHEEL",
    "INPUT_OPEN_WHEEL_MENU",
    "INPUT_EXPAND_RADAR",
    "INPUT_INTERACTION_MENU",
    "INPUT_HUD_SPECIAL",
    "INPUT_WHISTLE",
    "INPUT_WHISTLE_HORSEBACK",
    // Open the game's pause menu unless disabled; disabled while the menu is open.
    "INPUT_FRONTEND_PAUSE",
    "INPUT_FRONTEND_PAUSE_ALTERNATE",
};

struct Names {
  std::mutex mutex;
  std::unordered_map<std::uint32_t, std::string> byHash;
  Names() {
    for (std::string_view name : kControlNames) byHash.emplace(NameHash(name), name);
  }
};

Names& names() {
  static Names table;
  return table;
}

}  // namespace

std::uint32_t RememberName(std::string_view name) {
  const std::uint32_t hash = NameHash(name);
  Names& table = names();
  std::lock_guard lock(table.mutex);
  table.byHash.try_emplace(hash, name);
  return hash;
}

std::optional<std::string> NameOfHash(std::uint32_t hash) {
  Names& table = names();
  std::lock_guard lock(table.mutex);
  auto found = table.byHash.find(hash);
  if (found == table.byHash.end()) return std::nullopt;
  return found->second;
}

std::span<const std::string_view> ControlNames() { return kControlNames; }

}  // namespace sim
