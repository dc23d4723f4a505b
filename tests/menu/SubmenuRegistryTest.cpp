// The menu's page registry and its page switches: registering pages, the
// main page, entering pages and going back through the history.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/menu/MenuFixture.h"

namespace {

using menutest::MenuTest;

// Records, in a shared list, when the row holding it is destroyed.
class RowWatch {
 public:
  // Keeps a reference to the caller's list and its own copy of the name.
  RowWatch(std::vector<std::string>& destroyed, std::string name)
      : destroyed_(destroyed), name_(std::move(name)) {}
  // The names land in the list in the order the watches die, which gives the order in which rows
  // are destroyed.
  ~RowWatch() { destroyed_.push_back(name_); }
  // A copy would report the same name a second time. Deleting the copy also rules out a move, so
  // one watch makes one entry.
  RowWatch(const RowWatch&) = delete;
  RowWatch& operator=(const RowWatch&) = delete;

 private:
  // The list has to outlive the watches, because the destructor writes to it.
  std::vector<std::string>& destroyed_;
  std::string name_;
};

// An action that owns a watch, so the watch goes when the row goes.
Submenu::Action Watched(std::vector<std::string>& destroyed, const std::string& name) {
  // The watch cannot be copied but an action must be, so the copies share one watch, which reports
  // when the last of them goes.
  auto watch = std::make_shared<RowWatch>(destroyed, name);
  return [watch] {};
}

class SubmenuRegistryTest : public MenuTest {
 protected:
  // The pages of the history walk-through: page 0 links to page 1 from row 2,
  // page 1 links to page 3 from row 1.
  void AddLinkedPages() {
    // Pages are registered before the pages they link to. That works because a link stores an id,
    // which is looked up when the link is followed.
    menu->AddSubmenu("PERIODICO", "", 0, 8, [](Submenu* page) {
      page->AddRegularOption("No. 72", "", nullptr);
      page->AddRegularOption("No. 73", "", nullptr);
      page->AddSubmenuOption("Examples", "", 1);
    });
    menu->AddSubmenu("Examples", "", 1, 8, [](Submenu* page) {
      page->AddSubmenuOption("Weather", "", 2);
      page->AddSubmenuOption("Time", "", 3);
    });
    AddPlainPage(2, 4);
    AddPlainPage(3, 3);
  }
  // Needs a page to be shown; with no current page this would read through a null pointer.
  std::int32_t CurrentId() const { return menu->CurrentPage()->id; }
  // Compares addresses and not ids, so a leftover copy of a page with a familiar id would not
  // pass.
  bool CurrentIsRegistered() const {
    for (const auto& [id, page] : inside().submenus) {
      if (menu->CurrentPage() == &page) return true;
    }
    return false;
  }
};

TEST_F(SubmenuRegistryTest, PopulateRunsOnceAtRegistrationOnTheNewPage) {
  int runs = 0;
  menu->AddSubmenu("Weather", "Pick one", 1, 6, [&runs](Submenu* page) {
    ++runs;
    // Id, texts and row limit are set before populate runs, so the callback may rely on them.
    EXPECT_EQ(page->id, 1);
    EXPECT_EQ(page->title, "Weather");
    EXPECT_EQ(page->subtitle, "Pick one");
    EXPECT_EQ(page->maxVisible, 6);
    page->AddRegularOption("Sunny", "", nullptr);
  });
  EXPECT_EQ(runs, 1) << "before AddSubmenu returns";

  AddPlainPage(0, 2);
  menu->GoToMainPage();
  menu->SetOpen(true);
  // Entering and drawing the page are the moments when a lazy menu would build its rows, so the
  // count is checked again after them.
  inside().EnterSubmenu(1);
  for (int i = 0; i < 3; ++i) RunFrame();
  EXPECT_EQ(runs, 1) << "never again afterwards";
  EXPECT_EQ(inside().submenus.at(1).rows.size(), 1u);
  EXPECT_TRUE(static_cast<bool>(inside().submenus.at(1).populate)) << "the callable is kept";
}

TEST_F(SubmenuRegistryTest, RegisteringAnIdAgainReplacesThePageInPlace) {
  std::vector<std::string> destroyed;
  int firstRuns = 0;
  int secondRuns = 0;
  menu->AddSubmenu("Old", "old", 1, 8, [&](Submenu* page) {
    ++firstRuns;
    page->AddRegularOption("a", "", Watched(destroyed, "old a"));
    page->AddRegularOption("b", "", Watched(destroyed, "old b"));
    page->AddRegularOption("c", "", Watched(destroyed, "old c"));
  });
  AddPlainPage(0, 3);
  menu->GoToMainPage();
  // Gives the history a step to keep: page 0 with row 1 saved, and page 1 shown while it is being
  // replaced.
  inside().selectedIndex = 1;
  inside().EnterSubmenu(1);
  // Kept as an address, to show afterwards that the entry was reused. The menu's current page
  // depends on that address staying good.
  Submenu* const entry = &inside().submenus.at(1);
  ASSERT_EQ(menu->CurrentPage(), entry);

  RegularOption* newRow = nullptr;
  menu->AddSubmenu("New", "new", 1, 5, [&](Submenu* page) {
    ++secondRuns;
    newRow = page->AddRegularOption("fresh", "", Watched(destroyed, "new"));
  });

  EXPECT_EQ(firstRuns, 1);
  EXPECT_EQ(secondRuns, 1);
  EXPECT_EQ(inside().submenus.size(), 2u) << "still one entry for id 1";
  EXPECT_EQ(&inside().submenus.at(1), entry) << "the entry keeps its address";
  EXPECT_EQ(menu->CurrentPage(), entry) << "the page being shown now shows the new content";
  EXPECT_EQ(entry->title, "New");
  EXPECT_EQ(entry->subtitle, "new");
  EXPECT_EQ(entry->id, 1);
  EXPECT_EQ(entry->maxVisible, 5);
  ASSERT_EQ(entry->rows.size(), 1u);
  // The pointer handed out during populate is still the row in the page, so page-building code may
  // hold on to it.
  EXPECT_EQ(entry->rows[0].get(), newRow) << "the new rows were not moved";
  // The three old watches have reported and the new one has not, so the old rows are released and
  // not kept beside the new.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"old a", "old b", "old c"}))
      << "the old rows are gone, first to last; the new one lives";
  // Replacing a page leaves the way back alone: the step to page 0 and its saved row are still
  // there.
  EXPECT_EQ(inside().history, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(inside().savedSelections.at(0), 1);
  EXPECT_EQ(inside().selectedIndex, 0);

  // The menu belongs to the fixture and would outlive the local list that the watches write to, so
  // it has to go before the test body ends.
  menu.reset();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"old a", "old b", "old c", "new"}))
      << "the new row goes with the menu";
}

