#include "preview/Image.h"

#include <pango/pangocairo.h>

#include <cstdint>
#include <cstring>

namespace preview {

Image::Image(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

drawcalls::Rgba Image::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  cairo_surface_flush(surface_.get());
  const unsigned char* row =
      cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
  std::uint32_t argb;
  std::memcpy(&argb, row + 4 * x, sizeof argb);
  const int a = static_cast<int>(argb >> 24);
  if (a == 0) return {0, 0, 0, 0};
  auto channel = [&](int shift) { return (static_cast<int>((argb >> shift) & 0xFF) * 255 + a / 2) / a; };
  return {channel(16), channel(8), channel(0), a};
}

bool Image::WritePng(const std::string& path) const {
  return cairo_surface_write_to_png(surface_.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void ReleaseDrawingCaches() {
  pango_cairo_font_map_set_default(nullptr);
  cairo_debug_reset_static_data();
}

}  // namespace preview
