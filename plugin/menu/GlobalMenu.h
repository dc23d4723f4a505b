#pragma once
// The global owner of the one Menu: empty at load, filled at script start,
// and its Menu destroyed at unload, after the detach notification.
#include <memory>

class Menu;
extern std::unique_ptr<Menu> g_Menu;