TEST_F(SubmenuRegistryTest, APageWithoutPopulateIsRegisteredEmpty) {
  // An empty callable is skipped and not called; the page still gets its entry and its title.
  menu->AddSubmenu("Empty", "", 4, 8, Submenu::Populate{});
  ASSERT_EQ(inside().submenus.count(4), 1u);
  EXPECT_TRUE(inside().submenus.at(4).rows.empty());
  EXPECT_EQ(inside().submenus.at(4).title, "Empty");
}

TEST_F(SubmenuRegistryTest, TheMenuStartsClosedOnRowZeroOfTheMainPage) {
  EXPECT_EQ(menu->CurrentPage(), nullptr);
  EXPECT_EQ(menu->CurrentPageId(), std::nullopt);
  AddLinkedPages();
  // Registering pages does not show one; this call makes page 0 current, and the menu still stays
  // closed.
  menu->GoToMainPage();
  EXPECT_EQ(menu->CurrentPage(), &inside().submenus.at(0));
  EXPECT_EQ(menu->CurrentPageId(), 0);
  EXPECT_EQ(menu->SelectedRow(), inside().submenus.at(0).rows[0].get());
  EXPECT_EQ(inside().selectedIndex, 0);
  EXPECT_TRUE(inside().history.empty());
  EXPECT_TRUE(inside().savedSelections.empty());
  EXPECT_FALSE(menu->IsOpen());
}

TEST_F(SubmenuRegistryTest, WithoutAMainPageNoPageIsShown) {
  AddPlainPage(1, 2);
  menu->GoToMainPage();
  EXPECT_EQ(menu->CurrentPage(), nullptr);
  EXPECT_EQ(menu->CurrentPageId(), std::nullopt);
  // Counted instead of fetched, because the failure to catch is a look-up that inserts an empty
  // page 0.
  EXPECT_EQ(inside().submenus.count(0), 0u) << "the look-up adds no page";
}

