#pragma once
// The names behind the hashes the simulator has seen: every name that passed
// through the hash-of-string native, plus the controls the game defines.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sim {

std::uint32_t RememberName(std::string_view name);
std::optional<std::string> NameOfHash(std::uint32_t hash);
// The controls the plug-in tests or suppresses, by the game's names.
std::span<const std::string_view> ControlNames();

}  // namespace sim
