/*
 * Registers a window class on first use and makes a popup window that lasts as long as its
 * GameWindow object, keeping the error code if that fails.
 */
#include "wine/GameWindow.h"

namespace e2e {
namespace {
constexpr const char* kClassName = "NewspaperSellerE2EGameWindow";
constexpr const char* kGameWindowTitle = "Red Dead Redemption 2";

void RegisterWindowClassOnce() {
  // The static runs the registration once per process; registering the same class name again would
  // fail.
  static const ATOM atom = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass);
  }();
  (void)atom;
}
}  // namespace

GameWindow::GameWindow(int width, int height) {
  RegisterWindowClassOnce();
  // A popup window: its outer rectangle is exactly the size asked for.
  window_ = CreateWindowExA(0, kClassName, kGameWindowTitle, WS_POPUP, 0, 0, width, height, nullptr,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
  // Read at once, because a later Windows call may overwrite the thread's last error.
  if (window_ == nullptr) error_ = GetLastError();
}

GameWindow::~GameWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
}

}  // namespace e2e
