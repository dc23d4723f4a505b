#pragma once
// The game's name hash: Jenkins one-at-a-time over the lower-cased name.
#include <cstdint>
#include <string_view>

namespace sim {

constexpr std::uint32_t NameHash(std::string_view name) {
  std::uint32_t hash = 0;
  for (char raw : name) {
    const char c = (raw >= 'A' && raw <= 'Z') ? static_cast<char>(raw - 'A' + 'a') : raw;
    hash += static_cast<unsigned char>(c);
    hash += hash << 10;
    hash ^= hash >> 6;
  }
  hash += hash << 3;
  hash ^= hash >> 11;
  hash += hash << 15;
  return hash;
}

static_assert(NameHash("INPUT_GAME_MENU_ACCEPT") == 0x43DBF61F);
static_assert(NameHash("INPUT_GAME_MENU_CANCEL") == 0x308588E6);

}  // namespace sim
