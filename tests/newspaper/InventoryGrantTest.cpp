// Putting a bought item into the player's inventory: which container and
// slot the game is asked for, and when the item is really added.
#include "features/newspaper/InventoryGrant.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "sim/NameHash.h"
#include "sim/NativeCatalog.h"
#include "tests/support/SimTest.h"

namespace {

using simtest::_;
using simtest::CallsAre;
using simtest::HashOf;

// Drives ResolveItemPlacement and GrantInventoryItem against the simulated inventory and checks
// both the outcome and the native calls behind it. A table covers the placement rules: each row
// defines one item, resolves it and compares the container, the slot and the fit tests asked. The
// later tests follow a grant through its steps, from the character root's guid to the item's guid,
// the validity test and the add, and stop it at different points. Results are read from the
// world's list of added items and from the host's call log.
constexpr std::uint32_t kUpgrade = 0x80FB92CD;
constexpr std::uint32_t kHorse = 0x95A6F147;
constexpr std::uint32_t kClothing = 0xC2286F01;
constexpr std::uint32_t kOtherCategory = sim::NameHash("PROVISION");

// Copies the raw slots so that the guid can be compared with the simulator's type. The byte count
// comes from the source, so sim::Guid must be at least as large as the slots array.
sim::Guid GuidOf(const InventoryGuid& guid) {
  sim::Guid out{};
  std::memcpy(out.data(), guid.slots, sizeof(guid.slots));
  return out;
}

enum class Parent { CharacterRoot, Wardrobe };

struct PlacementCase {
  const char* story;
  std::uint32_t category;
  // Slots for which the game answers yes. A set keeps no order of trying, so the expected order is
  // stated separately in fitsAsked.
  std::set<std::string> fits;
  // When false, the category has no influence on the placement, even though the item is defined
  // with one.
  bool infoAvailable;
  Parent parent;
  const char* slot;                    // the slot name the item goes to
  std::vector<std::string> fitsAsked;  // the fit tests, in order
};

// The item the cases place: its default slots are distinct names, so the
// test can tell which container the game was asked about.
constexpr const char* kItem = "TEST_ITEM";
constexpr const char* kDefaultInCharacter = "SLOTID_TEST_CHARACTER_DEFAULT";
constexpr const char* kDefaultInWardrobe = "SLOTID_TEST_WARDROBE_DEFAULT";

class InventoryGrantTest : public simtest::SimTest {
 protected:
  sim::Inventory& inventory() { return world().inventory; }

  void DefineItem(const PlacementCase& c) {
    sim::ItemRecord& item = inventory().Define(sim::NameHash(kItem), c.category);
    for (const std::string& slot : c.fits) item.fitsSlots.insert(sim::NameHash(slot));
    item.defaultSlots[sim::NameHash("CHARACTER")] = sim::NameHash(kDefaultInCharacter);
    item.defaultSlots[sim::NameHash("WARDROBE")] = sim::NameHash(kDefaultInWardrobe);
    item.infoAvailable = c.infoAvailable;
  }

