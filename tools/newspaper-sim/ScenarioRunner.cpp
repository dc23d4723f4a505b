/*
 * Plays a feed of steps in a game session and gathers the result. The loop in Play pulls a step,
 * lists it in the transcript and lets the session carry it out; while frames run, the session
 * calls back through its hooks, which write the transcript and feed the animation. Snapshot steps
 * go to the picture sink instead of the session. The first failure ends the loop, but the
 * transcript and the calls are still finished.
 */
#include "tools/newspaper-sim/ScenarioRunner.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "preview/Frame.h"
#include "preview/WorldPanel.h"
#include "preview/drawcalls/DrawCalls.h"
#include "sim/Host.h"
#include "sim/World.h"
#include "tools/newspaper-sim/Transcript.h"
#include "tools/scenario/GameSession.h"
#include "tools/scenario/InputNames.h"

namespace simcmd {
namespace {

class Run {
 public:
  // The feed and the sinks are held by reference and must outlive the run. With no calls sink the
  // session is told to keep the calls, and with no transcript sink the text collects in
  // `transcriptText_`.
  Run(const StepFeed& steps, const std::string& pluginPath, const RunSinks& sinks)
      : steps_(steps),
        sinks_(sinks),
        transcript_(sinks.transcript != nullptr ? *sinks.transcript : transcriptText_),
        game_({.pluginPath = pluginPath,
               .calls = sinks.calls,
               .keepCalls = sinks.calls == nullptr,
               .stop = sinks.stop,
               .kindPoints = sinks.kindPoints},
              Hooks()) {}

  RunResult Play() {
    transcript_.Begin(world());
    while (!game_.stopped()) {
      const std::optional<Step> next = steps_.next();
      if (!next) break;
      const Step& step = *next;
      if (step.RunsFrames() && !game_.Load()) {
        Fail(step, game_.failure()->why);
        break;
      }
      if (step.kind == StepKind::Snapshot) {
        if (!TakeSnapshot(step)) break;
        // `frame()` is the number of the next frame, so the one just run is one less.
        transcript_.Snapshot(step, game_.frame() - 1, result_.snapshots.back().fileName);
        continue;
      }
      transcript_.StepStarts(step, game_.frame());
      // A restart throws the game's world away: what it bought is counted first.
      if (step.kind == StepKind::Restart) CountTheGame();
      if (!game_.Do(step)) {
        Fail(step, game_.failure()->why);
        break;
      }
      // The frame hook returns nothing, so a refused frame is kept in `animationProblem_` and ends
      // the run only here, once the whole step is done.
      if (!animationProblem_.empty()) {
        Fail(step, animationProblem_);
        break;
      }
    }
    // Finish writes the lines still held back, so it must come before the text is read.
    transcript_.Finish();
    if (sinks_.transcript == nullptr) result_.transcript = transcriptText_.str();
    game_.WriteOutCalls();
    result_.framesRun = game_.framesRunInAll();
    CountTheGame();
    // The snapshots own their images and cannot be copied, so the member is moved out; a Run can
    // be played once.
    return std::move(result_);
  }

 private:
  sim::World& world() { return game_.world(); }

  // What the frames do goes in the transcript.
  SessionHooks Hooks() {
    return {
        .started = [this](const sim::World& world) { transcript_.Start(world); },
        .frameRun =
            [this](int frame, const std::vector<const sim::LoggedCall*>& calls) {
              transcript_.FrameRun(frame, world(), calls);
              AnimationFrame(frame);
            },
        .note = [this](std::string note) { transcript_.Note(game_.frame() - 1, std::move(note)); }};
  }

  // Adds what the game now running bought to the run's sums.
  void CountTheGame() {
    result_.papersBought += static_cast<int>(world().inventory.added().size());
    for (const sim::CashTaken& taken : world().money.taken()) result_.cashSpentCents += taken.cents;
  }

