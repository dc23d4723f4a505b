#pragma once
// Where something was painted on a transparent picture: the bounds of the
// pixels whose alpha passes a threshold.
#include "preview/Image.h"

namespace previewtest {

struct Bounds {
  int left = 1 << 30;
  int top = 1 << 30;
  int right = -1;  // inclusive
  int bottom = -1;
  bool empty() const { return right < left; }
  double centreX() const { return (left + right + 1) / 2.0; }
};

inline Bounds InkBounds(const preview::Image& image, int minimumAlpha = 128) {
  Bounds bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.Pixel(x, y).a < minimumAlpha) continue;
      if (x < bounds.left) bounds.left = x;
      if (x > bounds.right) bounds.right = x;
      if (y < bounds.top) bounds.top = y;
      if (y > bounds.bottom) bounds.bottom = y;
    }
  }
  return bounds;
}

}  // namespace previewtest
