#include "features/newspaper/NewspaperPurchase.h"

#include <cstddef>
#include <cstdint>

#include "features/newspaper/InventoryGrant.h"
#include "host/NativeCall.h"
#include "host/Natives.h"

// Sections: the buying line; the toast; the purchase.

namespace {

// The texture dictionary of the inventory icons, requested at script start.
constexpr const char* kInventoryItemsTextures = "inventory_items";

// --- The buying line ---------------------------------------------------------

// ENTITY::GET_ENTITY_MODEL: the player's model picks the voice of the buying line.
constexpr std::uint64_t kGetEntityModel = 0xDA76A9F39210D365;
Hash GetEntityModel(Entity entity) { return NativeCall<Hash>(kGetEntityModel, entity); }

// The voice for the player's model: Arthur, John, or none for any other model.
const char* BuyingVoice(Hash playerModel) {
  if (playerModel == GetHashKey("PLAYER_ZERO")) return "ARTHUR";
  if (playerModel == GetHashKey("PLAYER_THREE")) return "JOHN_PLAYER";
  return nullptr;
}

// --- The toast ---------------------------------------------------------------

// The toast's first record, four slots.
struct ToastHeader {
  std::uint64_t value = 450;  // the 450 the toast takes in its first slot
  std::uint64_t reserved[3] = {};
};
static_assert(sizeof(ToastHeader) == 32);

// The toast's second record, seven slots: the text and its icon.
struct ToastContent {
  std::uint64_t reserved0 = 0;
  TextRef text;                       // slot 1: the name shown
  const char* textureDict = nullptr;  // slot 2: the icon's texture dictionary
  std::uint64_t iconHash = 0;         // slot 3
  std::uint64_t slot4 = 1;            // slot 4
  std::uint64_t colourHash = 0;       // slot 5
  std::uint64_t reserved6 = 0;
};
static_assert(sizeof(ToastContent) == 56);
static_assert(offsetof(ToastContent, text) == 8);
static_assert(offsetof(ToastContent, textureDict) == 16);
static_assert(offsetof(ToastContent, iconHash) == 24);
static_assert(offsetof(ToastContent, colourHash) == 40);

// UIFEED::_UI_FEED_POST_SAMPLE_TOAST_RIGHT: shows the item toast.
constexpr std::uint64_t kUiFeedPostSampleToastRight = 0xB249EBCB30DD88E0;

// --- The purchase ------------------------------------------------------------

// MONEY::_MONEY_DECREMENT_CASH_BALANCE: takes the price, in cents, from the player's cash.
constexpr std::uint64_t kMoneyDecrementCashBalance = 0x466BC8769CF26A7A;
constexpr int kEditionPriceCents = 25;

}  // namespace

void PlayBuyNewspaperLine() {
  const Hash playerModel = GetEntityModel(PlayerPedId());
  const char* voice = BuyingVoice(playerModel);
  if (voice == nullptr) return;
  SpeechRequest request = MakeSpeechRequest("PLAYER_BUY_NEWSPAPER", voice);
  PlayPedAmbientSpeechNative(PlayerPedId(), request);
}

void ShowItemNotification(TextRef text, Hash iconHash, Hash colourHash) {
  ToastHeader header;
  ToastContent content;
  content.text = text;
  content.textureDict = kInventoryItemsTextures;
  content.iconHash = iconHash;
  content.colourHash = colourHash;
  NativeCall(kUiFeedPostSampleToastRight, &header, &content, true);
}

void BuyNewspaperEdition(const char* itemName, const char* editionText) {
  PlayBuyNewspaperLine();
  // The toast follows whether or not the game added the item.
  GrantInventoryItem(GetHashKey(itemName));
  const Hash colour = GetHashKey("COLOR_PURE_WHITE");
  const Hash icon = GetHashKey("document_newspaper");
  const TextRef text = VarString(editionText);
  ShowItemNotification(text, icon, colour);
  NativeCall(kMoneyDecrementCashBalance, kEditionPriceCents);
}
