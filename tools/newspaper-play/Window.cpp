#include "tools/newspaper-play/Window.h"

#include <algorithm>
#include <cstdlib>

namespace play {
namespace {

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// With no display to open, SDL falls back to a driver that shows nothing, and
// the session would play on in a window nobody sees. Such a driver is taken
// only when SDL_VIDEODRIVER asks for it (as the tests do).
bool ShowsNothing(const char* driver) {
  return driver != nullptr &&
         (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

bool AskedFor(const char* driver) {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked != nullptr && SDL_strcasecmp(asked, driver) == 0;
}

// Why no window could be opened on a display: the one named, which did not
// answer, or none named at all.
std::string NoDisplayText() {
  constexpr const char* kWayOn = "; start one, or run under xvfb-run";
  if (Named("DISPLAY")) {
    return std::string("cannot open display ") + std::getenv("DISPLAY") +
           ": no X server answers there" + kWayOn;
  }
  if (Named("WAYLAND_DISPLAY"))
    return std::string("cannot open the Wayland display ") + std::getenv("WAYLAND_DISPLAY") +
           kWayOn;
  return kNoDisplay;
}

}  // namespace

bool DisplayMissing() {
  return !Named("DISPLAY") && !Named("WAYLAND_DISPLAY") && !Named("SDL_VIDEODRIVER");
}

Window::Window(int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    // With a display named, the display is what failed, whatever SDL tried after it.
    noDisplay_ = !DisplayMissing() && !ShowsNothing(SDL_getenv("SDL_VIDEODRIVER"));
    error_ = noDisplay_ ? NoDisplayText() : std::string("cannot start SDL: ") + SDL_GetError();
    return;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (ShowsNothing(driver) && !AskedFor(driver)) {
    noDisplay_ = true;
    error_ = NoDisplayText();
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) error_ = std::string("cannot draw in the window: ") + SDL_GetError();
}

Window::~Window() {
  if (pad_ != nullptr) SDL_GameControllerClose(pad_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

double Window::ScaleFor(const preview::ScreenSize& screen) const {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0)
    return 1.0;
  return std::min({1.0, width / screen.width, height / screen.height});
}

void Window::Show(const preview::Image& picture) {
  if (texture_ == nullptr || textureWidth_ != picture.width() ||
      textureHeight_ != picture.height()) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // cairo's ARGB32 is SDL's ARGB8888: 32-bit pixels in native byte order.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 picture.width(), picture.height());
    textureWidth_ = picture.width();
    textureHeight_ = picture.height();
    SDL_RenderSetLogicalSize(renderer_, textureWidth_, textureHeight_);
  }
  cairo_surface_flush(picture.surface());
  SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(picture.surface()),
                    cairo_image_surface_get_stride(picture.surface()));
  Refresh();
}

void Window::Refresh() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (texture_ != nullptr) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void Window::Connect(int joystickIndex) {
  if (pad_ == nullptr && SDL_IsGameController(joystickIndex))
    pad_ = SDL_GameControllerOpen(joystickIndex);
}

void Window::Disconnect(SDL_JoystickID id) {
  if (pad_ != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == id) {
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
  }
}

}  // namespace play
