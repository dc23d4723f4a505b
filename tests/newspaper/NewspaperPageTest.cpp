// The seller's catalogue page: the editions the story has unlocked, and what
// buying one does in the game.
#include "features/newspaper/NewspaperPage.h"

#include <memory>
#include <string>
#include <vector>

#include "menu/GlobalMenu.h"
#include "menu/Menu.h"
#include "sim/NameHash.h"
#include "tests/support/MenuInternals.h"
#include "tests/support/SimTest.h"

namespace {

using simtest::_;
using simtest::CallsInclude;
using simtest::HashOf;

// Builds the seller's page from a set of completed missions, checks its rows, then buys editions
// and checks the effects in the simulated world. OpenCatalogue must come after the world is set up
// with the missions, because the rows are fixed when the menu is initialised. Buy then selects a
// row by its label and runs it through the menu, and the tests read the inventory, toasts, speech,
// cash and call log. The menu is the global g_Menu, shared by the helpers and replaced at each
// opening.
class NewspaperPageTest : public simtest::SimTest {
 protected:
  // g_Menu outlives the fixture unless it is cleared. This body runs before the base class
  // destructor, so the menu is gone before the base is torn down.
  ~NewspaperPageTest() override { g_Menu.reset(); }

  // The catalogue as start-up builds it, with these missions completed.
  void OpenCatalogue(const std::vector<const char*>& missionsCompleted) {
    // Has to precede InitializeMenu, which is when the missions are looked up; a later completion
    // adds no row.
    for (const char* mission : missionsCompleted) world().story.Complete(mission);
    g_Menu = std::make_unique<Menu>();
    // Takes no argument and fills the global menu, so g_Menu must already hold the new object.
    InitializeMenu();
    g_Menu->GoToMainPage();
    // Sets the open state directly, so no key press has to be simulated.
    MenuInternals(*g_Menu).isOpen = true;
  }

  Submenu& page() { return MenuInternals(*g_Menu).submenus.at(0); }

  std::vector<std::string> RowTexts() {
    std::vector<std::string> texts;
    for (const auto& row : page().rows) texts.push_back(row->text);
    return texts;
  }