  bool Fail(const Step& step, std::string message) {
    result_.error = ScriptError{steps_.file, step.line, std::move(message)};
    return false;
  }

  // Combines the calls logged for `frame` with the world as it is now, so it must be called before
  // a later frame changes that world.
  preview::Image Picture(int frame, const std::string& caption) {
    const preview::ScreenSize screen{static_cast<double>(world().machine.screenWidth),
                                     static_cast<double>(world().machine.screenHeight)};
    return preview::RenderFrame(drawcalls::ReadFrameDrawing(game_.host().log(), frame),
                                preview::DescribeWorld(world(), caption, ButtonForPrompt), screen);
  }

  // Every `frameEvery`-th frame, from the first, goes to the animation.
  void AnimationFrame(int frame) {
    // With `frameEvery` 2, the 1st, 3rd and 5th frames run give remainder 0 and are drawn. The
    // floor of 1 avoids a division by zero.
    if (!sinks_.frame || (game_.framesRun() - 1) % std::max(1, sinks_.frameEvery) != 0) return;
    std::string problem;
    if (!sinks_.frame(Picture(frame, "frame " + std::to_string(frame)), problem))
      animationProblem_ = problem;
  }

  bool TakeSnapshot(const Step& step) {
    if (game_.framesRun() == 0)
      return Fail(step, "nothing to picture yet: no frame has run before this snapshot");
    const int frame = game_.frame() - 1;
    const std::string caption = "frame " + std::to_string(frame) + "  snapshot " + step.name;
    auto image = std::make_unique<preview::Image>(Picture(frame, caption));
    const auto number = static_cast<long long>(result_.snapshots.size()) + 1;
    result_.snapshots.push_back(
        {step.name, PictureFileName(number, steps_.snapshots, step.name), frame, std::move(image)});
    if (!sinks_.picture) return true;
    std::string problem;
    if (!sinks_.picture(result_.snapshots.back(), problem)) return Fail(step, problem);
    // The sink has had the picture, so its memory is released; the entry stays, as the number of
    // entries numbers the next picture.
    result_.snapshots.back().image.reset();
    return true;
  }

  const StepFeed& steps_;
  const RunSinks& sinks_;
  std::ostringstream transcriptText_;
  Transcript transcript_;
  RunResult result_;
  std::string animationProblem_;  // the frame sink refused a frame
  GameSession game_;              // last: its hooks write into the transcript
};

}  // namespace

std::string PictureFileName(long long number, long long pictures, const std::string& name) {
  // Picture 7 of 120 gets width 3 and starts with "007-"; 7 of 9 gets the least width, 2, and
  // starts with "07-".
  const int width = std::max(2, static_cast<int>(std::to_string(pictures).size()));
  char digits[24];
  std::snprintf(digits, sizeof digits, "%0*lld-", width, number);
  return digits + name + ".png";
}

StepFeed FeedOf(const Script& script) {
  const auto snapshots =
      std::count_if(script.steps.begin(), script.steps.end(),
                    [](const Step& step) { return step.kind == StepKind::Snapshot; });
  // The snapshots are counted beforehand because the first file name already needs the total. The
  // lambda is mutable to advance its own index, and keeps answering nothing once the end is
  // reached.
  return {.file = script.file,
          .snapshots = snapshots,
          .next = [&script, at = std::size_t{0}]() mutable -> std::optional<Step> {
            if (at == script.steps.size()) return std::nullopt;
            return script.steps[at++];
          }};
}

RunResult RunScenario(const Script& script, const std::string& pluginPath) {
  return RunScenario(script, pluginPath, RunSinks{});
}

RunResult RunScenario(const Script& script, const std::string& pluginPath, const RunSinks& sinks) {
  return RunScenario(FeedOf(script), pluginPath, sinks);
}

RunResult RunScenario(const StepFeed& steps, const std::string& pluginPath, const RunSinks& sinks) {
  return Run(steps, pluginPath, sinks).Play();
}

}  // namespace simcmd
