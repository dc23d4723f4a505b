/*
 * Constructs a closed menu with no page, from member initialisers alone.
 */
#include "menu/Menu.h"

Menu::Menu() = default;
