#pragma once
// What must hold of the menu after every frame, whatever the player and the
// game did: the current page is a registered page, the selection is a row of
// it (or the page is empty), every picker shows the entry it points at, and
// every page on the way back is registered.
#include <string>

class Menu;

namespace fuzzing {

// Empty when every rule holds; otherwise which rule broke, and how.
std::string CheckMenuInvariants(const Menu& menu);

}  // namespace fuzzing
