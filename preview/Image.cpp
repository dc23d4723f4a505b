#include "preview/Image.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace preview {

Image::Image(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

drawcalls::Rgba Image::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  cairo_surface_flush(surface_.get());
  const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                             y * cairo_image_surface_get_stride(surface_.get());
  std::uint32_t argb;
  std::memcpy(&argb, row + 4 * x, sizeof argb);
  const int a = static_cast<int>(argb >> 24);
  if (a == 0) return {0, 0, 0, 0};
  auto channel = [&](int shift) {
    return (static_cast<int>((argb >> shift) & 0xFF) * 255 + a / 2) / a;
  };
  return {channel(16), channel(8), channel(0), a};
}

bool Image::WritePng(const std::string& path) const {
  return cairo_surface_write_to_png(surface_.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

namespace {

// Long enough for any font set pango still sorts in the background.
constexpr std::chrono::seconds kFontWorkTimeout{10};

// Told by GLib when a toggle reference becomes the only one left on an object.
struct LastReference {
  std::mutex mutex;
  std::condition_variable changed;
  bool isLast = false;
};

void OnToggle(gpointer data, GObject* /*object*/, gboolean isLast) {
  auto* state = static_cast<LastReference*>(data);
  std::lock_guard<std::mutex> lock(state->mutex);
  state->isLast = isLast != FALSE;
  state->changed.notify_all();
}

}  // namespace

bool ReleaseDrawingCaches() {
  // pango matches and sorts font sets on worker threads of its own, and each
  // of those holds a reference to the font map until it is done: the map, its
  // fonts and the cairo fonts under them can outlive the default's reference.
  // So hold the map by a toggle reference, drop the default, wait until ours is
  // the last reference, and free the map here, on this thread, before cairo
  // frees its caches (it asserts that none of its fonts is still in use).
  PangoFontMap* map = pango_cairo_font_map_get_default();
  LastReference state;
  g_object_add_toggle_ref(G_OBJECT(map), OnToggle, &state);
  pango_cairo_font_map_set_default(nullptr);
  bool onlyOurs = false;
  {
    std::unique_lock<std::mutex> lock(state.mutex);
    onlyOurs = state.changed.wait_for(lock, kFontWorkTimeout, [&] { return state.isLast; });
  }
  g_object_remove_toggle_ref(G_OBJECT(map), OnToggle, &state);
  if (!onlyOurs) return false;
  cairo_debug_reset_static_data();
  return true;
}

Image ScaledToWidth(const Image& picture, int width) {
  const int height =
      std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * picture.height() /
                                               std::max(1, picture.width()))));
  Image small(width, height);
  Painter painter(small);
  cairo_t* cr = painter.get();
  cairo_scale(cr, static_cast<double>(width) / picture.width(),
              static_cast<double>(height) / picture.height());
  cairo_set_source_surface(cr, picture.surface(), 0.0, 0.0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  return small;
}

}  // namespace preview
