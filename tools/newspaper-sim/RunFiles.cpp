/*
 * Puts a run's output on disk through callbacks: the constructor opens the two logs and fills a
 * set of sinks, the runner calls these while it plays, and Finish closes the logs and then writes
 * what needs the whole run. Each path comes from the output folder's Staged, which also counts the
 * file as the run's. A sink that fails reports through its `error` argument, which stops the run;
 * the constructor and Finish report through the folder's Fail.
 */
#include "tools/newspaper-sim/RunFiles.h"

#include <cmath>

#include "preview/Frame.h"
#include "tools/scenario/Echo.h"

namespace simcmd {
namespace {

constexpr int kThumbnailWidth = 480;
constexpr int kSheetColumns = 4;

preview::Image Thumbnail(const preview::Image& picture) {
  return preview::ScaledToWidth(picture, kThumbnailWidth);
}

}  // namespace

RunFiles::RunFiles(OutputFolder& out, const std::string& scenarioFile, bool animate)
    : out_(out), scenarioFile_(scenarioFile) {
  transcript_.open(out_.Staged("transcript.txt"), std::ios::binary | std::ios::trunc);
  calls_.open(out_.Staged("calls.txt"), std::ios::binary | std::ios::trunc);
  if (!transcript_ || !calls_) out_.Fail("cannot write into " + out_.Shown(""));
  transcript_ << "Scenario " << scenarioFile_ << ".\n\n";
  sinks_.transcript = &transcript_;
  sinks_.calls = &calls_;
  // The sinks capture `this`, so the object must outlive the run that uses them.
  sinks_.picture = [this](const Snapshot& snapshot, std::string& error) {
    return TakePicture(snapshot, error);
  };
  if (!animate) return;
  animation_ = std::make_unique<preview::Animation>(kAnimationWidth, kAnimationFrameMs);
  sinks_.frameEvery = kAnimationFrameEvery;
  sinks_.frame = [this](const preview::Image& frame, std::string& error) {
    return TakeFrame(frame, error);
  };
}

bool RunFiles::TakeFrame(const preview::Image& frame, std::string& error) {
  // A full animation still answers true, since false would stop the run. With 900 frames kept and
  // every second one offered, it covers the first 1800 frames run.
  if (animation_->frames() >= kMostAnimationFrames) return true;  // the animation is full
  if (animation_->Add(frame)) return true;
  error = "cannot encode a frame of " + out_.Shown("animation.webp");
  return false;
}

bool RunFiles::TakePicture(const Snapshot& snapshot, std::string& error) {
  if (!snapshot.image->WritePng(out_.Staged(snapshot.fileName).string())) {
    error = "cannot write " + out_.Shown(snapshot.fileName);
    return false;
  }
  pictures_.push_back(snapshot.fileName);
  // The sheet entries hold bare pointers to the copies, so each copy has its own allocation: its
  // address stays the same when `thumbnails_` grows.
  if (thumbnails_.size() < kSheetPictures) {
    thumbnails_.push_back(std::make_unique<preview::Image>(Thumbnail(*snapshot.image)));
    sheet_.push_back({thumbnails_.back().get(), std::to_string(pictures_.size()) + ". " +
                                                    snapshot.name + " (frame " +
                                                    std::to_string(snapshot.frame) + ")"});
  }
  return true;
}

bool RunFiles::Close(std::ofstream& file, const std::string& name) {
  // Closing writes out what is still buffered, so a full disk may show only here; the stream also
  // keeps an earlier write error.
  file.close();
  if (!file) out_.Fail("cannot write " + out_.Shown(name));
  return out_.ok();
}

bool RunFiles::Finish(const RunResult& run) {
  transcript_ << "\n" << CountOf(run.framesRun, "frame") << " run.\n";
  if (!Close(transcript_, "transcript.txt") || !Close(calls_, "calls.txt")) return false;
  if (hasAnimation() && !animation_->WriteWebP(out_.Staged("animation.webp").string())) {
    out_.Fail("cannot write " + out_.Shown("animation.webp"));
    return false;
  }
  if (sheet_.empty()) return true;
  std::string title = "The newspaper seller, " + Escaped(scenarioFile_);
  if (pictures_.size() > sheet_.size()) {
    title += " (the first " + std::to_string(sheet_.size()) + " of " +
             std::to_string(pictures_.size()) + " pictures)";
  }
  const preview::Image sheet =
      preview::RenderContactSheet(sheet_, kSheetColumns, kThumbnailWidth, title);
  if (!sheet.WritePng(out_.Staged("contact-sheet.png").string()))
    out_.Fail("cannot write " + out_.Shown("contact-sheet.png"));
  return out_.ok();
}

}  // namespace simcmd
