#pragma once
// A picture in memory: a cairo image surface with 8-bit RGBA pixels.
#include <cairo.h>

#include <memory>
#include <string>

#include "preview/drawcalls/DrawCalls.h"

namespace preview {

class Image {
 public:
  Image(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  cairo_surface_t* surface() const { return surface_.get(); }

  // The colour at a pixel, not premultiplied; transparent outside the image.
  drawcalls::Rgba Pixel(int x, int y) const;
  // Writes the picture as a PNG; false when the file cannot be written.
  bool WritePng(const std::string& path) const;

 private:
  struct Release {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  int width_;
  int height_;
  std::unique_ptr<cairo_surface_t, Release> surface_;
};

// The picture scaled to `width` pixels wide, keeping its shape.
Image ScaledToWidth(const Image& picture, int width);

// A drawing context on an image, released at the end of its scope.
class Painter {
 public:
  explicit Painter(const Image& image) : cr_(cairo_create(image.surface())) {}
  ~Painter() { cairo_destroy(cr_); }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  cairo_t* get() const { return cr_; }

 private:
  cairo_t* cr_;
};

// Frees the font and drawing caches that pango and cairo keep for the whole
// process, so that a leak check at exit sees only our own memory. (fontconfig's
// own caches stay until the process ends: freeing them asserts while pango
// still holds a cached font; the sanitizer build suppresses them.)
// Call it once, at the end, when no picture is drawn any more. It waits for
// pango's own font work still running; false when that did not end in time
// and the caches were left alone.
bool ReleaseDrawingCaches();

}  // namespace preview
