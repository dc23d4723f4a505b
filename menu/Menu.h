#pragma once
// The in-game menu's controller: the registry of pages, the page being shown
// and its selected row, whether the menu is open, the trail of pages the
// player came through, the per-frame input flags and the "Select" and "Back"
// prompts. Its state and rules live in menu/; how it is drawn lives in render/.
//
//   Menu.cpp        construction, page registry, page switches
//   MenuInput.cpp   reading the input, actions, suppressing game controls
//   MenuUpdate.cpp  the frame update
//   MenuControls.h  the controls that drive the menu
//   render/MenuDraw.cpp  Menu::Draw
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/GameTypes.h"
#include "menu/Submenu.h"

class Menu {
 public:
  // Makes the "Select" prompt, then the "Back" prompt, both hidden and disabled.
  Menu();
  // Destroys the pages; calls no native, so the prompts stay in the game.
  ~Menu() = default;
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  // Page registry and page switches.
  void AddSubmenu(const std::string& title, const std::string& subtitle, std::int32_t id,
                  std::int32_t maxVisible, Submenu::Populate populate);
  void GoToMainPage();
  void EnterSubmenu(std::int32_t targetId);
  void LeaveSubmenu();
  void CreatePrompt(Prompt& prompt, const char* label, Hash control);

  // Input and actions.
  void PollInput();
  void SetOpen(bool open);
  void Select();
  void Back();
  void MoveUp();
  void MoveDown();
  void MoveLeft();
  void MoveRight();
  void DisableGameControls();

  // One frame of the menu: input, actions, control suppression, drawing, prompts.
  void Update();
  // Draws the current page (render/MenuDraw.cpp).
  void Draw();

  // The selected row: row `selectedIndex` of the current page, or null when
  // there is no current page or the index points at no row.
  Option* SelectedRow() const;

  std::map<std::int32_t, Submenu> submenus;
  Submenu* currentSubmenu = nullptr;
  std::int32_t selectedIndex = 0;
  bool isOpen = false;
  std::vector<std::int32_t> history;
  std::map<std::int32_t, std::int32_t> savedSelections;
  std::int32_t controlGroup = 0;
  bool backControlPressed = false;
  bool selectControlPressed = false;
  bool upPressed = false;
  bool downPressed = false;
  bool leftPressed = false;
  bool rightPressed = false;
  Prompt selectPrompt = 0;
  Prompt backPrompt = 0;
  bool selectPressed = false;
  bool backPressed = false;
  // The menu was open when this frame's input was read: in the frame Back
  // closes it, the game's pause controls are still kept from the game.
  bool openWhenPolled = false;

  // Run by the frame update right after every Back, whether it closed the
  // menu or went to an outer page. The menu knows no feature: a feature that
  // must follow Back installs its step here at start-up. May be empty.
  std::function<void()> onBack;

 private:
  // The selection saved for `pageId`, or 0 when none is saved.
  std::int32_t SavedSelection(std::int32_t pageId) const;
  // Steps a picker's value by one, wrapping, and runs its action.
  void StepValue(VectorOption& picker, int direction);
  // The row at `index` of the current page is a caption that moves step over.
  bool IsUnselectableRow(std::int32_t index) const;
};