TEST_F(SubmenuRegistryTest, GoingThroughPagesAndBackRestoresEachSelection) {
  AddLinkedPages();
  menu->GoToMainPage();
  menu->SetOpen(true);
  inside().selectedIndex = 2;

  // Entering a page pushes the id of the page being left and saves its row, here page 0 with row
  // 2.
  inside().Select();  // the link to page 1
  EXPECT_EQ(CurrentId(), 1);
  EXPECT_EQ(inside().selectedIndex, 0);
  EXPECT_EQ(inside().history, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(inside().savedSelections, (std::map<std::int32_t, std::int32_t>{{0, 2}}));

  // Moves from row 0 to row 1 of page 1, the link to page 3, so that this page has a row other
  // than the first to bring back.
  inside().MoveDown();
  inside().Select();  // the link to page 3
  EXPECT_EQ(CurrentId(), 3);
  EXPECT_EQ(inside().selectedIndex, 0);
  EXPECT_EQ(inside().history, (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(inside().savedSelections, (std::map<std::int32_t, std::int32_t>{{0, 2}, {1, 1}}));

  // Back takes the last step off the history, restores that page's row and erases the saved entry,
  // so the two stores shrink together.
  inside().Back();
  EXPECT_EQ(CurrentId(), 1);
  EXPECT_EQ(inside().selectedIndex, 1);
  EXPECT_EQ(inside().history, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(inside().savedSelections, (std::map<std::int32_t, std::int32_t>{{0, 2}}));

  inside().Back();
  EXPECT_EQ(CurrentId(), 0);
  EXPECT_EQ(inside().selectedIndex, 2);
  EXPECT_TRUE(inside().history.empty());
  EXPECT_TRUE(inside().savedSelections.empty());
  EXPECT_TRUE(menu->IsOpen());

  inside().Back();  // on the main page: closes
  EXPECT_FALSE(menu->IsOpen());
  // Closing changes neither the page nor the row, which is what lets the menu reopen in the same
  // place.
  EXPECT_EQ(CurrentId(), 0);
  EXPECT_EQ(inside().selectedIndex, 2);
  menu->SetOpen(true);
  EXPECT_EQ(CurrentId(), 0) << "the menu reopens where it was closed";
  EXPECT_EQ(inside().selectedIndex, 2);
}

TEST_F(SubmenuRegistryTest, AnEnteredPageOpensOnItsFirstRowEveryTime) {
  AddLinkedPages();
  menu->GoToMainPage();
  for (int visit = 0; visit < 2; ++visit) {
    inside().EnterSubmenu(3);
    EXPECT_EQ(inside().selectedIndex, 0) << "visit " << visit;
    // Row 2 is left behind on page 3, and the second visit must still start at 0. A row is saved
    // for the page one goes in from, not for the page one goes back from.
    inside().selectedIndex = 2;
    inside().LeaveSubmenu();
    EXPECT_EQ(CurrentId(), 0);
  }
}

TEST_F(SubmenuRegistryTest, EnteringTheCurrentPageStacksItAndComesBackToTheSavedRow) {
  AddLinkedPages();
  menu->GoToMainPage();
  inside().selectedIndex = 1;
  // Page 0 is entered from itself and gets no special treatment: it is stacked with row 1 and
  // opens on row 0.
  inside().EnterSubmenu(0);
  EXPECT_EQ(CurrentId(), 0);
  EXPECT_EQ(inside().selectedIndex, 0);
  EXPECT_EQ(inside().history, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(inside().savedSelections.at(0), 1);
  inside().LeaveSubmenu();
  EXPECT_EQ(CurrentId(), 0);
  // Saved rows are kept by page id, and the entry for 0 belongs to the step just undone, so row 1
  // comes back.
  EXPECT_EQ(inside().selectedIndex, 1);
  EXPECT_TRUE(inside().history.empty());
}

TEST_F(SubmenuRegistryTest, EnteringAPageThatIsNotRegisteredChangesNothing) {
  AddLinkedPages();
  menu->GoToMainPage();
  inside().selectedIndex = 2;
  // Remembered so that an entry added by the look-up would show in the size as well as in the
  // count for id 9.
  const std::size_t pages = inside().submenus.size();
  inside().EnterSubmenu(9);
  EXPECT_EQ(CurrentId(), 0);
  // The check for the page has to come before the history and the selection are touched, or a
  // failed entry would leave a step behind.
  EXPECT_EQ(inside().selectedIndex, 2);
  EXPECT_TRUE(inside().history.empty());
  EXPECT_TRUE(inside().savedSelections.empty());
  EXPECT_EQ(inside().submenus.size(), pages);
  EXPECT_EQ(inside().submenus.count(9), 0u);
}

TEST_F(SubmenuRegistryTest, EnteringBeforeAnyPageIsShownChangesNothing) {
  AddLinkedPages();
  // Page 1 exists, but there is no current page to stack, so the request is dropped.
  inside().EnterSubmenu(1);
  EXPECT_EQ(menu->CurrentPage(), nullptr);
  EXPECT_TRUE(inside().history.empty());
}

TEST_F(SubmenuRegistryTest, LeavingWithoutHistoryFallsToTheMainPage) {
  struct Case {
    const char* what;
    bool savedForMain;
    std::int32_t expectedRow;
  };
  for (const Case& c : {Case{"nothing saved for page 0", false, 0}, Case{"row 2 saved", true, 2}}) {
    SCOPED_TRACE(c.what);
    menu = std::make_unique<Menu>();
    AddLinkedPages();
    // Page 3 is shown without having been entered, so there is no history to go back through.
    Show(3, 1);
    if (c.savedForMain) inside().savedSelections[0] = 2;
    inside().LeaveSubmenu();
    EXPECT_EQ(CurrentId(), 0);
    EXPECT_EQ(inside().selectedIndex, c.expectedRow);
    // This fallback reads the saved row of page 0 without erasing it, unlike a step back through
    // the history, which removes the entry it uses.
    EXPECT_EQ(inside().savedSelections.count(0), c.savedForMain ? 1u : 0u) << "the saved row stays";
  }
}

TEST_F(SubmenuRegistryTest, LeavingNeverShowsAPageOutsideTheRegistry) {
  // No page 0 to fall back to: the page being shown stays.
  AddPlainPage(1, 2);
  Show(1, 1);
  // The history is empty and page 0 is missing, so there is no place to go; page and row stay as
  // they were.
  inside().LeaveSubmenu();
  EXPECT_EQ(CurrentId(), 1);
  EXPECT_EQ(inside().selectedIndex, 1);

  // A history step to a page that is not there is dropped on the way back.
  AddPlainPage(0, 3);
  // The last step leads to page 7, which is not registered. Leaving skips it along with its saved
  // row 4 and goes on to page 0 with row 2, all in one call.
  inside().history = {0, 7};
  inside().savedSelections = {{0, 2}, {7, 4}};
  inside().LeaveSubmenu();
  // Whatever the history holds, the page shown has to be one the registry owns.
  EXPECT_TRUE(CurrentIsRegistered());
  EXPECT_EQ(CurrentId(), 0);
  EXPECT_EQ(inside().selectedIndex, 2);
  EXPECT_TRUE(inside().history.empty());
  EXPECT_TRUE(inside().savedSelections.empty());
}

TEST_F(SubmenuRegistryTest, TheMainPageFromEachKindOfPage) {
  AddLinkedPages();
  AddPlainPage(-1, 3);

  // From a page below 0: that page is stacked with its row.
  Show(-1, 2);
  // What this call does depends on the current id: below 0 it enters page 0 as a new page, at 0 it
  // resets the row, and above 0 it goes back.
  menu->GoToMainPage();
  EXPECT_EQ(CurrentId(), 0);
  EXPECT_EQ(inside().selectedIndex, 0);
  EXPECT_EQ(inside().history, (std::vector<std::int32_t>{-1}));
  EXPECT_EQ(inside().savedSelections.at(-1), 2);

  // From the main page itself: back to its first row.
  inside().selectedIndex = 2;
  menu->GoToMainPage();
  EXPECT_EQ(CurrentId(), 0);
  EXPECT_EQ(inside().selectedIndex, 0);
  // The step from the first part is still there; going to the main page from itself adds nothing
  // and drops nothing.
  EXPECT_EQ(inside().history, (std::vector<std::int32_t>{-1}));

  // From an inner page: one step of history and that page's saved row go,
  // and page 0 shows its saved row.
  inside().history.clear();
  inside().savedSelections.clear();
  inside().selectedIndex = 2;
  inside().EnterSubmenu(1);
  inside().selectedIndex = 1;
  inside().EnterSubmenu(3);
  // The history is {0, 1} with page 3 shown. One step goes, which leaves {0}. Page 3 has no saved
  // row to erase, so those of pages 0 and 1 both stay.
  menu->GoToMainPage();
  EXPECT_EQ(CurrentId(), 0);
  EXPECT_EQ(inside().selectedIndex, 2);
  EXPECT_EQ(inside().history, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(inside().savedSelections, (std::map<std::int32_t, std::int32_t>{{0, 2}, {1, 1}}));
}

TEST_F(SubmenuRegistryTest, TheMainPageFromAnInnerPageWithoutHistory) {
  AddLinkedPages();
  Show(2, 3);
  // Gives the page being left a saved row of its own, so its removal can be seen below.
  inside().savedSelections[2] = 1;
  menu->GoToMainPage();
  EXPECT_EQ(CurrentId(), 0);
  // Nothing is saved for page 0, so it opens on its first row.
  EXPECT_EQ(inside().selectedIndex, 0);
  EXPECT_TRUE(inside().history.empty()) << "there was no step to drop";
  // The saved row of the page left behind goes even when the history had no step for it.
  EXPECT_EQ(inside().savedSelections.count(2), 0u);
}

}  // namespace
