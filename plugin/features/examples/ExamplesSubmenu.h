#pragma once
// The example pages: a list page linking to a weather page and a time page.
#include <cstdint>

class Submenu;

// The time page, whose pickers the frame pass keeps on the game clock.
inline constexpr std::int32_t kTimePageId = 2;

class CExamplesSubmenu {
 public:
  // Registers pages 1, 3 and 2 on g_Menu. Called once at script start.
  static void Init();
};

// The three pages' rows, added once at registration.
void PopulateExamplesPage(Submenu* page);
void PopulateWeatherPage(Submenu* page);
void PopulateTimePage(Submenu* page);
