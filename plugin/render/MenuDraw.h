#pragma once
// The menu's page as the game draws it: backdrop, header with the title and
// subtitle, scroller bars, the window of rows with a red frame around the
// selected one, the row counter and the selected row's footer. The menu's
// frame update calls it through its page drawing hook
// (Menu::SetPageDrawing(DrawMenuPage)).
#include <cstdint>

#include "menu/Submenu.h"

// Draws `page` with row `selectedIndex` selected, in the game's layering. It
// changes nothing; a selection that points at no row draws no row selected.
void DrawMenuPage(const Submenu& page, std::int32_t selectedIndex);
