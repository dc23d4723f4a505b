#pragma once
// Draws the frames on a thread of its own, so that the game's frames never
// wait for a picture: the game hands each frame's draws and world over and
// goes on; the drawer draws the newest it has (a frame handed over while it
// is busy replaces one still waiting) and the window shows each picture as
// it is finished. All cairo and pango drawing happens on this thread.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "preview/Frame.h"

namespace play {

struct FrameToDraw {
  std::vector<drawcalls::DrawItem> drawing;
  preview::Scene scene;
  preview::ScreenSize screen;
  std::string snapshotPath;  // also written as a PNG there, at the screen's size, when set
  double scale = 1.0;        // drawn this much smaller than the screen: the window's size
  bool operator==(const FrameToDraw&) const = default;
};

struct DrawTimes {
  int pictures = 0;
  double totalMilliseconds = 0.0;
  double longestMilliseconds = 0.0;
};

class FrameDrawer {
 public:
  FrameDrawer();
  ~FrameDrawer();  // finishes the picture in hand and stops
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;

  // Never waits for the drawing.
  void Hand(FrameToDraw frame);
  // The newest picture finished since the last call, or null.
  std::unique_ptr<preview::Image> TakeFinished();
  DrawTimes times() const;

 private:
  void Loop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<FrameToDraw> waiting_;
  std::unique_ptr<preview::Image> finished_;
  DrawTimes times_;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the rest is set up
};

}  // namespace play
