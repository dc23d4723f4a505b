// The menu's input and what it does: reading the controls and prompts,
// opening and closing, select, back, the four moves, and keeping game
// controls from the game while the menu is open.
//
//   Controls, sounds and step sizes
//   Reading the input
//   Opening, closing, select and back
//   Moving the selection and stepping values
//   Suppressing game controls
#include <array>
#include <cstdint>

#include "ScriptHook.h"
#include "host/KeyStates.h"
#include "host/NativeCall.h"
#include "host/Natives.h"
#include "menu/Menu.h"
#include "menu/MenuControls.h"

namespace {

// ---- Controls, sounds and step sizes ----

// PAD::IS_USING_KEYBOARD_AND_MOUSE: keyboard and mouse read controls in group 0, a pad in group 2.
constexpr std::uint64_t kIsUsingKeyboardAndMouse = 0xA571D46727E2B718;
// PAD::IS_CONTROL_JUST_RELEASED: select and back fire as their control comes up.
constexpr std::uint64_t kIsControlJustReleased = 0x50F940259D3841E6;
// PAD::IS_CONTROL_JUST_PRESSED: up and down fire as their control goes down.
constexpr std::uint64_t kIsControlJustPressed = 0x580417101DDB492F;
// PAD::IS_DISABLED_CONTROL_JUST_PRESSED: left and right, read even while the game disables them.
constexpr std::uint64_t kIsDisabledControlJustPressed = 0x91AEF906BCA88877;
// HUD::_UI_PROMPT_IS_VALID: first gate before a prompt's press is asked for.
constexpr std::uint64_t kUiPromptIsValid = 0x347469FBDD1589A9;
// HUD::_UI_PROMPT_IS_ACTIVE: second gate before a prompt's press is asked for.
constexpr std::uint64_t kUiPromptIsActive = 0x546E342E01DE71CF;
// PAD::DISABLE_CONTROL_ACTION: keeps one game control from the game for this frame.
constexpr std::uint64_t kDisableControlAction = 0xFE99B66D079CF6BC;

constexpr std::int32_t kKeyboardControlGroup = 0;
constexpr std::int32_t kGamepadControlGroup = 2;

using namespace menu_controls;

// Game menus, wheels and HUD keys that would open over the menu.
constexpr Hash kInputSelectRadarMode = 0x0F39B3D4;
constexpr Hash kInputRevealHud = 0xCF8A4ECA;
constexpr Hash kInputPlayerMenu = 0x80F28E95;
constexpr Hash kInputOpenJournal = 0xF3830D8E;
constexpr Hash kInputOpenSatchelMenu = 0x4CC0E2FE;
constexpr Hash kInputOpenSatchelHorseMenu = 0x5966D52A;
constexpr Hash kInputOpenCraftingMenu = 0x734C6E39;
constexpr Hash kInputOpenEmoteWheel = 0xE2B557A3;
constexpr Hash kInputOpenWheelMenu = 0xAC4BD4F1;
constexpr Hash kInputExpandRadar = 0xCF0B11DE;
constexpr Hash kInputInteractionMenu = 0xCC510E59;
constexpr Hash kInputHudSpecial = 0x580C4473;
constexpr std::array<Hash, 12> kSuppressedControls = {
    kInputSelectRadarMode,  kInputRevealHud,       kInputPlayerMenu,
    kInputOpenJournal,      kInputOpenSatchelMenu, kInputOpenSatchelHorseMenu,
    kInputOpenCraftingMenu, kInputOpenEmoteWheel,  kInputOpenWheelMenu,
    kInputExpandRadar,      kInputInteractionMenu, kInputHudSpecial};
// Kept from the game as well, before the twelve, while a gamepad is in use.
constexpr Hash kInputWhistle = 0x24978A28;
constexpr Hash kInputWhistleHorseback = 0xE7EB9185;
// The game opens its pause menu on these unless a script disables them in the
// frame: Esc is also the menu's Back, so they are kept from the game after
// the twelve, and in the frame Back closes the menu too.
constexpr Hash kInputFrontendPause = 0xD82E0BD2;
constexpr Hash kInputFrontendPauseAlternate = 0x4A903C11;

// Script global written with 2 in every frame the menu is open on a gamepad.
constexpr int kPadMenuGlobal = 1900699;
constexpr std::uint64_t kPadMenuGlobalOpen = 2;

constexpr FrontendSound kMenuEnterSound{"MENU_ENTER", "HUD_PLAYER_MENU"};
constexpr FrontendSound kMenuCloseSound{"MENU_CLOSE", "HUD_PLAYER_MENU"};
constexpr FrontendSound kSelectSound{"SELECT", "HUD_SHOP_SOUNDSET"};
constexpr FrontendSound kBackSound{"BACK", "HUD_SHOP_SOUNDSET"};
constexpr FrontendSound kNavUpSound{"NAV_UP", "Ledger_Sounds"};
constexpr FrontendSound kNavDownSound{"NAV_DOWN", "Ledger_Sounds"};
constexpr FrontendSound kNavLeftSound{"NAV_LEFT", "PAUSE_MENU_SOUNDSET"};
constexpr FrontendSound kNavRightSound{"NAV_RIGHT", "PAUSE_MENU_SOUNDSET"};

constexpr std::int32_t kOneRowStep = 1;
constexpr std::int32_t kShiftRowStep = 10;
constexpr unsigned kShiftKey = 16;  // VK_SHIFT
constexpr std::uint32_t kShiftHoldWindowMs = 30000;

bool IsControlJustReleased(std::int32_t group, Hash control) {
  return NativeCall<bool>(kIsControlJustReleased, group, control);
}
bool IsControlJustPressed(std::int32_t group, Hash control) {
  return NativeCall<bool>(kIsControlJustPressed, group, control);
}
bool IsDisabledControlJustPressed(std::int32_t group, Hash control) {
  return NativeCall<bool>(kIsDisabledControlJustPressed, group, control);
}
void DisableControlAction(std::int32_t group, Hash control) {
  NativeCall(kDisableControlAction, group, control, false);
}

// While the prompt passes both gates its own press decides alone; otherwise
// the control that the prompt names does.
bool PromptOrControlPressed(Prompt prompt, bool controlPressed) {
  if (NativeCall<bool>(kUiPromptIsValid, prompt) && NativeCall<bool>(kUiPromptIsActive, prompt)) {
    return UiPromptHasStandardModeCompleted(prompt);
  }
  return controlPressed;
}

bool ShiftHeld() { return IsKeyHeldWithin(kShiftKey, kShiftHoldWindowMs); }

void RunAction(const Option& row) {
  if (row.action) row.action();
}

// One row along, wrapping around the ends of a page whose last row is `last`.
std::int32_t OneRowUp(std::int32_t index, std::int32_t last) {
  return index - kOneRowStep < 0 ? last : index - kOneRowStep;
}
std::int32_t OneRowDown(std::int32_t index, std::int32_t last) {
  return index + kOneRowStep > last ? 0 : index + kOneRowStep;
}
// Ten rows along while Shift is held, stopping at the first or last row.
std::int32_t ShiftRowsUp(std::int32_t index) {
  return index - kShiftRowStep < 0 ? 0 : index - kShiftRowStep;
}
std::int32_t ShiftRowsDown(std::int32_t index, std::int32_t last) {
  return index + kShiftRowStep > last ? last : index + kShiftRowStep;
}

}  // namespace

