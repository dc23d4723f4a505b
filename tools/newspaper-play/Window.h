#pragma once
// The play window: an SDL window that shows the pictures of the simulated
// screen scaled to the window's size (resizable, with bars where the shapes
// differ), and the gamepad when one is connected.
#include <SDL.h>

#include <string>

#include "preview/Drawing.h"
#include "preview/Image.h"

namespace play {

inline constexpr const char* kWindowTitle = "Newspaper Seller \xe2\x80\x94 simulator";
inline constexpr const char* kNoDisplay = "no display: set DISPLAY or run under xvfb-run";

// Whether there is no display to open a window on: neither X nor Wayland is
// named, and no video driver is asked for.
bool DisplayMissing();

class Window {
 public:
  Window(int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  // SDL found no display, or not the one named, and failed or fell back to
  // drawing off screen, where nobody would see the window; error() names it.
  bool noDisplay() const { return noDisplay_; }

  // How much smaller than `screen` a picture fills the window as it is now,
  // at most 1: drawn at that size, it is shown without scaling.
  double ScaleFor(const preview::ScreenSize& screen) const;
  // Shows the picture, scaled to the window.
  void Show(const preview::Image& picture);
  // Shows the last picture again (after the window was resized or uncovered).
  void Refresh();
  // Opens the gamepad just connected, keeping the first one open.
  void Connect(int joystickIndex);
  void Disconnect(SDL_JoystickID id);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  SDL_GameController* pad_ = nullptr;
  std::string error_;
  bool noDisplay_ = false;
};

}  // namespace play
