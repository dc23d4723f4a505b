/*
 * Models the item database and the guids through which items are placed in containers. Guids form
 * a chain: the character's root is derived first, containers and items are derived from valid
 * parents, and an add is accepted only for a guid already derived for the same parent, item and
 * slot. The natives and the public methods share these tables, so a guid derived by a test equals
 * the one the script gets.
 */
#include "sim/world/Inventory.h"

#include <cstring>

#include "sim/HashNames.h"
#include "sim/Host.h"

namespace sim {

namespace {

constexpr std::int32_t kCharacterInventory = 1;
constexpr Guid kZeroGuid{};

constexpr const char* kNewspaperDocuments[] = {
    "DOCUMENT_NEWSPAPER_ED_11", "DOCUMENT_NEWSPAPER_ED_12", "DOCUMENT_NEWSPAPER_ED_13",
    "DOCUMENT_NEWSPAPER_ED_14"};

// A null address reads as the zero guid, so callers for whom the two differ must test the address
// first.
Guid ReadGuid(const void* address) {
  Guid guid{};
  if (address != nullptr) std::memcpy(guid.data(), address, sizeof(guid));
  return guid;
}

}  // namespace

Inventory::Inventory() {
  for (const char* document : kNewspaperDocuments) {
    ItemRecord& record = Define(document, "DOCUMENT");
    record.fitsSlots.insert(RememberName("SLOTID_SATCHEL"));
    record.defaultSlots[RememberName("CHARACTER")] = RememberName("SLOTID_SATCHEL");
  }
}

ItemRecord& Inventory::Define(std::string_view itemName, std::string_view categoryName) {
  return Define(RememberName(itemName), RememberName(categoryName));
}

// Defining a known item again starts it from an empty record, dropping its slots. The returned
// reference lets the caller fill in the rest and holds until the item is forgotten.
ItemRecord& Inventory::Define(std::uint32_t itemHash, std::uint32_t category) {
  ItemRecord& record = items_[itemHash];
  record = ItemRecord{};
  record.category = category;
  return record;
}

const ItemRecord* Inventory::Find(std::uint32_t itemHash) const {
  auto found = items_.find(itemHash);
  return found != items_.end() ? &found->second : nullptr;
}

Guid Inventory::Derive(const Guid& parent, std::uint32_t item, std::uint32_t slot) {
  const bool rootOfCharacter = parent == kZeroGuid && hasCharacterInventory &&
                               item == RememberName("CHARACTER") &&
                               slot == RememberName("SLOTID_NONE");
  // The zero guid is never put among the valid ones, so it serves as a parent only for the
  // character's root.
  if (!rootOfCharacter && !IsValid(parent)) return kZeroGuid;
  auto [entry, isNew] = handedOut_.try_emplace({parent, item, slot});
  if (isNew) {
    // The serial makes each new guid distinct: the first one starts with 0x6E5E000000000001,
    // followed by the item, the slot and the parent's first word. Asking again for the same triple
    // returns the stored guid and uses no serial.
    entry->second = {0x6E5E'0000'0000'0000ull | nextSerial_++, item, slot, parent[0]};
    valid_.insert(entry->second);
  }
  return entry->second;
}

Guid Inventory::CharacterRoot() {
  return Derive(kZeroGuid, RememberName("CHARACTER"), RememberName("SLOTID_NONE"));
}

Guid Inventory::Wardrobe() {
  // Without a character inventory the root is the zero guid, which is no valid parent here, so the
  // wardrobe comes out as the zero guid too.
  return Derive(CharacterRoot(), RememberName("WARDROBE"), RememberName("SLOTID_WARDROBE"));
}

int Inventory::Count(std::uint32_t itemHash) const {
  int count = 0;
  // Counts accepted adds, not quantities: one add with quantity 5 counts as 1.
  for (const AddedItem& item : added_) count += item.item == itemHash ? 1 : 0;
  return count;
}

bool Inventory::Add(int frame, const Guid& itemGuid, const Guid& parent, std::uint32_t item,
                    std::uint32_t slot, std::int32_t quantity, std::uint32_t reason) {
  if (!IsValid(parent) || Find(item) == nullptr) return false;
  // This only looks the triple up and never derives it, so the script must have asked for the
  // item's guid before adding.
  auto derived = handedOut_.find({parent, item, slot});
  if (derived == handedOut_.end() || derived->second != itemGuid) return false;
  added_.push_back({frame, item, slot, parent, itemGuid, reason, quantity});
  return true;
}

void Inventory::Install(Host& host) {
  host.On("INVENTORY::INVENTORY_GET_GUID_FROM_ITEMID", [this](NativeContext& call) {
    auto* out = call.Pointer<std::uint64_t>(4);
    // The raw address is tested because a null parent would otherwise read as the zero guid, which
    // is the legitimate parent of the character's root.
    if (call.Int(0) != kCharacterInventory || call.Raw(1) == 0 || out == nullptr) return;
    const Guid guid = Derive(ReadGuid(call.Pointer<const void>(1)), call.Hash(2), call.Hash(3));
    if (guid == kZeroGuid) return;  // the output is left as it was
    std::memcpy(out, guid.data(), sizeof(guid));
    call.ReturnBool(true);
  });
  host.On("ITEMDATABASE::_ITEMDATABASE_IS_KEY_VALID",
          [this](NativeContext& call) { call.ReturnBool(Find(call.Hash(0)) != nullptr); });
  host.On("ITEMDATABASE::ITEMDATABASE_FILLOUT_ITEM_INFO", [this](NativeContext& call) {
    const ItemRecord* record = Find(call.Hash(0));
    auto* info = call.Pointer<std::uint64_t>(1);
    if (record == nullptr || !record->infoAvailable || info == nullptr) return;
    // Seven slots: the item's key in slot 0, its category in slot 2.
    const std::uint64_t slots[7] = {call.Hash(0), 0, record->category, 0, 0, 0, 0};
    // Writes 56 bytes, so the caller's buffer must hold all seven slots; for an unknown item it is
    // left untouched.
    std::memcpy(info, slots, sizeof(slots));
    call.ReturnBool(true);
  });
  host.On("INVENTORY::_INVENTORY_FITS_SLOT_ID", [this](NativeContext& call) {
    const ItemRecord* record = Find(call.Hash(0));
    call.ReturnBool(record != nullptr && record->fitsSlots.count(call.Hash(1)) != 0);
  });
  host.On("INVENTORY::_GET_DEFAULT_ITEM_SLOT_INFO", [this](NativeContext& call) {
    const ItemRecord* record = Find(call.Hash(0));
    if (record == nullptr) return;
    auto slot = record->defaultSlots.find(call.Hash(1));
    if (slot != record->defaultSlots.end()) call.ReturnHash(slot->second);
  });
  host.On("INVENTORY::_INVENTORY_IS_GUID_VALID", [this](NativeContext& call) {
    call.ReturnBool(call.Raw(0) != 0 && IsValid(ReadGuid(call.Pointer<const void>(0))));
  });
  host.On("INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID", [this](NativeContext& call) {
    if (call.Int(0) != kCharacterInventory || call.Raw(1) == 0 || call.Raw(2) == 0) return;
    // The placement record starts with the parent guid.
    const Guid parent = ReadGuid(call.Pointer<const void>(2));
    const Guid itemGuid = ReadGuid(call.Pointer<const void>(1));
    call.ReturnBool(
        Add(call.frame(), itemGuid, parent, call.Hash(3), call.Hash(4), call.Int(5), call.Hash(6)));
  });
}

}  // namespace sim
