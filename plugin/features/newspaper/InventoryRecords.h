#pragma once
// The records the game's inventory natives read and write: arrays of 8-byte
// slots, zero-filled before use, each 32-bit value in the low half of its slot.
#include <cstddef>
#include <cstdint>

#include "GameTypes.h"

// An identifier the game hands out for a container or an item in it. Opaque:
// copied by value and handed back to the game, never looked into.
struct InventoryGuid {
  std::uint64_t slots[4] = {};
};
static_assert(sizeof(InventoryGuid) == 32);

// Where an item goes: the container that holds it and the slot inside it. The
// game reads the whole 64 bytes, with the container's guid at the start.
struct ItemPlacement {
  InventoryGuid parentGuid;        // slots 0-3
  std::uint64_t reserved[3] = {};  // slots 4-6
  Hash slotId = 0;                 // low half of slot 7
  std::uint32_t reserved7 = 0;     // high half of slot 7
};
static_assert(sizeof(ItemPlacement) == 64);
static_assert(offsetof(ItemPlacement, parentGuid) == 0);
static_assert(offsetof(ItemPlacement, slotId) == 56);

// What the item database tells about an item; only its category is read.
struct ItemInfo {
  std::uint64_t leading[2] = {};   // slots 0-1
  Hash category = 0;               // low half of slot 2
  std::uint32_t reserved2 = 0;     // high half of slot 2
  std::uint64_t trailing[4] = {};  // slots 3-6
};
static_assert(sizeof(ItemInfo) == 56);
static_assert(offsetof(ItemInfo, category) == 16);
