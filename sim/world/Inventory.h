#pragma once
// The player character's inventory and the game's item database.
//
// The item database knows items by hash: each with a category, the slots it
// fits, and the slot it takes by default in a container. The newspaper
// documents are known from the start (category "DOCUMENT", fitting the
// satchel); tests define more.
//
// Guids: the game hands out a 32-byte guid for "the item held in slot S of
// parent P". The character's root container is derived from the all-zero
// parent with "CHARACTER" in "SLOTID_NONE", while the player has an
// inventory; any other derivation needs a parent the world handed out. The
// same (parent, item, slot) always gives the same guid. A guid is valid when
// the world handed it out. Only inventory 1, the player character's, exists.
//
// An item is added when the placement's parent guid is valid, the item is
// known, and the item guid is the one derived for (parent, item, slot).
#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

namespace sim {

class Host;

using Guid = std::array<std::uint64_t, 4>;

struct ItemRecord {
  std::uint32_t category = 0;
  std::set<std::uint32_t> fitsSlots;
  std::map<std::uint32_t, std::uint32_t> defaultSlots;  // container hash -> slot hash
  bool infoAvailable = true;  // the database can fill out the item's information
};

struct AddedItem {
  int frame = 0;
  std::uint32_t item = 0;
  std::uint32_t slot = 0;  // the slot argument of the add
  Guid parent{};           // the container it went into
  Guid itemGuid{};
  std::uint32_t reason = 0;
  std::int32_t quantity = 0;  // the add's sixth argument
};

class Inventory {
 public:
  Inventory();
  void Install(Host& host);

  // The item database.
  ItemRecord& Define(std::string_view itemName, std::string_view categoryName);
  ItemRecord& Define(std::uint32_t itemHash, std::uint32_t category);
  void Forget(std::uint32_t itemHash) { items_.erase(itemHash); }
  const ItemRecord* Find(std::uint32_t itemHash) const;

  // Whether the player character has an inventory at all (the root container
  // can be derived).
  bool hasCharacterInventory = true;

  // The guid the world derives for (parent, item, slot), handing it out if it
  // is the first time; the zero guid when the derivation fails.
  Guid Derive(const Guid& parent, std::uint32_t item, std::uint32_t slot);
  Guid CharacterRoot();
  Guid Wardrobe();
  bool IsValid(const Guid& guid) const { return valid_.count(guid) != 0; }

  const std::vector<AddedItem>& added() const { return added_; }
  int Count(std::uint32_t itemHash) const;

 private:
  bool Add(int frame, const Guid& itemGuid, const Guid& parent, std::uint32_t item,
           std::uint32_t slot, std::int32_t quantity, std::uint32_t reason);

  std::map<std::uint32_t, ItemRecord> items_;
  std::map<std::tuple<Guid, std::uint32_t, std::uint32_t>, Guid> handedOut_;
  std::set<Guid> valid_;
  std::uint64_t nextSerial_ = 1;
  std::vector<AddedItem> added_;
};

}  // namespace sim
