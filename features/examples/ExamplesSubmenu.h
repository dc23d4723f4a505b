#pragma once
// The example pages: a list page linking to a weather page and a time page.
class Submenu;

class CExamplesSubmenu {
 public:
  // Registers pages 1, 3 and 2 on g_Menu. Called once at script start.
  static void Init();
};

// The three pages' rows, added once at registration.
void PopulateExamplesPage(Submenu* page);
void PopulateWeatherPage(Submenu* page);
void PopulateTimePage(Submenu* page);
