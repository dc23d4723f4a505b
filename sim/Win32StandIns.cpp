// The Windows functions the plug-in uses (declared by contract/Win32.h), answered
// from the simulated machine: screen size, game window, tick count.
#include <cstdint>
#include <cstring>

#include "Win32.h"
#include "sim/Host.h"
#include "sim/World.h"

namespace {
// The one window the simulator can find; its handle is only compared.
HWND GameWindowHandle() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x2DB2)); }
}  // namespace

extern "C" {

int GetSystemMetrics(int index) {
  const sim::Machine& machine = sim::Host::Get().world().machine;
  switch (index) {
    case SM_CXSCREEN:
      return machine.screenWidth;
    case SM_CYSCREEN:
      return machine.screenHeight;
    default:
      return 0;
  }
}

HWND FindWindowA(LPCSTR className, LPCSTR windowName) {
  const sim::Machine& machine = sim::Host::Get().world().machine;
  if (className != nullptr || windowName == nullptr || !machine.hasGameWindow) return nullptr;
  return std::strcmp(windowName, "Red Dead Redemption 2") == 0 ? GameWindowHandle() : nullptr;
}

BOOL GetWindowRect(HWND window, LPRECT rect) {
  const sim::Machine& machine = sim::Host::Get().world().machine;
  if (window != GameWindowHandle() || rect == nullptr || !machine.hasGameWindow) return FALSE;
  rect->left = machine.gameWindow.left;
  rect->top = machine.gameWindow.top;
  rect->right = machine.gameWindow.right;
  rect->bottom = machine.gameWindow.bottom;
  return TRUE;
}

DWORD GetTickCount() { return sim::Host::Get().world().machine.tickCount(); }

}  // extern "C"
