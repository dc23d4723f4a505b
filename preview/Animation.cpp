#include "preview/Animation.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <fstream>

namespace preview {
namespace {

// Lossy, as photographs are: the view's gradients stay smooth and small.
constexpr float kQuality = 80.0f;

// A WebP picture that frees its pixels at the end of its scope.
struct Picture {
  WebPPicture picture;
  Picture() { WebPPictureInit(&picture); }
  ~Picture() { WebPPictureFree(&picture); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
};

}  // namespace

void Animation::Release::operator()(WebPAnimEncoder* encoder) const {
  WebPAnimEncoderDelete(encoder);
}

Animation::Animation(int width, int frameMilliseconds)
    : width_(width), frameMilliseconds_(frameMilliseconds) {}

Animation::~Animation() = default;

bool Animation::Add(const Image& frame) {
  if (frame.width() <= 0 || frame.height() <= 0) return false;
  const Image small = ScaledToWidth(frame, width_);
  if (!encoder_) {
    height_ = small.height();
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options)) return false;
    encoder_.reset(WebPAnimEncoderNew(width_, height_, &options));
    if (!encoder_) return false;
  }
  if (small.height() != height_) return false;  // every frame of one shape
  cairo_surface_flush(small.surface());
  Picture picture;
  picture.picture.width = width_;
  picture.picture.height = height_;
  picture.picture.use_argb = 1;
  // cairo keeps a pixel as 32 bits, blue in the lowest byte: BGRA in memory on
  // this little-endian machine. The frames are opaque, so premultiplying
  // changes nothing.
  if (!WebPPictureImportBGRA(&picture.picture, cairo_image_surface_get_data(small.surface()),
                             cairo_image_surface_get_stride(small.surface())))
    return false;
  WebPConfig config;
  if (!WebPConfigInit(&config)) return false;
  config.quality = kQuality;
  if (!WebPAnimEncoderAdd(encoder_.get(), &picture.picture, frames_ * frameMilliseconds_, &config))
    return false;
  ++frames_;
  return true;
}

bool Animation::WriteWebP(const std::string& path) {
  if (!encoder_ || frames_ == 0) return false;
  // The end time of the last frame closes the animation.
  if (!WebPAnimEncoderAdd(encoder_.get(), nullptr, frames_ * frameMilliseconds_, nullptr))
    return false;
  WebPData data;
  WebPDataInit(&data);
  if (!WebPAnimEncoderAssemble(encoder_.get(), &data)) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.bytes), static_cast<std::streamsize>(data.size));
  WebPDataClear(&data);
  out.close();
  return static_cast<bool>(out);
}

}  // namespace preview