// ---- Reading the input ----

void Menu::PollInput() {
  controlGroup =
      NativeCall<bool>(kIsUsingKeyboardAndMouse, 0) ? kKeyboardControlGroup : kGamepadControlGroup;
  selectControlPressed = IsControlJustReleased(controlGroup, kInputGameMenuAccept);
  backControlPressed = IsControlJustReleased(controlGroup, kInputGameMenuCancel);
  upPressed = IsControlJustPressed(controlGroup, kInputGameMenuUp);
  downPressed = IsControlJustPressed(controlGroup, kInputGameMenuDown);
  leftPressed = IsDisabledControlJustPressed(controlGroup, kInputGameMenuLeft);
  rightPressed = IsDisabledControlJustPressed(controlGroup, kInputGameMenuRight);
  selectPressed = PromptOrControlPressed(selectPrompt, selectControlPressed);
  backPressed = PromptOrControlPressed(backPrompt, backControlPressed);
  openWhenPolled = isOpen;
}

bool Menu::BackPromptCompleted() const { return UiPromptHasStandardModeCompleted(backPrompt); }

// ---- Opening, closing, select and back ----

void Menu::SetOpen(bool open) {
  isOpen = open;
  PlayFrontendSound(isOpen ? kMenuEnterSound : kMenuCloseSound);
  // The minimap is hidden while the menu is shown.
  DisplayRadar(!isOpen);
}

