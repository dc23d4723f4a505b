#include "tools/newspaper-play/LiveGame.h"

#include <cmath>

#include "sim/FrameRunner.h"
#include "sim/Host.h"
#include "sim/PluginModule.h"
#include "sim/World.h"

namespace play {

LiveGame::LiveGame(std::string pluginPath, std::string callsPath)
    : pluginPath_(std::move(pluginPath)),
      callsPath_(std::move(callsPath)),
      host_(&sim::Host::Reset()) {
  scenario_ = std::make_unique<sim::Scenario>(host_->world(), [this] { RunFrame(); });
}

LiveGame::~LiveGame() { Stop(); }

void LiveGame::Stop() {
  // The script's context goes before the module it runs in.
  runner_.reset();
  module_.reset();
}

sim::World& LiveGame::world() { return host_->world(); }
const sim::World& LiveGame::world() const { return host_->world(); }
int LiveGame::frame() const { return host_->frame(); }
bool LiveGame::playerFree() const { return !world().peds.player().frozen; }

bool LiveGame::Fail(std::string error) {
  error_ = std::move(error);
  return false;
}

bool LiveGame::Start(const std::vector<simcmd::Step>& steps) {
  Stop();
  host_ = &sim::Host::Reset();
  scenario_ = std::make_unique<sim::Scenario>(host_->world(), [this] { RunFrame(); });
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
  module_ = std::make_unique<sim::PluginModule>(pluginPath_);
  if (!module_->loaded())
    return Fail("cannot load the plug-in " + pluginPath_ + ": " + module_->error());
  if (host_->registeredScript() == nullptr)
    return Fail("the plug-in registered no script when loaded");
  runner_ = std::make_unique<sim::ScriptRunner>(host_->registeredScript());
  return true;
}

void LiveGame::RunFrame() {
  runner_->RunFrame();
  const int frame = host_->frame() - 1;
  drawing_ = drawcalls::ReadFrameDrawing(host_->log(), frame);
  if (calls_ != nullptr) {
    std::fputs(host_->log().Dump().c_str(), calls_.get());
    std::fflush(calls_.get());
  }
  // A live session runs for as long as the person plays: keep one frame's calls.
  host_->log().Clear();
}

void LiveGame::SendKey(const simcmd::InputTarget& input, bool down) {
  if (input.isKey) host_->SendKeyboardMessage(input.virtualKey, !down, !down);
}

bool LiveGame::Do(const simcmd::Step& step) {
  using simcmd::StepKind;
  if (step.RunsFrames() && !running() && !Load()) return false;
  switch (step.kind) {
    case StepKind::Screen:
      world().machine.screenWidth = step.width;
      world().machine.screenHeight = step.height;
      return true;
    case StepKind::Place:
      scenario_->PlacePlayer(step.distance);
      return true;
    case StepKind::Walk:
      if (std::ceil(std::fabs(scenario_->PlayerDistance() - step.distance) / step.unitsPerFrame) >
          simcmd::kMostFramesInAStep) {
        return Fail(std::to_string(step.line) + ": the walk would take too many frames");
      }
      scenario_->WalkTo(step.distance, step.unitsPerFrame);
      // A player held still does not get there: the walk's one frame still runs.
      if (std::fabs(scenario_->PlayerDistance() - step.distance) > 1e-3f) RunFrame();
      return true;
    case StepKind::Wait:
      scenario_->RunFrames(step.count);
      return true;
    case StepKind::Press:
      SendKey(step.input, true);
      for (std::uint32_t control : step.input.controls) world().controls.Tap(control);
      RunFrame();
      SendKey(step.input, false);
      return true;
    case StepKind::Hold:
      for (int frame = 0; frame < step.count; ++frame)
        HoldFrame(step.input, frame == 0, frame == step.count - 1);
      return true;
    case StepKind::HoldPrompt:
      if (scenario_->HoldPrompt(step.name, step.count) < 0) {
        return Fail(std::to_string(step.line) + ": the prompt \"" + step.name +
                    "\" did not complete");
      }
      return true;
    case StepKind::Key:
      SendKey(step.input, step.flag);
      return true;
    case StepKind::Hour:
      scenario_->SetHour(step.count);
      return true;
    case StepKind::Time:
      scenario_->SetTime(step.count, step.minute, step.second);
      return true;
    case StepKind::Complete:
      world().story.Complete(step.name);
      return true;
    case StepKind::Device:
      world().controls.usingKeyboard = step.flag;
      return true;
    case StepKind::Seller:
      if (scenario_->Seller() == nullptr) return Fail("there is no seller at the spot");
      step.flag ? scenario_->SetSellerDead(true) : scenario_->SetSellerFleeing(true);
      return true;
    case StepKind::Snapshot:
      return true;  // pictures are the play window's
  }
  return true;
}

void LiveGame::HoldFrame(const simcmd::InputTarget& input, bool first, bool last) {
  if (first) SendKey(input, true);
  for (std::uint32_t control : input.controls) {
    if (first) world().controls.Press(control);
    if (last) world().controls.Release(control);
  }
  if (!input.controls.empty()) world().prompts.HoldControl(input.controls.front());
  RunFrame();
  if (last) SendKey(input, false);
}

}  // namespace play
