/*
 * Gives Menu::Draw an empty body, so this function draws nothing.
 */
#include "menu/Menu.h"

void Menu::Draw() {}
