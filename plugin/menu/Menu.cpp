// The menu's pages: construction with its two prompts, the page registry and
// the page switches that select and back use.
//
//   Construction and prompts
//   Page registry
//   Page switches: main page, entering, going back
//   The page shown and its selected row
#include "menu/Menu.h"

#include <utility>

#include "host/NativeCall.h"
#include "host/Natives.h"
#include "menu/MenuControls.h"

namespace {

// HUD::_UI_PROMPT_SET_STANDARD_MODE(prompt, 1): the prompt completes on a press and release.
constexpr std::uint64_t kUiPromptSetStandardMode = 0xCC6656799977741B;
// HUD::_UI_PROMPT_SET_ATTRIBUTE(prompt, 34, 1): a fixed attribute of the menu's prompts.
constexpr std::uint64_t kUiPromptSetAttribute = 0x560E76D5E2E1803F;

using menu_controls::kInputGameMenuAccept;
using menu_controls::kInputGameMenuCancel;

constexpr int kMenuPromptPriority = 2;
constexpr int kMenuPromptAttribute = 34;

constexpr std::int32_t kMainPageId = 0;

}  // namespace

// ---- Construction and prompts ----

Menu::Menu() {
  CreatePrompt(selectPrompt, "Select", kInputGameMenuAccept);
  CreatePrompt(backPrompt, "Back", kInputGameMenuCancel);
}

void Menu::CreatePrompt(Prompt& prompt, const char* label, Hash control) {
  prompt = UiPromptRegisterBegin();
  UiPromptSetControlAction(prompt, control);
  UiPromptSetPriority(prompt, kMenuPromptPriority);
  const TextRef text = VarString(label);
  UiPromptSetText(prompt, text);
  NativeCall(kUiPromptSetStandardMode, prompt, true);
  NativeCall(kUiPromptSetAttribute, prompt, kMenuPromptAttribute, true);
  UiPromptRegisterEnd(prompt);
  // Hidden and disabled until the frame update shows them with the open menu.
  UiPromptSetVisible(prompt, false);
  UiPromptSetEnabled(prompt, false);
}

// ---- Page registry ----

void Menu::AddSubmenu(const std::string& title, const std::string& subtitle, std::int32_t id,
                      std::int32_t maxVisible, Submenu::Populate populate) {
  Submenu page;
  page.title = title;
  page.subtitle = subtitle;
  page.id = id;
  page.maxVisible = maxVisible;
  page.populate = std::move(populate);
  // A page registered without a populate callable simply has no rows.
  if (page.populate) page.populate(&page);

  auto existing = submenus.find(id);
  if (existing == submenus.end()) {
    submenus.emplace(id, std::move(page));
    return;
  }
  // The entry keeps its address, so a current page pointing at it shows the
  // new content; the old content leaves with `page`, its rows first to last.
  std::swap(existing->second, page);
}

// ---- Page switches ----

void Menu::GoToMainPage() {
  auto main = submenus.find(kMainPageId);
  if (main == submenus.end()) return;
  if (currentSubmenu == nullptr) {
    currentSubmenu = &main->second;
    return;
  }
  const std::int32_t currentId = currentSubmenu->id;
  if (currentId < kMainPageId) {
    history.push_back(currentId);
    savedSelections[currentId] = selectedIndex;
    currentSubmenu = &main->second;
    selectedIndex = 0;
  } else if (currentId > kMainPageId) {
    // An inner page reached without a trail has no history entry to drop.
    if (!history.empty()) history.pop_back();
    savedSelections.erase(currentId);
    currentSubmenu = &main->second;
    selectedIndex = SavedSelection(kMainPageId);
  } else {
    selectedIndex = 0;
  }
}

void Menu::EnterSubmenu(std::int32_t targetId) {
  auto target = submenus.find(targetId);
  if (target == submenus.end()) return;
  // Before the main page is shown there is no page to come back to.
  if (currentSubmenu == nullptr) return;
  history.push_back(currentSubmenu->id);
  savedSelections[currentSubmenu->id] = selectedIndex;
  currentSubmenu = &target->second;
  selectedIndex = 0;
}

void Menu::LeaveSubmenu() {
  while (!history.empty()) {
    const std::int32_t previousId = history.back();
    auto previous = submenus.find(previousId);
    history.pop_back();
    if (previous == submenus.end()) {
      // Never shown a page that is not in the registry: drop the stale step.
      savedSelections.erase(previousId);
      continue;
    }
    currentSubmenu = &previous->second;
    selectedIndex = SavedSelection(previousId);
    savedSelections.erase(previousId);
    return;
  }
  auto main = submenus.find(kMainPageId);
  if (main == submenus.end()) return;  // nowhere to fall back to: stay on this page
  currentSubmenu = &main->second;
  selectedIndex = SavedSelection(kMainPageId);
}

std::int32_t Menu::SavedSelection(std::int32_t pageId) const {
  auto saved = savedSelections.find(pageId);
  return saved != savedSelections.end() ? saved->second : 0;
}

// ---- The page shown and its selected row ----

std::optional<std::int32_t> Menu::CurrentPageId() const {
  if (currentSubmenu == nullptr) return std::nullopt;
  return currentSubmenu->id;
}

Option* Menu::SelectedRow() const {
  if (currentSubmenu == nullptr || selectedIndex < 0) return nullptr;
  const auto index = static_cast<std::size_t>(selectedIndex);
  if (index >= currentSubmenu->rows.size()) return nullptr;
  return currentSubmenu->rows[index].get();
}
