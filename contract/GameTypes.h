#pragma once
// The game's value types as natives pass them: 32-bit handles and hashes,
// 64-bit text references, and positions in three 8-byte slots.
#include <cstdint>

using Hash = std::uint32_t;
using Entity = std::int32_t;
using Ped = Entity;
using Blip = std::int32_t;
using Prompt = std::int32_t;
using Cam = std::int32_t;
using ScenarioPoint = std::int32_t;

// A game text value, as the literal-string native returns it; passed on whole
// wherever a native takes display text.
struct TextRef {
  std::uint64_t value = 0;
};

// A position as a native returns it: x, y and z each in its own 8-byte slot.
struct Vector3 {
  alignas(8) float x = 0.0f;
  alignas(8) float y = 0.0f;
  alignas(8) float z = 0.0f;
};
static_assert(sizeof(Vector3) == 24);