  // Selects the row with this label and chooses it.
  void Buy(const std::string& edition) {
    // When no label matches, selectedIndex keeps its old value; the assertion after the loop then
    // stops the helper before another edition is bought.
    for (const auto& row : page().rows) {
      if (row->text == edition) MenuInternals(*g_Menu).selectedIndex = row->rowIndex;
    }
    // A failure here returns from Buy only. The calling test runs on to its own checks.
    ASSERT_EQ(g_Menu->SelectedRow()->text, edition);
    MenuInternals(*g_Menu).Select();
  }
};

TEST_F(NewspaperPageTest, ThePageIsTheSellersCatalogue) {
  OpenCatalogue({});
  EXPECT_EQ(page().title, "PERIODICO");
  EXPECT_EQ(page().subtitle, "All");
  EXPECT_EQ(page().id, 0);
  EXPECT_EQ(page().maxVisible, 8);
}

TEST_F(NewspaperPageTest, EachCompletedMissionUnlocksItsEdition) {
  struct Case {
    std::vector<const char*> missions;
    std::vector<std::string> rows;
    std::vector<std::string> footers;
  };
  // Rows follow the edition number, not the order of completion: FIN2, MAR8, MAR1, RBCH11 still
  // lists 72, 73, 74, 75. Locked editions leave no gap, so RBCH11 and FIN2 alone give No. 73 at
  // index 0 and No. 75 at index 1.
  const std::vector<Case> cases = {
      {{}, {}, {}},
      {{"RBCH11", "FIN2"},
       {"Blackwater Ledger No. 73", "Blackwater Ledger No. 75"},
       {"Blackwater Ledger 1907 Volume CVI No. 73.", "Blackwater Ledger 1907 Volume CVI No. 75."}},
      {{"FIN2", "MAR8", "MAR1", "RBCH11"},
       {"Blackwater Ledger No. 72", "Blackwater Ledger No. 73", "Blackwater Ledger No. 74",
        "Blackwater Ledger No. 75"},
       {"Blackwater Ledger 1907 Volume CVI No. 72.", "Blackwater Ledger 1907 Volume CVI No. 73.",
        "Blackwater Ledger 1907 Volume CVI No. 74.", "Blackwater Ledger 1907 Volume CVI No. 75."}},
  };
  for (const Case& c : cases) {
    // Without this, missions completed for the previous case would still unlock their rows, and
    // the lookup count below would add up.
    sim::Host::Reset();
    OpenCatalogue(c.missions);
    SCOPED_TRACE(testing::PrintToString(c.rows));
    // Guards footers[i] in the loop, which runs over the page's rows.
    ASSERT_EQ(page().rows.size(), c.footers.size());
    EXPECT_EQ(RowTexts(), c.rows);
    for (std::size_t i = 0; i < page().rows.size(); ++i) {
      const Option& row = *page().rows[i];
      EXPECT_EQ(row.rowIndex, static_cast<std::int32_t>(i));
      EXPECT_TRUE(row.isRegular);
      EXPECT_EQ(row.footer, c.footers[i]);
      EXPECT_TRUE(static_cast<bool>(row.action));
    }
    // The count is 4 for the case with no missions too: a locked edition is looked up and then
    // left out.
    EXPECT_EQ(log().Count("MISSIONDATA::MISSIONDATA_WAS_COMPLETED"), 4u)
        << "every edition is checked";
  }
}

TEST_F(NewspaperPageTest, AMissionCompletedLaterIsListedOnlyFromTheNextStart) {
  OpenCatalogue({"MAR1"});
  // MAR8 unlocks No. 74, but the page was built with MAR1 alone, so only No. 72 shows.
  world().story.Complete("MAR8");
  EXPECT_EQ(RowTexts(), std::vector<std::string>{"Blackwater Ledger No. 72"});
}

TEST_F(NewspaperPageTest, BuyingNo74GrantsItsDocumentAndShowsTheToast) {
  OpenCatalogue({"MAR8"});
  Buy("Blackwater Ledger No. 74");

  EXPECT_EQ(g_Menu->SelectedRow()->footer, "Blackwater Ledger 1907 Volume CVI No. 74.");
  EXPECT_EQ(world().inventory.Count(sim::NameHash("DOCUMENT_NEWSPAPER_ED_13")), 1);
  // Together with the count above, this shows that the purchase added the document and nothing
  // else.
  EXPECT_EQ(world().inventory.added().size(), 1u);

  ASSERT_EQ(world().notifications.toasts().size(), 1u);
  const sim::Toast& toast = world().notifications.toasts()[0];
  EXPECT_TRUE(toast.textIsLive) << "the toast's text is a game text value";
  EXPECT_EQ(toast.text, "Blackwater Ledger No. 74");
  EXPECT_EQ(toast.textureDict, "inventory_items");
  EXPECT_EQ(toast.icon, sim::NameHash("document_newspaper"));
  EXPECT_EQ(toast.colour, sim::NameHash("COLOR_PURE_WHITE"));
  EXPECT_TRUE(toast.flag);
  EXPECT_EQ(toast.header, (std::array<std::uint64_t, 4>{450, 0, 0, 0}));
  const std::array<std::uint64_t, 7>& content = toast.content;
  EXPECT_EQ(content[0], 0u);
  EXPECT_EQ(content[3], sim::NameHash("document_newspaper")) << "the icon's high half is zero";
  EXPECT_EQ(content[4], 1u);
  EXPECT_EQ(content[5], sim::NameHash("COLOR_PURE_WHITE"));
  EXPECT_EQ(content[6], 0u);

  EXPECT_TRUE(g_Menu->IsOpen()) << "the menu stays open on the row";
  EXPECT_EQ(MenuInternals(*g_Menu).selectedIndex, 0);
}

TEST_F(NewspaperPageTest, APurchaseRunsLineGrantToastAndCashInThatOrder) {
  OpenCatalogue({"MAR8"});
  // Drops the calls made while the menu was built, so the sequence below can only be met by the
  // purchase itself.
  log().Clear();
  Buy("Blackwater Ledger No. 74");

  EXPECT_TRUE(
      CallsInclude(simtest::AllOf(log()),
                   {{"AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE", {_, _}},
                    {"MISC::GET_HASH_KEY", {"DOCUMENT_NEWSPAPER_ED_13"}},
                    {"INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID",
                     {1, _, _, HashOf("DOCUMENT_NEWSPAPER_ED_13"), _, 1, _}},
                    {"MISC::GET_HASH_KEY", {"COLOR_PURE_WHITE"}},
                    {"MISC::GET_HASH_KEY", {"document_newspaper"}},
                    {"MISC::VAR_STRING", {10, "LITERAL_STRING", "Blackwater Ledger No. 74"}},
                    {"UIFEED::_UI_FEED_POST_SAMPLE_TOAST_RIGHT", {_, _, true}},
                    {"MONEY::_MONEY_DECREMENT_CASH_BALANCE", {25}},
                    {"AUDIO::PLAY_SOUND_FRONTEND", {"SELECT", "HUD_SHOP_SOUNDSET", true, 0}}}));
}

TEST_F(NewspaperPageTest, ThePlayersModelPicksTheBuyingVoice) {
  struct Case {
    const char* model;
    const char* voice;  // null: no line
  };
  for (const Case& c : {Case{"PLAYER_ZERO", "ARTHUR"}, Case{"PLAYER_THREE", "JOHN_PLAYER"},
                        Case{"A_M_M_NVOTOWNFOLK_01", nullptr}}) {
    SCOPED_TRACE(c.model);
    sim::Host::Reset();
    // Set after the reset, which would undo it, and before the purchase, which picks the voice.
    world().peds.player().model = sim::NameHash(c.model);
    OpenCatalogue({"MAR1"});
    Buy("Blackwater Ledger No. 72");

    const auto& lines = world().audio.lines();
    if (c.voice == nullptr) {
      EXPECT_TRUE(lines.empty());
      // Checks the log as well as the lines heard: for another model the speech native is not
      // called at all.
      EXPECT_EQ(log().Count("AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE"), 0u);
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].speaker, world().peds.player().handle);
      EXPECT_EQ(lines[0].line, "PLAYER_BUY_NEWSPAPER");
      EXPECT_EQ(lines[0].voice, c.voice);
    }
    EXPECT_EQ(world().inventory.Count(sim::NameHash("DOCUMENT_NEWSPAPER_ED_11")), 1)
        << "the purchase goes on";
    EXPECT_EQ(world().notifications.toasts().size(), 1u);
  }
}

