// One frame of the menu: read the input, act on it while open, keep game
// controls from the game, draw through the page drawing hook, and show the
// prompts exactly while open.
#include "host/Natives.h"
#include "menu/Menu.h"

namespace {

void ShowPrompt(Prompt prompt, bool shown) {
  UiPromptSetVisible(prompt, shown);
  UiPromptSetEnabled(prompt, shown);
}

}  // namespace

void Menu::Update() {
  PollInput();

  // Actions see the menu as it was when the frame began; a Back that closes
  // it does not stop the moves after it.
  if (isOpen) {
    if (selectPressed) Select();
    if (backPressed) {
      Back();
      if (onBack) onBack();
    }
    if (upPressed) MoveUp();
    if (downPressed) MoveDown();
    if (leftPressed) MoveLeft();
    if (rightPressed) MoveRight();
  }

  DisableGameControls();

  if (isOpen) {
    if (currentSubmenu == nullptr) return;
    if (drawPage) drawPage(*currentSubmenu, selectedIndex);
    DisplayRadar(false);
  }

  ShowPrompt(selectPrompt, isOpen);
  ShowPrompt(backPrompt, isOpen);
}
