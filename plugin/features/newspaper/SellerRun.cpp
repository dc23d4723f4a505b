#include "features/newspaper/SellerRun.h"

#include "features/newspaper/Seller.h"
#include "host/Natives.h"
#include "menu/Menu.h"

namespace {

// The current run's seller. It holds only game handles and flags, so nothing
// that owns memory waits here across scriptWait.
SellerState g_SellerRun;

void ReadTradingHours() { g_SellerRun.outsideHours = IsOutsideTradingHours(GetClockHours()); }

}  // namespace

void StartSellerRun() {
  g_SellerRun = SellerState{};
  ReadTradingHours();
  InitSeller(g_SellerRun);
}

void HookSellerToMenu(Menu& menu) { menu.SetBackHook(ReturnViewFromSellerCamera); }

void RunSellerStep() { UpdateSeller(g_SellerRun); }

void SayThanksOnBackPrompt(const Menu& menu) {
  // The Back prompt alone decides, not the menu's Back flag.
  if (menu.BackPromptCompleted()) PlaySellerSpeech(g_SellerPed, "GENERIC_THANKS");
}

void RunSellerHoursStep() {
  ReadTradingHours();
  UpdateSellerHours(g_SellerRun);
}