TEST_F(NewspaperPageTest, BuyingTwiceGrantsTwiceAndTakes25CentsEachTime) {
  OpenCatalogue({"FIN2"});
  // Only differences are compared, so the starting sum is free as long as it covers 50 cents; a
  // decrement larger than the balance would take nothing.
  const std::int32_t cashBefore = world().money.cashCents;

  Buy("Blackwater Ledger No. 75");
  EXPECT_EQ(cashBefore - world().money.cashCents, 25);
  Buy("Blackwater Ledger No. 75");
  EXPECT_EQ(cashBefore - world().money.cashCents, 50);

  EXPECT_EQ(world().inventory.Count(sim::NameHash("DOCUMENT_NEWSPAPER_ED_14")), 2);
  ASSERT_EQ(world().notifications.toasts().size(), 2u);
  EXPECT_EQ(world().notifications.toasts()[1].text, "Blackwater Ledger No. 75");
}

TEST_F(NewspaperPageTest, AFailedGrantStillSpeaksShowsTheToastAndTakesTheCash) {
  // Makes the parent guid invalid, so the grant returns false before the add. The purchase does
  // not act on that result, and its other steps still run.
  world().inventory.hasCharacterInventory = false;
  OpenCatalogue({"MAR1"});
  const std::int32_t cashBefore = world().money.cashCents;

  Buy("Blackwater Ledger No. 72");

  EXPECT_TRUE(world().inventory.added().empty());
  // No model is set in this test, so the line heard depends on the simulated player starting with
  // a model that has a buying voice.
  EXPECT_EQ(world().audio.TimesHeard("PLAYER_BUY_NEWSPAPER"), 1);
  EXPECT_EQ(world().notifications.toasts().size(), 1u);
  EXPECT_EQ(cashBefore - world().money.cashCents, 25);
}

}  // namespace
