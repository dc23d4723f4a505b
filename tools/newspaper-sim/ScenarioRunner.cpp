#include "tools/newspaper-sim/ScenarioRunner.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "preview/Frame.h"
#include "preview/drawcalls/DrawCalls.h"
#include "sim/Host.h"
#include "sim/World.h"
#include "tools/newspaper-sim/LoadedPlugin.h"
#include "tools/newspaper-sim/StepExecutor.h"
#include "tools/newspaper-sim/Transcript.h"
#include "tools/newspaper-sim/WorldPanel.h"

namespace simcmd {
namespace {

// Pictures are numbered with as many digits as the last one needs, at least
// two, so that their names sort in the order taken.
int NumberWidth(const Script& script) {
  const auto pictures =
      std::count_if(script.steps.begin(), script.steps.end(),
                    [](const Step& step) { return step.kind == StepKind::Snapshot; });
  return std::max(2, static_cast<int>(std::to_string(pictures).size()));
}

class Run {
 public:
  Run(const Script& script, const std::string& pluginPath, const RunSinks& sinks)
      : script_(script),
        pluginPath_(pluginPath),
        sinks_(sinks),
        host_(sim::Host::Reset()),
        steps_(host_, Hooks()),
        transcript_(sinks.transcript != nullptr ? *sinks.transcript : transcriptText_),
        numberWidth_(NumberWidth(script)) {}

  RunResult Play() {
    transcript_.Begin(world());
    for (const Step& step : script_.steps) {
      if (Stopped()) break;
      if (step.RunsFrames() && !Started(step)) break;
      if (step.kind == StepKind::Snapshot) {
        if (!TakeSnapshot(step)) break;
        transcript_.StepStarts(step, host_.frame() - 1, result_.snapshots.back().fileName);
        continue;
      }
      transcript_.StepStarts(step, host_.frame());
      if (!steps_.Do(step)) break;
      if (!animationProblem_.empty()) {
        Fail(step, animationProblem_);
        break;
      }
    }
    transcript_.Finish();
    if (sinks_.transcript == nullptr) result_.transcript = transcriptText_.str();
    if (sinks_.calls != nullptr) FlushCalls();
    result_.framesRun = framesRun_;
    result_.papersBought = static_cast<int>(world().inventory.added().size());
    for (const sim::CashTaken& taken : world().money.taken()) result_.cashSpentCents += taken.cents;
    plugin_.reset();
    return std::move(result_);
  }

 private:
  sim::World& world() { return host_.world(); }

  // The steps' frames run here; what they say goes in the result and the transcript.
  StepHooks Hooks() {
    return {
        .runFrame = [this] { RunFrame(); },
        .fail = [this](const Step& step, std::string why) { Fail(step, std::move(why)); },
        .note = [this](std::string note) { transcript_.Note(host_.frame() - 1, std::move(note)); }};
  }

  bool Fail(const Step& step, std::string message) {
    result_.error = ScriptError{script_.file, step.line, std::move(message)};
    return false;
  }

  // The plug-in is loaded when the first frame is about to run, after the
  // set-up steps before it (the screen, where the player stands, missions).
  bool Started(const Step& step) {
    if (plugin_ != nullptr && plugin_->ready()) return true;
    plugin_ = std::make_unique<LoadedPlugin>(host_, pluginPath_);
    if (!plugin_->ready()) return Fail(step, plugin_->error());
    transcript_.Start(world());
    return true;
  }

  // Writes out the calls logged so far and forgets them: the picture and the
  // transcript of a frame read its calls before the next frame runs.
  void FlushCalls() {
    *sinks_.calls << host_.log().Dump();
    host_.log().Clear();
    logCursor_ = 0;
  }

  bool Stopped() const { return sinks_.stop != nullptr && *sinks_.stop != 0; }

  // Once stopped, the frames of the step under way pass without running.
  void RunFrame() {
    if (Stopped()) return;
    if (sinks_.calls != nullptr) FlushCalls();
    plugin_->RunFrame();
    ++framesRun_;
    const int frame = host_.frame() - 1;
    std::vector<const sim::LoggedCall*> calls;
    const auto& all = host_.log().All();
    for (; logCursor_ < all.size(); ++logCursor_) {
      if (all[logCursor_].frame == frame) calls.push_back(&all[logCursor_]);
    }
    transcript_.FrameRun(frame, world(), calls);
    if (sinks_.frame && (framesRun_ - 1) % std::max(1, sinks_.frameEvery) == 0) {
      std::string problem;
      if (!sinks_.frame(Picture(frame, "frame " + std::to_string(frame)), problem))
        animationProblem_ = problem;
    }
  }

  preview::Image Picture(int frame, const std::string& caption) {
    const preview::ScreenSize screen{static_cast<double>(world().machine.screenWidth),
                                     static_cast<double>(world().machine.screenHeight)};
    return preview::RenderFrame(drawcalls::ReadFrameDrawing(host_.log(), frame),
                                DescribeWorld(world(), caption), screen);
  }

  bool TakeSnapshot(const Step& step) {
    if (framesRun_ == 0)
      return Fail(step, "nothing to picture yet: no frame has run before this snapshot");
    const int frame = host_.frame() - 1;
    const std::string caption = "frame " + std::to_string(frame) + "  snapshot " + step.name;
    auto image = std::make_unique<preview::Image>(Picture(frame, caption));
    char number[24];
    std::snprintf(number, sizeof number, "%0*zu-", numberWidth_, result_.snapshots.size() + 1);
    result_.snapshots.push_back({step.name, number + step.name + ".png", frame, std::move(image)});
    if (!sinks_.picture) return true;
    std::string problem;
    if (!sinks_.picture(result_.snapshots.back(), problem)) return Fail(step, problem);
    result_.snapshots.back().image.reset();
    return true;
  }

  const Script& script_;
  std::string pluginPath_;
  const RunSinks& sinks_;
  sim::Host& host_;
  StepExecutor steps_;
  std::unique_ptr<LoadedPlugin> plugin_;
  std::ostringstream transcriptText_;
  Transcript transcript_;
  const int numberWidth_;
  std::size_t logCursor_ = 0;
  RunResult result_;
  int framesRun_ = 0;
  std::string animationProblem_;  // the frame sink refused a frame
};

}  // namespace

RunResult RunScenario(const Script& script, const std::string& pluginPath) {
  return RunScenario(script, pluginPath, RunSinks{});
}

RunResult RunScenario(const Script& script, const std::string& pluginPath, const RunSinks& sinks) {
  return Run(script, pluginPath, sinks).Play();
}

std::string CountOf(long long count, const std::string& thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

}  // namespace simcmd
