#pragma once
// The files of a run, written into the output folder's staging folder as the
// run goes: each picture when it is taken, the transcript and the call log
// frame by frame, and at the end the contact sheet, from small copies of the
// first pictures kept for it.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "preview/Animation.h"
#include "preview/Frame.h"
#include "preview/Image.h"
#include "tools/newspaper-sim/OutputFolder.h"
#include "tools/newspaper-sim/ScenarioRunner.h"

namespace simcmd {

// The contact sheet shows at most this many pictures, so that it stays a
// picture one can open (and its copies fit in memory) however many are taken.
inline constexpr std::size_t kSheetPictures = 48;
// The animation shows every second frame at 15 a second, as the game ran
// them, half a 1920-pixel screen wide, and at most this many: a minute,
// however long the run.
inline constexpr int kAnimationFrameEvery = 2;
inline constexpr int kAnimationFrameMs = 2 * 33;
inline constexpr int kAnimationWidth = 960;
inline constexpr int kMostAnimationFrames = 900;

class RunFiles {
 public:
  // With `animate`, also an animated picture of the run, `animation.webp`.
  RunFiles(OutputFolder& out, const std::string& scenarioFile, bool animate = false);
  RunFiles(const RunFiles&) = delete;
  RunFiles& operator=(const RunFiles&) = delete;

  // Where the run writes as it goes.
  const RunSinks& sinks() const { return sinks_; }
  // Ends the transcript and writes the contact sheet; false (with the
  // folder's error set) when a file could not be written.
  bool Finish(const RunResult& run);

  const std::vector<std::string>& pictures() const { return pictures_; }
  bool hasSheet() const { return !sheet_.empty(); }
  bool hasAnimation() const { return animation_ != nullptr && animation_->frames() > 0; }

 private:
  bool TakePicture(const Snapshot& snapshot, std::string& error);
  bool TakeFrame(const preview::Image& frame, std::string& error);
  bool Close(std::ofstream& file, const std::string& name);

  OutputFolder& out_;
  std::string scenarioFile_;
  std::ofstream transcript_;
  std::ofstream calls_;
  RunSinks sinks_;
  std::vector<std::string> pictures_;
  std::vector<std::unique_ptr<preview::Image>> thumbnails_;
  std::vector<preview::SheetEntry> sheet_;
  std::unique_ptr<preview::Animation> animation_;
};

}  // namespace simcmd
