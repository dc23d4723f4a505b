/*
 * Registers the newspaper page on g_Menu and fills it with one row for each edition whose story
 * mission the game reports as completed. Choosing a row passes that edition's item name and label
 * to BuyNewspaperEdition.
 */
#include "features/newspaper/NewspaperPage.h"

#include <cstdint>

#include "features/newspaper/NewspaperPurchase.h"
#include "host/NativeCall.h"
#include "host/Natives.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"

namespace {

constexpr std::int32_t kNewspaperPageId = 0;
constexpr std::int32_t kNewspaperPageRows = 8;

// One old edition of the Blackwater Ledger, unlocked by a story mission.
struct Edition {
  // Hashed by GetHashKey before the game is asked about it.
  const char* mission;
  const char* text;  // the row's label and the name the toast shows
  const char* footer;
  const char* itemName;
};

// In row order.
constexpr Edition kEditions[] = {
    {"MAR1", "Blackwater Ledger No. 72", "Blackwater Ledger 1907 Volume CVI No. 72.",
     "DOCUMENT_NEWSPAPER_ED_11"},
    {"RBCH11", "Blackwater Ledger No. 73", "Blackwater Ledger 1907 Volume CVI No. 73.",
     "DOCUMENT_NEWSPAPER_ED_12"},
    {"MAR8", "Blackwater Ledger No. 74", "Blackwater Ledger 1907 Volume CVI No. 74.",
     "DOCUMENT_NEWSPAPER_ED_13"},
    {"FIN2", "Blackwater Ledger No. 75", "Blackwater Ledger 1907 Volume CVI No. 75.",
     "DOCUMENT_NEWSPAPER_ED_14"},
};

// MISSIONDATA::MISSIONDATA_WAS_COMPLETED: whether the player finished the story mission.
constexpr std::uint64_t kMissiondataWasCompleted = 0xE54DC27571D5EDC4;
bool MissiondataWasCompleted(const char* mission) {
  const Hash missionHash = GetHashKey(mission);
  return NativeCall<int>(kMissiondataWasCompleted, missionHash) != 0;
}

}  // namespace

// Dereferences g_Menu unchecked, so the menu has to exist before this is called.
void InitializeMenu() {
  g_Menu->AddSubmenu("PERIODICO", "All", kNewspaperPageId, kNewspaperPageRows,
                     PopulateNewspaperPage);
}

// Locked editions leave no gap, so a row's index is not its index in kEditions: with only RBCH11
// and FIN2 completed, they become rows 0 and 1.
void PopulateNewspaperPage(Submenu* page) {
  for (const Edition& edition : kEditions) {
    if (!MissiondataWasCompleted(edition.mission)) continue;
    // The edition is captured by value, and its pointers refer to string literals, so the action
    // stays valid after the loop ends.
    page->AddRegularOption(edition.text, edition.footer,
                           [edition] { BuyNewspaperEdition(edition.itemName, edition.text); });
  }
}
