#pragma once
// The in-game menu's controller. Its public face is what a page, a feature or
// a host needs: register pages, open and close, the page shown and its
// selected row, the hooks a user installs (after Back; how a page is drawn),
// the "Back" prompt's completion, and one frame's update. Everything else is
// its own: the registry, the trail of pages the player came through, the
// per-frame input flags, the prompts and the steps of input and actions.
//
//   Menu.cpp        construction, page registry, page switches
//   MenuInput.cpp   reading the input, actions, suppressing game controls
//   MenuUpdate.cpp  the frame update
//   MenuControls.h  the controls that drive the menu
// The drawing is render/'s: the frame update calls it through the page
// drawing hook, so the menu itself knows nothing of how it is drawn.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameTypes.h"
#include "menu/Submenu.h"

class Menu {
 public:
  // A step that follows every Back.
  using BackHook = std::function<void()>;
  // Draws `page` with row `selectedIndex` selected, once per frame while open.
  using PageDrawing = std::function<void(const Submenu& page, std::int32_t selectedIndex)>;

  // Makes the "Select" prompt, then the "Back" prompt, both hidden and disabled.
  Menu();
  // Destroys the pages; calls no native, so the prompts stay in the game.
  ~Menu() = default;
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  // ---- Pages ----
  // Registers page `id`: `populate` fills it with rows, once, before this
  // returns. A page registered again under the same id replaces the first.
  void AddSubmenu(const std::string& title, const std::string& subtitle, std::int32_t id,
                  std::int32_t maxVisible, Submenu::Populate populate);
  // Shows the main page, page 0; once, after the pages are registered.
  void GoToMainPage();

  // ---- Open and close ----
  // Opens (true) or closes (false) the menu, with its sound; the minimap is
  // hidden while it is open.
  void SetOpen(bool open);
  bool IsOpen() const { return isOpen; }

  // ---- The page shown ----
  // The page shown, or null before GoToMainPage.
  Submenu* CurrentPage() const { return currentSubmenu; }
  // Its id, or none before GoToMainPage.
  std::optional<std::int32_t> CurrentPageId() const;
  // The selected row of the page shown, or null when there is no page or the
  // selection points at no row.
  Option* SelectedRow() const;

  // ---- Hooks ----
  // Run by the frame update right after every Back, whether it closed the
  // menu or went to an outer page. The menu knows no feature: a feature that
  // must follow Back installs its step here at start-up. May be empty.
  void SetBackHook(BackHook step) { onBack = std::move(step); }
  // How the frame update draws the page shown (render/MenuDraw.h's
  // DrawMenuPage); installed at start-up. Without it nothing is drawn.
  void SetPageDrawing(PageDrawing draw) { drawPage = std::move(draw); }

  // ---- The "Back" prompt ----
  // Asks the game whether the "Back" prompt completed this frame. Only the
  // prompt counts, not the back control.
  bool BackPromptCompleted() const;

  // ---- One frame ----
  // Input, actions, control suppression, drawing, prompts.
  void Update();

 private:
  // The tests, the fuzz targets and the benchmarks read and set the state
  // below through MenuInternals (tests/support/MenuInternals.h), the one
  // grant; nothing that ships uses it.
  template <typename MenuType>
  friend class BasicMenuInternals;

  void CreatePrompt(Prompt& prompt, const char* label, Hash control);

  // Page switches.
  void EnterSubmenu(std::int32_t targetId);
  void LeaveSubmenu();
  // The selection saved for `pageId`, or 0 when none is saved.
  std::int32_t SavedSelection(std::int32_t pageId) const;

  // Input and actions.
  void PollInput();
  void Select();
  void Back();
  void MoveUp();
  void MoveDown();
  void MoveLeft();
  void MoveRight();
  void DisableGameControls();
  // Steps a picker's value by one, wrapping, and runs its action.
  void StepValue(VectorOption& picker, int direction);
  // The row at `index` of the current page is a caption that moves step over.
  bool IsUnselectableRow(std::int32_t index) const;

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

  BackHook onBack;
  PageDrawing drawPage;
};
