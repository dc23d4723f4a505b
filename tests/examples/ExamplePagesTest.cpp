// The example pages as registered at start-up, and the text message they use.
#include "features/examples/TextMessage.h"
#include "tests/examples/ExamplesFixture.h"

namespace {

using examplestest::ExamplesTest;
using simtest::CallsAre;

// Pages are looked up by id in the menu's internal submenu map, so titles, sizes and links are
// checked without opening anything; just one test walks the menu, by selecting a link row. The
// message test goes past the menu and calls ShowTextMessage itself, comparing the logged natives
// with an exact sequence. Each test starts from a menu newly built by the fixture's constructor.
TEST_F(ExamplesTest, TheThreePagesAreRegisteredWithTheirHeaders) {
  struct Expected {
    std::int32_t id;
    const char* subtitle;
    std::int32_t maxVisible;
    std::size_t rows;
  };
  for (const Expected& e :
       {Expected{1, "Function Examples", 8, 2}, Expected{3, "Change Weather", 12, 21},
        Expected{2, "Change Time", 8, 4}}) {
    SCOPED_TRACE(e.subtitle);
    const Submenu& page = Page(e.id);
    EXPECT_EQ(page.id, e.id);
    EXPECT_EQ(page.title, "EXAMPLES");
    EXPECT_EQ(page.subtitle, e.subtitle);
    EXPECT_EQ(page.maxVisible, e.maxVisible);
    EXPECT_EQ(page.rows.size(), e.rows);
  }
  // Reading pages through Page() does not navigate, so the menu is still where the fixture's
  // GoToMainPage left it.
  EXPECT_EQ(g_Menu->CurrentPage(), &Page(0)) << "the menu still opens on the catalogue";
}

TEST_F(ExamplesTest, TheListPageLinksToTheWeatherAndTimePages) {
  const Submenu& page = Page(1);
  ASSERT_EQ(page.rows.size(), 2u);
  struct Link {
    const char* text;
    std::int32_t target;
  };
  const Link links[] = {{"Change Weather", 3}, {"Change Time", 2}};
  for (std::size_t i = 0; i < 2; ++i) {
    const Option& row = *page.rows[i];
    EXPECT_TRUE(row.isSubmenu);
    EXPECT_EQ(row.text, links[i].text);
    EXPECT_EQ(row.footer, "");
    EXPECT_EQ(row.rowIndex, static_cast<std::int32_t>(i));
    EXPECT_EQ(static_cast<const SubmenuOption&>(row).targetId, links[i].target);
  }
}

TEST_F(ExamplesTest, ChoosingALinkOpensItsPage) {
  // Row 1 is "Change Time", whose target id is 2, so selecting it must land on page 2 and not on
  // page 1's own neighbour in the map.
  Show(1, 1);
  inside().Select();
  EXPECT_EQ(g_Menu->CurrentPage(), &Page(2));
}

TEST_F(ExamplesTest, ATextMessageTakesFourStepsInOrder) {
  // The sequence is compared with the log as a whole, so calls logged earlier have to go first.
  log().Clear();
  ShowTextMessage("Time ~COLOR_OBJECTIVE~paused~s~");

  EXPECT_TRUE(CallsAre(simtest::AllOf(log()),
                       {{"UILOG::_UILOG_SET_CACHED_OBJECTIVE", {"Time ~COLOR_OBJECTIVE~paused~s~"}},
                        {"UILOG::_UILOG_PRINT_CACHED_OBJECTIVE", {}},
                        {"UILOG::_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE", {}},
                        {"UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE", {}}}));
  ShowTextMessage("second");
  // This reads the simulated game's notifications, not the call log, and so covers both messages.
  EXPECT_EQ(MessagesShown(),
            (std::vector<std::string>{"Time ~COLOR_OBJECTIVE~paused~s~", "second"}))
      << "each message reaches the player";
}

}  // namespace
