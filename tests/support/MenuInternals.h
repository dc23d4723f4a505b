#pragma once
// The menu's own state and steps, opened to the tests, the fuzz targets and
// the benchmarks: the one grant Menu gives (its friend), so that a test can
// put the menu on a page and row as a player would have left it, run one
// step of input alone, and read the trail, the saved selections, the input
// flags and the prompts. Nothing that ships includes this.
//
//   MenuInternals inside(*menu);
//   inside.Show(3, 2);  // page 3, row 2 selected
//   inside.Select();
//
// ConstMenuInternals reads a const Menu the same way and changes nothing.
#include <cstdint>
#include <map>
#include <type_traits>
#include <vector>

#include "menu/Menu.h"

template <typename MenuType>
class BasicMenuInternals {
  static constexpr bool kReadOnly = std::is_const_v<MenuType>;
  // `T`, const when the menu is.
  template <typename T>
  using Member = std::conditional_t<kReadOnly, const T, T>;

 public:
  explicit BasicMenuInternals(MenuType& menu)
      : submenus(menu.submenus),
        currentSubmenu(menu.currentSubmenu),
        selectedIndex(menu.selectedIndex),
        isOpen(menu.isOpen),
        history(menu.history),
        savedSelections(menu.savedSelections),
        controlGroup(menu.controlGroup),
        backControlPressed(menu.backControlPressed),
        selectControlPressed(menu.selectControlPressed),
        upPressed(menu.upPressed),
        downPressed(menu.downPressed),
        leftPressed(menu.leftPressed),
        rightPressed(menu.rightPressed),
        selectPrompt(menu.selectPrompt),
        backPrompt(menu.backPrompt),
        selectPressed(menu.selectPressed),
        backPressed(menu.backPressed),
        openWhenPolled(menu.openWhenPolled),
        menu_(menu) {}

  // Shows page `id` with row `row` selected, as if the player had got there.
  void Show(std::int32_t id, std::int32_t row) requires(!kReadOnly) {
    currentSubmenu = &submenus.at(id);
    selectedIndex = row;
  }

  // The steps of the frame update, one at a time.
  void PollInput() requires(!kReadOnly) { menu_.PollInput(); }
  void Select() requires(!kReadOnly) { menu_.Select(); }
  void Back() requires(!kReadOnly) { menu_.Back(); }
  void MoveUp() requires(!kReadOnly) { menu_.MoveUp(); }
  void MoveDown() requires(!kReadOnly) { menu_.MoveDown(); }
  void MoveLeft() requires(!kReadOnly) { menu_.MoveLeft(); }
  void MoveRight() requires(!kReadOnly) { menu_.MoveRight(); }
  void DisableGameControls() requires(!kReadOnly) { menu_.DisableGameControls(); }
  void EnterSubmenu(std::int32_t targetId) requires(!kReadOnly) { menu_.EnterSubmenu(targetId); }
  void LeaveSubmenu() requires(!kReadOnly) { menu_.LeaveSubmenu(); }

  Member<std::map<std::int32_t, Submenu>>& submenus;
  Member<Submenu*>& currentSubmenu;
  Member<std::int32_t>& selectedIndex;
  Member<bool>& isOpen;
  Member<std::vector<std::int32_t>>& history;
  Member<std::map<std::int32_t, std::int32_t>>& savedSelections;
  Member<std::int32_t>& controlGroup;
  Member<bool>& backControlPressed;
  Member<bool>& selectControlPressed;
  Member<bool>& upPressed;
  Member<bool>& downPressed;
  Member<bool>& leftPressed;
  Member<bool>& rightPressed;
  Member<Prompt>& selectPrompt;
  Member<Prompt>& backPrompt;
  Member<bool>& selectPressed;
  Member<bool>& backPressed;
  Member<bool>& openWhenPolled;

 private:
  MenuType& menu_;
};

using MenuInternals = BasicMenuInternals<Menu>;
using ConstMenuInternals = BasicMenuInternals<const Menu>;
