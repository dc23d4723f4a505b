#pragma once
// A real top-level window titled like the game's, for the plug-in's window
// lookup at start-up. It is never shown: the lookup finds hidden windows too.
#include "Win32.h"

namespace e2e {

class GameWindow {
 public:
  GameWindow(int width, int height);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  HWND handle() const { return window_; }
  // Why making the window failed, as GetLastError() said; 0 when it worked.
  DWORD error() const { return error_; }

 private:
  HWND window_ = nullptr;
  DWORD error_ = 0;
};

}  // namespace e2e
