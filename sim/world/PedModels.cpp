#include "sim/world/PedModels.h"

namespace sim {

namespace {

constexpr PedModel kGamePedModels[] = {
    {"a_m_m_valtownfolk_01", 0x838F50CE},  // a Valentine townsman
    {"PLAYER_ZERO", 0x0D7114C9},           // Arthur
    {"PLAYER_THREE", 0x00B69710},          // John
};

}  // namespace

std::span<const PedModel> GamePedModels() { return kGamePedModels; }

}  // namespace sim
