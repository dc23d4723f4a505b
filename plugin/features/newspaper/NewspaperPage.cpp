/*
 * Registers the seller's page with a callback that turns the edition table into rows, asking the
 * game about each edition's mission as it runs.
 */
#include "features/newspaper/NewspaperPage.h"

#include <cstdint>

#include "features/newspaper/Editions.h"
#include "features/newspaper/NewspaperPurchase.h"
#include "host/NativeCall.h"
#include "host/Natives.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"

namespace {

constexpr std::int32_t kNewspaperPageId = 0;
constexpr std::int32_t kNewspaperPageRows = 8;

// MISSIONDATA::MISSIONDATA_WAS_COMPLETED: whether the player finished the story mission.
constexpr std::uint64_t kMissiondataWasCompleted = 0xE54DC27571D5EDC4;
bool MissiondataWasCompleted(const char* mission) {
  const Hash missionHash = GetHashKey(mission);
  return NativeCall<int>(kMissiondataWasCompleted, missionHash) != 0;
}

}  // namespace

void InitializeMenu() {
  g_Menu->AddSubmenu("PERIODICO", "All", kNewspaperPageId, kNewspaperPageRows,
                     PopulateNewspaperPage);
}

void PopulateNewspaperPage(Submenu* page) {
  for (const NewspaperEdition& edition : kNewspaperEditions) {
    // A locked edition gets no row at all: with only MAR1 and MAR8 completed, the page offers No.
    // 72 and No. 74.
    if (!MissiondataWasCompleted(edition.mission)) continue;
    // The capture copies the edition, so the action doesn't depend on the loop's reference.
    page->AddRegularOption(edition.text, edition.footer,
                           [edition] { BuyNewspaperEdition(edition.itemName, edition.text); });
  }
}
