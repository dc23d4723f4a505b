#pragma once
// The menu as start-up builds it, with the example pages registered, open on
// the main page.
#include <memory>
#include <string>
#include <vector>

#include "features/examples/ExamplesSubmenu.h"
#include "features/examples/TimeActions.h"
#include "features/newspaper/NewspaperPage.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"
#include "tests/support/MenuInternals.h"
#include "tests/support/SimTest.h"

namespace examplestest {

// A way for a row's action to find no row of its own to act on.
struct NoRowOfItsOwn {
  const char* story;
  void (*arrange)();
};
// The ways every action that reads the selected row must survive.
inline const NoRowOfItsOwn kNoSelectedRow[] = {
    {"no menu", [] { g_Menu.reset(); }},
    {"no page shown yet", [] { g_Menu = std::make_unique<Menu>(); }},
    {"the selection points past the rows", [] { MenuInternals(*g_Menu).selectedIndex = 99; }},
    {"a negative selection", [] { MenuInternals(*g_Menu).selectedIndex = -1; }},
};

class ExamplesTest : public simtest::SimTest {
 protected:
  ExamplesTest() {
    g_TimePaused = false;
    BuildMenu();
    inside().isOpen = true;
  }

  // The menu as start-up builds it, on the main page.
  static void BuildMenu() {
    g_Menu = std::make_unique<Menu>();
    InitializeMenu();
    CExamplesSubmenu::Init();
    g_Menu->GoToMainPage();
  }
  ~ExamplesTest() override {
    g_Menu.reset();
    g_TimePaused = false;
  }

  // The menu's own state and steps (the grant of tests/support/MenuInternals.h).
  static MenuInternals inside() { return MenuInternals(*g_Menu); }
  Submenu& Page(std::int32_t id) { return inside().submenus.at(id); }
  // Shows the page with this row selected, as the player would have reached it.
  void Show(std::int32_t id, std::int32_t row) {
    inside().EnterSubmenu(id);
    inside().selectedIndex = row;
  }
  // The messages the player read in the objective log.
  std::vector<std::string> MessagesShown() {
    std::vector<std::string> texts;
    for (const sim::TextMessage& message : world().notifications.messages())
      texts.push_back(message.text);
    return texts;
  }
};

}  // namespace examplestest
