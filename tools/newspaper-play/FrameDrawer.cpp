/*
 * One worker thread is fed and emptied through two single places: Hand fills waiting_, Loop draws
 * it into finished_, and TakeFinished takes that away. One mutex guards both, the times and the
 * stop flag; it is not held while drawing.
 */
#include "tools/newspaper-play/FrameDrawer.h"

#include <cstdio>

namespace play {

FrameDrawer::FrameDrawer() : thread_([this] { Loop(); }) {}

FrameDrawer::~FrameDrawer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, or the worker could test the flag, miss the wake-up and sleep on while
    // join waits.
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void FrameDrawer::Hand(FrameToDraw frame) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A snapshot asked for stays asked for when a newer frame replaces its own.
    if (frame.snapshotPath.empty() && waiting_)
      frame.snapshotPath = std::move(waiting_->snapshotPath);
    waiting_ = std::move(frame);
  }
  wake_.notify_one();
}

std::unique_ptr<preview::Image> FrameDrawer::TakeFinished() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::move(finished_);
}

DrawTimes FrameDrawer::times() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return times_;
}

void FrameDrawer::Loop() {
  for (;;) {
    FrameToDraw frame;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
      // Stopping alone does not end the loop: a frame still waiting is drawn first.
      if (!waiting_) return;
      frame = std::move(*waiting_);
      waiting_.reset();
    }
    const auto start = std::chrono::steady_clock::now();
    // A snapshot is the whole screen; the window takes a picture of its own size.
    const double scale = frame.snapshotPath.empty() ? frame.scale : 1.0;
    auto image = std::make_unique<preview::Image>(
        preview::RenderFrame(frame.drawing, frame.scene, frame.screen, scale));
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!frame.snapshotPath.empty()) {
      if (image->WritePng(frame.snapshotPath)) {
        std::printf("newspaper-play: snapshot %s\n", frame.snapshotPath.c_str());
      } else {
        std::fprintf(stderr, "newspaper-play: cannot write the snapshot %s\n",
                     frame.snapshotPath.c_str());
      }
      std::fflush(stdout);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces a picture nobody has taken yet.
    finished_ = std::move(image);
    ++times_.pictures;
    times_.totalMilliseconds += milliseconds;
    times_.longestMilliseconds = std::max(times_.longestMilliseconds, milliseconds);
  }
}

}  // namespace play
