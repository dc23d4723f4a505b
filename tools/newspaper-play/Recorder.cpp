/*
 * Played frames are folded into scenario steps and written to a file as text. Frame keeps one
 * wait, walk or hold open and extends it while frames of the same kind follow; Close prints it as
 * one line. Anything else to be written goes through Line, which closes the open step first, so
 * the file keeps the order of play.
 */
#include "tools/newspaper-play/Recorder.h"

#include <cmath>

#include "tools/scenario/MakeStep.h"
#include "tools/scenario/StepText.h"

namespace play {
namespace {

constexpr float kStepsPerUnit = 1.0f / kWalkPace;

bool OnTheQuarter(float distance) {
  const float steps = distance * kStepsPerUnit;
  return std::floor(steps) == steps;
}

}  // namespace

// The next multiple of the pace in the walk's direction. With a pace of 0.25, a distance of 2.1 is
// 8.4 steps: Toward gives 2.0 and Away 2.25. From 2.0 exactly, Toward gives 1.75; it stops at 0.
float WalkTarget(float distance, Walk walk) {
  const float steps = distance * kStepsPerUnit;
  if (walk == Walk::Toward) return std::max(0.0f, (std::ceil(steps) - 1.0f) / kStepsPerUnit);
  if (walk == Walk::Away) return (std::floor(steps) + 1.0f) / kStepsPerUnit;
  return distance;
}

Recorder::~Recorder() {
  Finish();
  if (file_ != nullptr) std::fclose(file_);
}

bool Recorder::Begin(const std::string& path, const std::string& header) {
  if (file_ != nullptr) std::fclose(file_);
  open_ = Open::None;
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) return false;
  Write(header);
  return true;
}

void Recorder::Write(const std::string& line) {
  // Without an open file, recording does nothing, so callers need not check.
  if (file_ == nullptr) return;
  std::fputs(line.c_str(), file_);
  if (!line.empty() && line.back() != '\n') std::fputc('\n', file_);
  std::fflush(file_);
}

void Recorder::Close() {
  switch (open_) {
    case Open::None:
      break;
    case Open::Wait:
      Write(simcmd::PrintStep(simcmd::make::Wait(frames_)));
      break;
    case Open::Walk:
      Write(simcmd::PrintStep(simcmd::make::Walk(walkTo_, kWalkPace)));
      break;
    case Open::Hold:
      Write(simcmd::PrintStep(simcmd::make::Hold(input_, frames_, device_)));
      break;
  }
  // Closing again writes nothing, so the destructor may follow an earlier Finish.
  open_ = Open::None;
}

void Recorder::Line(const std::string& line) {
  Close();
  Write(line);
}

void Recorder::Record(const simcmd::Step& step) { Line(simcmd::PrintStep(step)); }

void Recorder::Finish() { Close(); }

void Recorder::Frame(const FramePlan& plan, float from, float to) {
  switch (plan.kind) {
    case FramePlan::Kind::Idle:
      if (open_ != Open::Wait) {
        Close();
        open_ = Open::Wait;
        frames_ = 0;
      }
      ++frames_;
      return;
    case FramePlan::Kind::Press:
      Record(simcmd::make::Press(plan.input, plan.device));
      return;
    case FramePlan::Kind::Hold:
      if (plan.first) {
        Close();
        open_ = Open::Hold;
        input_ = plan.input;
        device_ = plan.device;
        frames_ = 0;
      }
      ++frames_;
      // Closed at once, so that two holds of the same key in a row stay two steps.
      if (plan.last) Close();
      return;
    case FramePlan::Kind::Walk:
      // One walk step replays many frames as they were played only from a
      // quarter: from there each frame moves exactly one pace.
      if (open_ != Open::Walk || walk_ != plan.walk || !walkMerges_) {
        Close();
        open_ = Open::Walk;
        walk_ = plan.walk;
        // With a pace of 0.25, a walk from 2.1 writes the frame to 2.0 as its own step; the next
        // starts on a multiple and takes in those after it.
        walkMerges_ = OnTheQuarter(from);
      }
      walkTo_ = to;
      return;
  }
}

}  // namespace play
