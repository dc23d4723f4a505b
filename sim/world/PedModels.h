#pragma once
// The ped models the simulated game has: the names the project uses that the
// game's public lists of ped models hold, with their hashes (the public list
// gives 0x838F50CE for a_m_m_valtownfolk_01; a test checks each against the
// plug-in's own hashing of the name). A model outside this table is not in
// the game's image: asking for it loads nothing, ever. A name that no public
// list holds is taken to be one the game lacks (docs/GAME-FACTS.md); a
// scenario may add one to the image.
#include <cstdint>
#include <span>
#include <string_view>

namespace sim {

struct PedModel {
  std::string_view name;
  std::uint32_t hash;
};

std::span<const PedModel> GamePedModels();

}  // namespace sim
