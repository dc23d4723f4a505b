/*
 * Checks a menu's state and returns the first broken rule as text, or an empty string.
 * CheckMenuInvariants goes from the current page to the selection, the history and then every
 * registered page, handing each page to CheckPickers. It only reads the menu, so it can run
 * between frames without changing the play.
 */
#include "fuzz/MenuInvariants.h"

#include "menu/Menu.h"
#include "tests/support/MenuInternals.h"

namespace fuzzing {

namespace {

std::string CheckPickers(const Submenu& page) {
  for (const auto& row : page.rows) {
    // The isVector flag is what justifies the cast below; empty row pointers are passed over, not
    // reported.
    if (row == nullptr || !row->isVector) continue;
    const auto& picker = static_cast<const VectorOption&>(*row);
    const auto count = static_cast<std::int64_t>(picker.values.size());
    // With no values there is no index to check, so only the shown text must be empty.
    if (count == 0) {
      if (!picker.currentValue.empty()) return "a picker without values shows a value";
      continue;
    }
    if (picker.valueIndex < 0 || picker.valueIndex >= count) {
      return "picker \"" + picker.text + "\" points outside its values (" +
             std::to_string(picker.valueIndex) + " of " + std::to_string(count) + ")";
    }
    if (picker.currentValue != picker.values[static_cast<std::size_t>(picker.valueIndex)]) {
      return "picker \"" + picker.text + "\" shows \"" + picker.currentValue +
             "\" but points at \"" + picker.values[static_cast<std::size_t>(picker.valueIndex)] +
             "\"";
    }
  }
  return {};
}

}  // namespace

std::string CheckMenuInvariants(const Menu& checked) {
  const ConstMenuInternals menu(checked);
  const Submenu* page = menu.currentSubmenu;
  if (page == nullptr) return "no current page";
  auto entry = menu.submenus.find(page->id);
  // The addresses are compared too, so a copy of a page with a registered id does not pass.
  if (entry == menu.submenus.end() || &entry->second != page) {
    return "the current page " + std::to_string(page->id) + " is not a registered page";
  }
  const auto rows = static_cast<std::int64_t>(page->rows.size());
  // On an empty page any selected index is accepted, as no row could match it.
  if (rows > 0 && (menu.selectedIndex < 0 || menu.selectedIndex >= rows)) {
    return "selection " + std::to_string(menu.selectedIndex) + " is not a row of page " +
           std::to_string(page->id) + " (" + std::to_string(rows) + " rows)";
  }
  for (std::int32_t id : menu.history) {
    if (menu.submenus.count(id) == 0)
      return "page " + std::to_string(id) + " on the history is not registered";
  }
  for (const auto& [id, registered] : menu.submenus) {
    if (registered.id != id)
      return "page registered under " + std::to_string(id) + " has id " +
             std::to_string(registered.id);
    // Pickers are checked on all registered pages, not just the one on screen.
    std::string picker = CheckPickers(registered);
    if (!picker.empty()) return picker;
  }
  return {};
}

}  // namespace fuzzing
