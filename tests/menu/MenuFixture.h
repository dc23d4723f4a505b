#pragma once
// A menu in a fresh simulated game, with helpers to build pages, to reach
// the menu's own state, and to hold or release Shift as the keyboard callback
// records it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/KeyStates.h"
#include "menu/Menu.h"
#include "render/MenuDraw.h"
#include "tests/support/MenuInternals.h"
#include "tests/support/SimTest.h"

namespace menutest {

// A frontend sound as the game is asked to play it.
inline simtest::ExpectedCall Sound(const char* name, const char* soundSet) {
  return {"AUDIO::PLAY_SOUND_FRONTEND", {name, soundSet, true, 0}};
}

class MenuTest : public simtest::SimTest {
 protected:
  static constexpr unsigned long kShift = 16;

  MenuTest() {
    SendShift(/*released=*/true, 0);
    menu = std::make_unique<Menu>();
    // Drawn as the plug-in draws it, so a frame's draws are there to count.
    menu->SetPageDrawing(DrawMenuPage);
    // The prompts' set-up is the construction's business; tests start after it.
    host.log().Clear();
  }

  // Registers page `id` with `count` plain rows "Row 0", "Row 1", ...
  Submenu& AddPlainPage(std::int32_t id, int count) {
    menu->AddSubmenu("Page " + std::to_string(id), "", id, 8, [count](Submenu* page) {
      for (int i = 0; i < count; ++i)
        page->AddRegularOption("Row " + std::to_string(i), "", nullptr);
    });
    return inside().submenus.at(id);
  }

  // Shows page `id` with row `row` selected, as if the player had got there.
  void Show(std::int32_t id, std::int32_t row) { inside().Show(id, row); }

  // The menu's own state and steps (the grant of tests/support/MenuInternals.h).
  MenuInternals inside() const { return MenuInternals(*menu); }

  // The keyboard callback receives a Shift message `ageMs` before now.
  void SendShift(bool released, std::uint32_t ageMs) {
    const std::uint32_t now = world().machine.tickCount();
    world().machine.SetTickCount(now - ageMs);
    OnKeyboardMessage(kShift, 1, 0, 0, 0, 0, released ? 1 : 0);
    world().machine.SetTickCount(now);
  }

  // The names of the frontend sounds played so far, in order.
  std::vector<std::string> SoundsPlayed() const {
    std::vector<std::string> names;
    for (const sim::LoggedCall* call : host.log().Named("AUDIO::PLAY_SOUND_FRONTEND")) {
      names.push_back(call->Text(0));
    }
    return names;
  }

  // One game frame of the menu.
  int RunFrame() {
    const int frame = host.frame();
    menu->Update();
    host.EndFrame();
    return frame;
  }

  std::unique_ptr<Menu> menu;
};

}  // namespace menutest
