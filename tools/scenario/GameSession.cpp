/*
 * Runs scenario steps against the simulated host and loads the plug-in only once frames are
 * needed. Do handles a restart itself and hands other steps to the StepExecutor, which calls back
 * into RunFrame and Fail. A restart replaces the host and executor and zeroes the session's
 * counters, except framesRunInAll_, which counts on across games.
 */
#include "tools/scenario/GameSession.h"

#include "sim/Host.h"
#include "sim/World.h"
#include "tools/scenario/MakeStep.h"

namespace simcmd {

GameSession::GameSession(SessionOptions options, SessionHooks hooks)
    : options_(std::move(options)), hooks_(std::move(hooks)), host_(&sim::Host::Reset()) {
  Restart();
}

GameSession::~GameSession() {
  WriteOutCalls();
  plugin_.reset();
}

sim::World& GameSession::world() { return host_->world(); }
const sim::World& GameSession::world() const { return host_->world(); }
int GameSession::frame() const { return host_->frame(); }
bool GameSession::playerFree() const { return !world().peds.player().frozen; }

void GameSession::Restart() {
  WriteOutCalls();
  plugin_.reset();
  host_ = &sim::Host::Reset();
  logCursor_ = 0;
  framesRun_ = 0;
  failure_.reset();
  steps_ = std::make_unique<StepExecutor>(
      *host_, StepHooks{.runFrame = [this] { RunFrame(); },
                        .fail = [this](const Step& step, std::string why) { Fail(step, why); },
                        .note = hooks_.note});
  // Set again for each fresh game, straight through the executor, so the plug-in is not loaded for
  // them.
  for (const std::string& point : options_.kindPoints) steps_->Do(make::Game(point, true));
}

// Returns false so that a caller can record the failure and leave in one statement.
bool GameSession::Fail(std::optional<Step> step, std::string why) {
  failure_ = StepFailure{std::move(step), std::move(why)};
  return false;
}

bool GameSession::Load() {
  if (running()) return true;
  plugin_ = std::make_unique<sim::LoadedPlugin>(options_.pluginPath);
  if (!plugin_->ready()) return Fail(std::nullopt, plugin_->error());
  if (hooks_.started) hooks_.started(world());
  return true;
}

bool GameSession::Do(const Step& step) {
  failure_.reset();
  if (step.kind == StepKind::Restart) {
    Restart();
    return true;
  }
  if (step.RunsFrames() && !Load()) return false;
  return steps_->Do(step);
}

bool GameSession::HoldFrame(const InputTarget& input, bool first, bool last) {
  if (!Load()) return false;
  steps_->HoldFrame(input, first, last);
  return true;
}

void GameSession::WriteOutCalls() {
  if (options_.calls != nullptr) {
    *options_.calls << host_->log().Dump();
  } else if (options_.keepCalls) {
    return;
  }
  host_->log().Clear();
  // The cursor indexes the log just emptied, so it goes back to the start with it.
  logCursor_ = 0;
}

// Once stopped, the frames of the step under way pass without running.
void GameSession::RunFrame() {
  if (stopped()) return;
  // Done before the frame rather than after it, so the calls handed to the hook stay in the log
  // until the next frame.
  WriteOutCalls();
  plugin_->RunFrame();
  ++framesRun_;
  ++framesRunInAll_;
  // The host's counter has already moved on: when it reads 1, the frame just run was 0.
  const int frame = host_->frame() - 1;
  std::vector<const sim::LoggedCall*> calls;
  const auto& all = host_->log().All();
  for (; logCursor_ < all.size(); ++logCursor_) {
    if (all[logCursor_].frame == frame) calls.push_back(&all[logCursor_]);
  }
  if (hooks_.frameRun) hooks_.frameRun(frame, calls);
}

}  // namespace simcmd
