/*
 * Releases a page's rows in order, from first to last.
 */
#include "menu/Submenu.h"

Submenu::~Submenu() {
  for (auto& row : rows) row.reset();
}