  // Turns the logged slot hashes back into names by comparing each with the four listed here, in
  // call order. A slot that a rule newly tests has to be added to this list before the cases can
  // expect it.
  std::vector<std::string> FitTestsAsked() {
    std::vector<std::string> slots;
    for (const sim::LoggedCall* call : log().Named("INVENTORY::_INVENTORY_FITS_SLOT_ID")) {
      EXPECT_EQ(call->Hash(0), sim::NameHash(kItem));
      for (const char* name :
           {"SLOTID_SATCHEL", "SLOTID_WARDROBE", "SLOTID_UPGRADE", "SLOTID_ACTIVE_HORSE"}) {
        if (call->Hash(1) == sim::NameHash(name)) slots.emplace_back(name);
      }
    }
    return slots;
  }
};

TEST_F(InventoryGrantTest, EachCategoryRuleChoosesItsContainerAndSlot) {
  // Take the upgrade that fits only the satchel: the upgrade slot is asked first and refused, then
  // the default rule asks the satchel and gets a yes, so the wardrobe is not asked and fitsAsked
  // has two entries. Clothing that does not fit is different: it moves to the wardrobe container
  // without asking the satchel, although the satchel would fit.
  const std::vector<PlacementCase> cases = {
      {"a document that fits the satchel",
       kOtherCategory,
       {"SLOTID_SATCHEL"},
       true,
       Parent::CharacterRoot,
       "SLOTID_SATCHEL",
       {"SLOTID_SATCHEL"}},
      {"satchel is tried before the wardrobe",
       kOtherCategory,
       {"SLOTID_SATCHEL", "SLOTID_WARDROBE"},
       true,
       Parent::CharacterRoot,
       "SLOTID_SATCHEL",
       {"SLOTID_SATCHEL"}},
      {"only the wardrobe slot fits",
       kOtherCategory,
       {"SLOTID_WARDROBE"},
       true,
       Parent::CharacterRoot,
       "SLOTID_WARDROBE",
       {"SLOTID_SATCHEL", "SLOTID_WARDROBE"}},
      {"nothing fits: the character's default slot",
       kOtherCategory,
       {},
       true,
       Parent::CharacterRoot,
       kDefaultInCharacter,
       {"SLOTID_SATCHEL", "SLOTID_WARDROBE"}},
      {"an upgrade that fits the upgrade slot",
       kUpgrade,
       {"SLOTID_UPGRADE", "SLOTID_SATCHEL"},
       true,
       Parent::CharacterRoot,
       "SLOTID_UPGRADE",
       {"SLOTID_UPGRADE"}},
      {"an upgrade that does not fit falls to the default",
       kUpgrade,
       {"SLOTID_SATCHEL"},
       true,
       Parent::CharacterRoot,
       "SLOTID_SATCHEL",
       {"SLOTID_UPGRADE", "SLOTID_SATCHEL"}},
      {"a horse goes to the active horse slot untested",
       kHorse,
       {"SLOTID_SATCHEL"},
       true,
       Parent::CharacterRoot,
       "SLOTID_ACTIVE_HORSE",
       {}},
      {"clothing that fits the wardrobe slot",
       kClothing,
       {"SLOTID_WARDROBE", "SLOTID_SATCHEL"},
       true,
       Parent::CharacterRoot,
       "SLOTID_WARDROBE",
       {"SLOTID_WARDROBE"}},
      {"clothing that does not fit goes into the wardrobe container",
       kClothing,
       {"SLOTID_SATCHEL"},
       true,
       Parent::Wardrobe,
       kDefaultInWardrobe,
       {"SLOTID_WARDROBE"}},
      {"no item information: the default rule, not the horse rule",
       kHorse,
       {"SLOTID_SATCHEL"},
       false,
       Parent::CharacterRoot,
       "SLOTID_SATCHEL",
       {"SLOTID_SATCHEL"}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.story);
    // Each row reuses the same item name, so the fits and logged calls of the previous row must be
    // gone before the item is defined again.
    sim::Host::Reset();
    DefineItem(c);

    const ItemPlacement placement = ResolveItemPlacement(sim::NameHash(kItem));

    const sim::Guid expectedParent =
        c.parent == Parent::Wardrobe ? inventory().Wardrobe() : inventory().CharacterRoot();
    EXPECT_EQ(GuidOf(placement.parentGuid), expectedParent);
    EXPECT_EQ(placement.slotId, sim::NameHash(c.slot)) << "expected " << c.slot;
    // Compares the whole list, so an extra fit test or a changed order fails even when the chosen
    // slot is right.
    EXPECT_EQ(FitTestsAsked(), c.fitsAsked);
  }
}

// Only resolves, without granting, and looks at the first derivation, the one that yields the
// character's container.
TEST_F(InventoryGrantTest, TheCharacterRootIsAskedForFromTheZeroGuid) {
  ResolveItemPlacement(sim::NameHash("DOCUMENT_NEWSPAPER_ED_13"));

  const auto derivations = log().Named("INVENTORY::INVENTORY_GET_GUID_FROM_ITEMID");
  ASSERT_FALSE(derivations.empty());
  EXPECT_TRUE(
      simtest::IsCall(derivations[0], {"INVENTORY::INVENTORY_GET_GUID_FROM_ITEMID",
                                       {1, _, HashOf("CHARACTER"), HashOf("SLOTID_NONE"), _}}));
  const std::vector<std::uint64_t> zeroGuid(4, 0);
  EXPECT_EQ(derivations[0]->args[1].record, zeroGuid) << "the parent is the all-zero guid";
  // The log shows the output argument as the caller passed it in, before the native filled it.
  EXPECT_EQ(derivations[0]->args[4].record, zeroGuid) << "the output starts zero-filled";
}

TEST_F(InventoryGrantTest, AKnownItemCountsByTheWholeSlotOfTheAnswer) {
  // The horse category makes the answer visible. The handler returns 0x100000000, whose low 32
  // bits are 0: a caller that narrowed it would take the item as unknown and use the default rule,
  // not the active horse slot.
  inventory().Define(sim::NameHash(kItem), kHorse);
  // A game answer whose low half is zero still says yes.
  host.On("ITEMDATABASE::_ITEMDATABASE_IS_KEY_VALID",
          [](sim::NativeContext& call) { call.ReturnRaw(std::uint64_t{1} << 32); });

  EXPECT_EQ(ResolveItemPlacement(sim::NameHash(kItem)).slotId,
            sim::NameHash("SLOTID_ACTIVE_HORSE"));
}

TEST_F(InventoryGrantTest, GrantingANewspaperPutsItInTheSatchel) {
  // Nothing is defined here: the simulated world already knows this document and lets it fit the
  // satchel.
  const std::uint32_t newspaper = sim::NameHash("DOCUMENT_NEWSPAPER_ED_13");

  EXPECT_TRUE(GrantInventoryItem(newspaper));

  ASSERT_EQ(inventory().added().size(), 1u);
  const sim::AddedItem& added = inventory().added()[0];
  EXPECT_EQ(added.item, newspaper);
  EXPECT_EQ(added.slot, sim::NameHash("SLOTID_SATCHEL"));
  EXPECT_EQ(added.parent, inventory().CharacterRoot());
  EXPECT_EQ(added.reason, sim::NameHash("ADD_REASON_DEFAULT"));

  const auto adds = log().Named("INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID");
  ASSERT_EQ(adds.size(), 1u);
  EXPECT_TRUE(
      simtest::IsCall(adds[0], {"INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID",
                                {1, _, _, HashOf("DOCUMENT_NEWSPAPER_ED_13"),
                                 HashOf("SLOTID_SATCHEL"), 1, HashOf("ADD_REASON_DEFAULT")}}));
  // The placement the game reads: the parent guid first, slots 4-6 zero,
  // the slot hash in the low half of slot 7.
  const std::vector<std::uint64_t>& placement = adds[0]->args[2].record;
  // Must hold before the ranges below are built, since begin() + 4 is only valid on a record with
  // at least four entries.
  ASSERT_EQ(placement.size(), 8u);
  const sim::Guid root = inventory().CharacterRoot();
  EXPECT_EQ((std::vector<std::uint64_t>(placement.begin(), placement.begin() + 4)),
            (std::vector<std::uint64_t>(root.begin(), root.end())));
  // The 32-bit hash widens to 64 bits for this comparison, so the high half of slot 7 has to be
  // zero as well.
  EXPECT_EQ((std::vector<std::uint64_t>(placement.begin() + 4, placement.end())),
            (std::vector<std::uint64_t>{0, 0, 0, sim::NameHash("SLOTID_SATCHEL")}));
}

// One native serves two derivations: first the character root under the zero guid, then the item
// under that root. The second needs the finished placement, because it takes both the parent and
// the slot from it.
TEST_F(InventoryGrantTest, TheItemGuidIsDerivedFromThePlacementBeforeTheValidityTest) {
  const std::uint32_t newspaper = sim::NameHash("DOCUMENT_NEWSPAPER_ED_12");
  GrantInventoryItem(newspaper);

  // Keeps only these three natives, so the fit tests made in between do not disturb the exact list
  // compared below.
  const auto calls = simtest::Only(
      log(), {"INVENTORY::INVENTORY_GET_GUID_FROM_ITEMID", "INVENTORY::_INVENTORY_IS_GUID_VALID",
              "INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID"});
  EXPECT_TRUE(
      CallsAre(calls, {{"INVENTORY::INVENTORY_GET_GUID_FROM_ITEMID",
                        {1, _, HashOf("CHARACTER"), HashOf("SLOTID_NONE"), _}},
                       {"INVENTORY::INVENTORY_GET_GUID_FROM_ITEMID",
                        {1, _, HashOf("DOCUMENT_NEWSPAPER_ED_12"), HashOf("SLOTID_SATCHEL"), _}},
                       {"INVENTORY::_INVENTORY_IS_GUID_VALID", {_}},
                       {"INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID", {1, _, _, _, _, 1, _}}}));
  // A mismatch above does not end the test, so the size is asserted before calls[1] and calls[3]
  // are read.
  ASSERT_EQ(calls.size(), 4u);
  const sim::Guid root = inventory().CharacterRoot();
  EXPECT_EQ(calls[1]->args[1].record, (std::vector<std::uint64_t>(root.begin(), root.end())))
      << "the item's guid is asked for under its container";
  // Relies on derivation being repeatable: the same parent, item and slot give the same guid as
  // during the grant.
  const sim::Guid itemGuid = inventory().Derive(root, newspaper, sim::NameHash("SLOTID_SATCHEL"));
  EXPECT_EQ(calls[3]->args[1].record,
            (std::vector<std::uint64_t>(itemGuid.begin(), itemGuid.end())))
      << "the add gets the derived item guid";
}

// The second grant has the same item, container and slot as the first, and is neither refused nor
// merged: the count goes to 2.
TEST_F(InventoryGrantTest, EveryGrantAddsAnotherItem) {
  const std::uint32_t newspaper = sim::NameHash("DOCUMENT_NEWSPAPER_ED_11");
  EXPECT_TRUE(GrantInventoryItem(newspaper));
  EXPECT_TRUE(GrantInventoryItem(newspaper));
  EXPECT_EQ(inventory().Count(newspaper), 2);
}

TEST_F(InventoryGrantTest, AnInvalidParentGuidStopsTheGrantBeforeTheAdd) {
  inventory().hasCharacterInventory = false;

  EXPECT_FALSE(GrantInventoryItem(sim::NameHash("DOCUMENT_NEWSPAPER_ED_13")));

  // One validity test and no add show that the grant ended at that test, not earlier.
  EXPECT_EQ(log().Count("INVENTORY::_INVENTORY_IS_GUID_VALID"), 1u);
  EXPECT_EQ(log().Count("INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID"), 0u);
  EXPECT_TRUE(inventory().added().empty());
}

// The guid passes the validity test here and the add is made once, so the false result has to come
// from the add's own answer.
TEST_F(InventoryGrantTest, TheAddAnswerDecidesTheGrant) {
  // The game does not know the item: placed by the default rule, then refused.
  EXPECT_FALSE(GrantInventoryItem(sim::NameHash("DOCUMENT_UNKNOWN")));
  EXPECT_EQ(log().Count("INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID"), 1u);
  EXPECT_TRUE(inventory().added().empty());
}

TEST_F(InventoryGrantTest, AWorldAnsweringZeroToEverythingGetsNoItem) {
  // The empty handlers set no result and write no output, so every native in the catalogue answers
  // zero and leaves its output arguments as they were.
  for (const sim::NativeInfo& native : sim::AllNatives()) {
    host.OnHash(native.hash, [](sim::NativeContext&) {});
  }

  const ItemPlacement placement = ResolveItemPlacement(sim::NameHash("DOCUMENT_NEWSPAPER_ED_13"));
  EXPECT_EQ(GuidOf(placement.parentGuid), sim::Guid{}) << "under the zero parent guid";
  EXPECT_EQ(placement.slotId, 0u) << "in the slot the default-slot native gave";
  // Counted before the grant below, which works out a placement of its own.
  EXPECT_EQ(log().Count("INVENTORY::_GET_DEFAULT_ITEM_SLOT_INFO"), 1u);

  // The validity test also answers zero, which ends the grant before the add.
  EXPECT_FALSE(GrantInventoryItem(sim::NameHash("DOCUMENT_NEWSPAPER_ED_13")));
  EXPECT_EQ(log().Count("INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID"), 0u);
}

}  // namespace