void Menu::Select() {
  Option* row = SelectedRow();
  if (row == nullptr) return;
  if (row->isRegular) {
    RunAction(*row);
  } else if (row->isBool) {
    auto& toggle = static_cast<BoolOption&>(*row);
    if (toggle.boundFlag != nullptr) *toggle.boundFlag = !*toggle.boundFlag;
    RunAction(toggle);
  } else if (row->isVector) {
    StepValue(static_cast<VectorOption&>(*row), +1);
  } else if (row->isSubmenu) {
    EnterSubmenu(static_cast<SubmenuOption&>(*row).targetId);
  }
  PlayFrontendSound(kSelectSound);
}

void Menu::Back() {
  // Without a page there is nothing to go back to: Back closes, as on a root page.
  const bool innerPage = currentSubmenu != nullptr && currentSubmenu->id > 0;
  if (innerPage) {
    LeaveSubmenu();
    PlayFrontendSound(kBackSound);
  } else {
    PlayFrontendSound(kBackSound);
    SetOpen(false);
  }
}

// ---- Moving the selection and stepping values ----

bool Menu::IsUnselectableRow(std::int32_t index) const {
  const auto& rows = currentSubmenu->rows;
  const auto slot = static_cast<std::size_t>(index);
  return slot < rows.size() && rows[slot] != nullptr && rows[slot]->isUnselectable;
}

void Menu::MoveUp() {
  if (SelectedRow() == nullptr) return;
  const auto last = static_cast<std::int32_t>(currentSubmenu->rows.size()) - 1;
  selectedIndex = ShiftHeld() ? ShiftRowsUp(selectedIndex) : OneRowUp(selectedIndex, last);
  // Step over a caption once; the row after it is taken as it is.
  if (IsUnselectableRow(selectedIndex)) selectedIndex = OneRowUp(selectedIndex, last);
  PlayFrontendSound(kNavUpSound);
}

void Menu::MoveDown() {
  if (SelectedRow() == nullptr) return;
  const auto last = static_cast<std::int32_t>(currentSubmenu->rows.size()) - 1;
  selectedIndex =
      ShiftHeld() ? ShiftRowsDown(selectedIndex, last) : OneRowDown(selectedIndex, last);
  if (IsUnselectableRow(selectedIndex)) selectedIndex = OneRowDown(selectedIndex, last);
  PlayFrontendSound(kNavDownSound);
}

// One value along, wrapping at both ends. A picker without values has no
// value to step to, so it keeps its (empty) value and runs no action; an
// index that points at no value starts again from an end.
void Menu::StepValue(VectorOption& picker, int direction) {
  const auto count = static_cast<std::int32_t>(picker.values.size());
  if (count == 0) return;
  const std::int32_t index = picker.valueIndex;
  const bool inRange = index >= 0 && index < count;
  if (direction > 0) {
    picker.SetValueIndex(inRange && index < count - 1 ? index + 1 : 0);
  } else {
    picker.SetValueIndex(inRange && index > 0 ? index - 1 : count - 1);
  }
  RunAction(picker);
}

void Menu::MoveLeft() {
  Option* row = SelectedRow();
  if (row == nullptr || !row->isVector) return;
  StepValue(static_cast<VectorOption&>(*row), -1);
  PlayFrontendSound(kNavLeftSound);
}

void Menu::MoveRight() {
  Option* row = SelectedRow();
  if (row == nullptr || !row->isVector) return;
  StepValue(static_cast<VectorOption&>(*row), +1);
  PlayFrontendSound(kNavRightSound);
}

// ---- Suppressing game controls ----

void Menu::DisableGameControls() {
  if (isOpen) {
    if (controlGroup == kGamepadControlGroup) {
      if (unsigned long long* slot = getGlobalPtr(kPadMenuGlobal)) *slot = kPadMenuGlobalOpen;
      DisableControlAction(kGamepadControlGroup, kInputWhistle);
      DisableControlAction(kGamepadControlGroup, kInputWhistleHorseback);
    }
    for (const Hash control : kSuppressedControls) DisableControlAction(controlGroup, control);
  }
  // The Esc that closed the menu is Back's alone.
  if (isOpen || openWhenPolled) {
    DisableControlAction(controlGroup, kInputFrontendPause);
    DisableControlAction(controlGroup, kInputFrontendPauseAlternate);
  }
}
