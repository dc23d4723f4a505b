#pragma once
// The example pages: a list page linking to a weather page and a time page.

class CExamplesSubmenu {
 public:
  // Registers pages 1, 3 and 2 on g_Menu. Called once at script start.
  static void Init();
};
