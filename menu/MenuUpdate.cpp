/*
 * Gives the frame update an empty body, so calling it changes nothing.
 */
#include "menu/Menu.h"

void Menu::Update() {}
