#include "tools/newspaper-play/LiveGame.h"

#include "sim/Host.h"
#include "sim/World.h"

namespace play {

LiveGame::LiveGame(std::string pluginPath, std::string callsPath)
    : pluginPath_(std::move(pluginPath)),
      callsPath_(std::move(callsPath)),
      host_(&sim::Host::Reset()),
      steps_(NewSteps()) {}

LiveGame::~LiveGame() { Stop(); }

void LiveGame::Stop() { plugin_.reset(); }

sim::World& LiveGame::world() { return host_->world(); }
const sim::World& LiveGame::world() const { return host_->world(); }
int LiveGame::frame() const { return host_->frame(); }
bool LiveGame::playerFree() const { return !world().peds.player().frozen; }

bool LiveGame::Fail(std::string error) {
  error_ = std::move(error);
  return false;
}

// A step that fails says so with its words, for the caption or the start's
// error; the walk's note on a player held still is newspaper-sim's transcript's.
std::unique_ptr<simcmd::StepExecutor> LiveGame::NewSteps() {
  return std::make_unique<simcmd::StepExecutor>(
      *host_, simcmd::StepHooks{.runFrame = [this] { RunFrame(); },
                                .fail = [this](const simcmd::Step& step,
                                               std::string why) { Fail(step.source + ": " + why); },
                                .note = nullptr});
}

bool LiveGame::Start(const std::vector<simcmd::Step>& steps) {
  Stop();
  host_ = &sim::Host::Reset();
  steps_ = NewSteps();
  drawing_.clear();
  error_.clear();
  if (!callsPath_.empty()) {
    calls_.reset(std::fopen(callsPath_.c_str(), "w"));
    if (calls_ == nullptr) return Fail("cannot write " + callsPath_);
  }
  for (const simcmd::Step& step : steps) {
    if (!Do(step)) return false;
  }
  return running() || Load();
}

// The plug-in is loaded when the first frame is about to run, after the
// set-up steps before it, as newspaper-sim loads it.
bool LiveGame::Load() {
  plugin_ = std::make_unique<simcmd::LoadedPlugin>(*host_, pluginPath_);
  if (!plugin_->ready()) return Fail(plugin_->error());
  return true;
}

void LiveGame::RunFrame() {
  plugin_->RunFrame();
  const int frame = host_->frame() - 1;
  drawing_ = drawcalls::ReadFrameDrawing(host_->log(), frame);
  if (calls_ != nullptr) {
    std::fputs(host_->log().Dump().c_str(), calls_.get());
    std::fflush(calls_.get());
  }
  // A live session runs for as long as the person plays: keep one frame's calls.
  host_->log().Clear();
}

bool LiveGame::Do(const simcmd::Step& step) {
  if (step.RunsFrames() && !running() && !Load()) return false;
  return steps_->Do(step);
}

void LiveGame::HoldFrame(const simcmd::InputTarget& input, bool first, bool last) {
  steps_->HoldFrame(input, first, last);
}

}  // namespace play
