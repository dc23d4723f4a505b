// The script's body: a one-time start-up that places the seller's world
// objects and builds the menu, then one pass per game frame, forever. This is
// the one place that knows every feature: each brings its own steps, and here
// they are put in the order the game sees them.
//
//   Start-up     StartUp, ReplaceMenu
//   Frame pass   RunFramePass
#include "script/ScriptMain.h"

#include <cstdint>
#include <memory>

#include "ScriptHook.h"
#include "features/examples/ExamplesSubmenu.h"
#include "features/examples/TimePageSync.h"
#include "features/newspaper/NewspaperPage.h"
#include "features/newspaper/SellerRun.h"
#include "host/NativeCall.h"
#include "host/Natives.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"
#include "render/MenuDraw.h"
#include "render/MenuTextures.h"
#include "render/ScreenMetrics.h"

namespace {

// ENTITY::FREEZE_ENTITY_POSITION: holds the player still while the menu is open.
constexpr std::uint64_t kFreezeEntityPosition = 0x7D9EFB7AD6B19754;
// The purchase notification takes its icon from this texture dictionary.
constexpr const char* kNotificationTextures = "inventory_items";

// ---- Start-up -------------------------------------------------------------------

// The new Menu takes g_Menu's place first; an earlier run's Menu goes after.
// It draws its pages as render/ does.
void ReplaceMenu() {
  g_Menu = std::make_unique<Menu>();
  g_Menu->SetPageDrawing(DrawMenuPage);
}

void StartUp() {
  StartSellerRun();
  RequestStreamedTextureDict(kNotificationTextures);
  RequestMenuTextures();
  ReplaceMenu();
  HookSellerToMenu(*g_Menu);
  InitializeMenu();
  CExamplesSubmenu::Init();
  g_Menu->GoToMainPage();
  ReadGameWindowWidth();
}

// ---- Frame pass -----------------------------------------------------------------

void RunFramePass() {
  NativeCall(kFreezeEntityPosition, PlayerPedId(), g_Menu->IsOpen());
  RunSellerStep();
  g_Menu->Update();
  SayThanksOnBackPrompt(*g_Menu);
  SyncTimePageWhileShown(*g_Menu);
  RunSellerHoursStep();
  scriptWait(0);
}

}  // namespace

// Nothing that owns memory lives on this stack across scriptWait, so the host
// may drop the script's fiber at any frame.
void ScriptMain() {
  StartUp();
  for (;;) RunFramePass();
}
