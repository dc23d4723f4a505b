/*
 * Defines the owning pointer; destroying it needs Menu's complete type.
 */
#include "menu/GlobalMenu.h"

#include "menu/Menu.h"

std::unique_ptr<Menu> g_Menu;
