#include "features/newspaper/InventoryGrant.h"

#include <cstdint>

#include "host/NativeCall.h"
#include "host/Natives.h"

// Sections: the inventory natives; the placement rules; the grant.

namespace {

// The player character's inventory: the first argument of the guid and add natives.
constexpr int kCharacterInventory = 1;
// The fixed 1 that the add native takes before the reason.
constexpr int kAddItemFixedArgument = 1;

// Item categories (the hashes of "UPGRADE", "HORSE" and "CLOTHING") that have
// a placement rule of their own.
constexpr Hash kUpgradeCategory = 0x80FB92CD;
constexpr Hash kHorseCategory = 0x95A6F147;
constexpr Hash kClothingCategory = 0xC2286F01;

// --- The inventory natives ---------------------------------------------------

// INVENTORY::INVENTORY_GET_GUID_FROM_ITEMID: the guid of the item held in a slot of a parent.
constexpr std::uint64_t kInventoryGetGuidFromItemid = 0x886DFD3E185C8A89;
InventoryGuid InventoryGetGuidFromItemid(const InventoryGuid& parent, Hash item, Hash slot) {
  InventoryGuid guid;
  NativeCall(kInventoryGetGuidFromItemid, kCharacterInventory, &parent, item, slot, &guid);
  return guid;
}

// ITEMDATABASE::_ITEMDATABASE_IS_KEY_VALID: whether the game knows the item (the whole slot
// counts).
constexpr std::uint64_t kItemdatabaseIsKeyValid = 0x6D5D51B188333FD1;
bool ItemdatabaseIsKeyValid(Hash item) {
  return NativeCall<std::uint64_t>(kItemdatabaseIsKeyValid, item, 0) != 0;
}

// ITEMDATABASE::ITEMDATABASE_FILLOUT_ITEM_INFO: fills what the game knows about the item.
constexpr std::uint64_t kItemdatabaseFilloutItemInfo = 0xFE90ABBCBFDC13B2;
bool ItemdatabaseFilloutItemInfo(Hash item, ItemInfo& info) {
  return NativeCall<int>(kItemdatabaseFilloutItemInfo, item, &info) != 0;
}

// INVENTORY::_INVENTORY_FITS_SLOT_ID: whether the item fits the named slot.
constexpr std::uint64_t kInventoryFitsSlotId = 0x780C5B9AE2819807;
bool InventoryFitsSlotId(Hash item, const char* slotName) {
  const Hash slot = GetHashKey(slotName);
  return NativeCall<int>(kInventoryFitsSlotId, item, slot) != 0;
}

// INVENTORY::_GET_DEFAULT_ITEM_SLOT_INFO: the slot the item takes by default in a container.
constexpr std::uint64_t kGetDefaultItemSlotInfo = 0x6452B1D357D81742;
Hash GetDefaultItemSlotInfo(Hash item, Hash container) {
  return NativeCall<Hash>(kGetDefaultItemSlotInfo, item, container);
}

// INVENTORY::_INVENTORY_IS_GUID_VALID: whether the placement's parent guid is valid.
constexpr std::uint64_t kInventoryIsGuidValid = 0xB881CA836CC4B6D4;
bool InventoryIsGuidValid(const ItemPlacement& placement) {
  return NativeCall<int>(kInventoryIsGuidValid, &placement) != 0;
}

// INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID: adds the item.
constexpr std::uint64_t kInventoryAddItemWithGuid = 0xCB5D11F9508A928D;

// --- The placement rules -----------------------------------------------------

// The character's root container.
InventoryGuid CharacterRootGuid() {
  const Hash character = GetHashKey("CHARACTER");
  const Hash noSlot = GetHashKey("SLOTID_NONE");
  return InventoryGetGuidFromItemid(InventoryGuid{}, character, noSlot);
}

// The item's information, when the game knows the item and can fill it in.
bool ReadItemInfo(Hash item, ItemInfo& info) {
  if (!ItemdatabaseIsKeyValid(item)) return false;
  return ItemdatabaseFilloutItemInfo(item, info);
}

// A category's own rule; false when the item falls to the default placement.
bool PlaceByCategory(Hash item, Hash category, ItemPlacement& placement) {
  switch (category) {
    case kUpgradeCategory:
      if (!InventoryFitsSlotId(item, "SLOTID_UPGRADE")) return false;
      placement.slotId = GetHashKey("SLOTID_UPGRADE");
      return true;
    case kHorseCategory:
      placement.slotId = GetHashKey("SLOTID_ACTIVE_HORSE");
      return true;
    case kClothingCategory: {
      if (InventoryFitsSlotId(item, "SLOTID_WARDROBE")) {
        placement.slotId = GetHashKey("SLOTID_WARDROBE");
        return true;
      }
      // Not wearable as it is: it goes into the wardrobe container instead.
      const Hash wardrobe = GetHashKey("WARDROBE");
      const Hash wardrobeSlot = GetHashKey("SLOTID_WARDROBE");
      placement.parentGuid =
          InventoryGetGuidFromItemid(placement.parentGuid, wardrobe, wardrobeSlot);
      placement.slotId = GetDefaultItemSlotInfo(item, wardrobe);
      return true;
    }
    default:
      return false;
  }
}

// Under the character's root: the satchel, else the wardrobe slot, else the
// slot the game names for the item.
Hash DefaultSlot(Hash item) {
  if (InventoryFitsSlotId(item, "SLOTID_SATCHEL")) return GetHashKey("SLOTID_SATCHEL");
  if (InventoryFitsSlotId(item, "SLOTID_WARDROBE")) return GetHashKey("SLOTID_WARDROBE");
  return GetDefaultItemSlotInfo(item, GetHashKey("CHARACTER"));
}

}  // namespace

ItemPlacement ResolveItemPlacement(Hash itemHash) {
  ItemPlacement placement;
  placement.parentGuid = CharacterRootGuid();
  ItemInfo info;
  if (ReadItemInfo(itemHash, info) && PlaceByCategory(itemHash, info.category, placement)) {
    return placement;
  }
  placement.slotId = DefaultSlot(itemHash);
  return placement;
}

// --- The grant ---------------------------------------------------------------

bool GrantInventoryItem(Hash itemHash) {
  const ItemPlacement placement = ResolveItemPlacement(itemHash);
  const InventoryGuid itemGuid =
      InventoryGetGuidFromItemid(placement.parentGuid, itemHash, placement.slotId);
  const Hash reason = GetHashKey("ADD_REASON_DEFAULT");
  if (!InventoryIsGuidValid(placement)) return false;
  return AddInventoryItem(&itemGuid, &placement, itemHash, placement.slotId, reason) != 0;
}

int AddInventoryItem(const InventoryGuid* itemGuid, const ItemPlacement* placement, Hash itemHash,
                     Hash slotId, Hash reason) {
  return NativeCall<int>(kInventoryAddItemWithGuid, kCharacterInventory, itemGuid, placement,
                         itemHash, slotId, kAddItemFixedArgument, reason);
}
