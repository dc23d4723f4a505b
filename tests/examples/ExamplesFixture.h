#pragma once
// The menu as start-up builds it, with the example pages registered, open on
// the main page.
#include <memory>
#include <string>
#include <vector>

#include "features/examples/ExamplesSubmenu.h"
#include "features/examples/TimeActions.h"
#include "features/newspaper/NewspaperPage.h"
#include "host/GlobalMenu.h"
#include "menu/Menu.h"
#include "tests/support/SimTest.h"

namespace examplestest {

class ExamplesTest : public simtest::SimTest {
 protected:
  ExamplesTest() {
    g_TimePaused = false;
    g_Menu = std::make_unique<Menu>();
    InitializeMenu();
    CExamplesSubmenu::Init();
    g_Menu->GoToMainPage();
    g_Menu->isOpen = true;
  }
  ~ExamplesTest() override {
    g_Menu.reset();
    g_TimePaused = false;
  }

  Submenu& Page(std::int32_t id) { return g_Menu->submenus.at(id); }
  // Shows the page with this row selected, as the player would have reached it.
  void Show(std::int32_t id, std::int32_t row) {
    g_Menu->EnterSubmenu(id);
    g_Menu->selectedIndex = row;
  }
  // The messages the player read in the objective log.
  std::vector<std::string> MessagesShown() {
    std::vector<std::string> texts;
    for (const sim::TextMessage& message : world().notifications.messages()) texts.push_back(message.text);
    return texts;
  }
};

}  // namespace examplestest
