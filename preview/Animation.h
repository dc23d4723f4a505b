#pragma once
// An animated picture of a run, as mod pages show a mod moving: frames of the
// preview, each scaled down to a width of its own, encoded as one animated
// WebP (libwebp's animation encoder) that loops. Frames are kept encoded, so
// its memory grows with the frames given: the run decides how many.
#include <memory>
#include <string>

#include "preview/Image.h"

struct WebPAnimEncoder;

namespace preview {

class Animation {
 public:
  // Each frame shows for `frameMilliseconds`, scaled to `width` pixels wide.
  Animation(int width, int frameMilliseconds);
  ~Animation();
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;

  // False when the frame could not be encoded.
  bool Add(const Image& frame);
  int frames() const { return frames_; }
  // Writes the animation; false when there is no frame or the file cannot be written.
  bool WriteWebP(const std::string& path);

 private:
  struct Release {
    void operator()(WebPAnimEncoder* encoder) const;
  };
  int width_;
  int frameMilliseconds_;
  int frames_ = 0;
  int height_ = 0;
  std::unique_ptr<WebPAnimEncoder, Release> encoder_;
};

}  // namespace preview
