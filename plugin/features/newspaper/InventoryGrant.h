#pragma once
// Putting one item, given by its hash, into the player character's inventory:
// choosing the container and the slot from what the game reports about the
// item, then asking the game to add it there.
#include "GameTypes.h"
#include "features/newspaper/InventoryRecords.h"

// The container and slot the item goes to.
ItemPlacement ResolveItemPlacement(Hash itemHash);
// Adds one item; true when the game reports it added.
bool GrantInventoryItem(Hash itemHash);
// INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID(1, itemGuid, placement, item, slot, 1, reason):
// the game's answer, non-zero when the item was added.
int AddInventoryItem(const InventoryGuid* itemGuid, const ItemPlacement* placement, Hash itemHash,
                     Hash slotId, Hash reason);
