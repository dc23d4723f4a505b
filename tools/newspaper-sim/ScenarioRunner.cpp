#include "tools/newspaper-sim/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "preview/Frame.h"
#include "preview/drawcalls/DrawCalls.h"
#include "sim/FrameRunner.h"
#include "sim/Host.h"
#include "sim/PluginModule.h"
#include "sim/Scenario.h"
#include "sim/World.h"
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
        scenario_(host_.world(), [this] { RunFrame(); }),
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
      if (!Do(step)) break;
    }
    transcript_.Finish();
    if (sinks_.transcript == nullptr) result_.transcript = transcriptText_.str();
    if (sinks_.calls != nullptr) FlushCalls();
    result_.framesRun = framesRun_;
    result_.papersBought = static_cast<int>(world().inventory.added().size());
    for (const sim::CashTaken& taken : world().money.taken()) result_.cashSpentCents += taken.cents;
    // The script's context goes before the module it runs in.
    runner_.reset();
    module_.reset();
    return std::move(result_);
  }

 private:
  sim::World& world() { return host_.world(); }

  bool Fail(const Step& step, std::string message) {
    result_.error = ScriptError{script_.file, step.line, std::move(message)};
    return false;
  }

  // The plug-in is loaded when the first frame is about to run, after the
  // set-up steps before it (the screen, where the player stands, missions).
  bool Started(const Step& step) {
    if (runner_) return true;
    module_ = std::make_unique<sim::PluginModule>(pluginPath_);
    if (!module_->loaded())
      return Fail(step, "cannot load the plug-in " + pluginPath_ + ": " + module_->error());
    if (host_.registeredScript() == nullptr)
      return Fail(step, "the plug-in registered no script when loaded");
    runner_ = std::make_unique<sim::ScriptRunner>(host_.registeredScript());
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
    runner_->RunFrame();
    ++framesRun_;
    const int frame = host_.frame() - 1;
    std::vector<const sim::LoggedCall*> calls;
    const auto& all = host_.log().All();
    for (; logCursor_ < all.size(); ++logCursor_) {
      if (all[logCursor_].frame == frame) calls.push_back(&all[logCursor_]);
    }
    transcript_.FrameRun(frame, world(), calls);
  }

  void SendKey(const InputTarget& input, bool down) {
    if (input.isKey) host_.SendKeyboardMessage(input.virtualKey, !down, !down);
  }

  bool Do(const Step& step) {
    switch (step.kind) {
      case StepKind::Screen:
        world().machine.screenWidth = step.width;
        world().machine.screenHeight = step.height;
        return true;
      case StepKind::Place:
        scenario_.PlacePlayer(step.distance);
        return true;
      case StepKind::Walk:
        return Walk(step);
      case StepKind::Wait:
        scenario_.RunFrames(step.count);
        return true;
      case StepKind::Press:
        SendKey(step.input, true);
        for (std::uint32_t control : step.input.controls) world().controls.Tap(control);
        RunFrame();
        SendKey(step.input, false);
        return true;
      case StepKind::Hold:
        return Hold(step);
      case StepKind::HoldPrompt:
        return HoldPrompt(step);
      case StepKind::Key:
        SendKey(step.input, step.flag);
        return true;
      case StepKind::Hour:
        scenario_.SetHour(step.count);
        return true;
      case StepKind::Time:
        scenario_.SetTime(step.count, step.minute, step.second);
        return true;
      case StepKind::Complete:
        world().story.Complete(step.name);
        return true;
      case StepKind::Device:
        world().controls.usingKeyboard = step.flag;
        return true;
      case StepKind::Seller:
        return ChangeSeller(step);
      case StepKind::Snapshot:
        return true;  // taken by Play, which writes it at the frame it pictures
    }
    return true;
  }

  bool Walk(const Step& step) {
    const double frames =
        std::ceil(std::fabs(scenario_.PlayerDistance() - step.distance) / step.unitsPerFrame);
    if (frames > kMostFramesInAStep) {
      char problem[160];
      std::snprintf(problem, sizeof problem,
                    "the walk from %.1f to %.1f at %g a frame would take %.0f frames, more than %d",
                    static_cast<double>(scenario_.PlayerDistance()),
                    static_cast<double>(step.distance), static_cast<double>(step.unitsPerFrame),
                    frames, kMostFramesInAStep);
      return Fail(step, problem);
    }
    scenario_.WalkTo(step.distance, step.unitsPerFrame);
    const float reached = scenario_.PlayerDistance();
    if (std::fabs(reached - step.distance) > 1e-3f) {
      char note[128];
      std::snprintf(note, sizeof note,
                    "the player cannot walk on (held still) at %.1f from the spot",
                    static_cast<double>(reached));
      // The walk's one frame still shows what the game did meanwhile.
      RunFrame();
      transcript_.Note(host_.frame() - 1, note);
    }
    return true;
  }

  // The control goes down in the first frame and comes up in the last; a
  // prompt on the control (the first a key is bound to) is held throughout.
  bool Hold(const Step& step) {
    SendKey(step.input, true);
    for (int frame = 0; frame < step.count; ++frame) {
      for (std::uint32_t control : step.input.controls) {
        if (frame == 0) world().controls.Press(control);
        if (frame == step.count - 1) world().controls.Release(control);
      }
      if (!step.input.controls.empty()) world().prompts.HoldControl(step.input.controls.front());
      RunFrame();
    }
    SendKey(step.input, false);
    return true;
  }

  bool HoldPrompt(const Step& step) {
    const int from = host_.frame();
    if (scenario_.HoldPrompt(step.name, step.count) >= 0) return true;
    const std::string within =
        "within " + CountOf(step.count, "frame") + " from frame " + std::to_string(from);
    if (world().prompts.FindByText(step.name) == nullptr) {
      return Fail(step, "no prompt labelled \"" + Echo(step.name) + "\" was made " + within);
    }
    return Fail(step, "the prompt \"" + Echo(step.name) + "\" did not complete " + within +
                          " (is it shown and enabled?)");
  }

  bool ChangeSeller(const Step& step) {
    if (scenario_.Seller() == nullptr) {
      return Fail(step, "there is no seller at the spot at frame " + std::to_string(host_.frame()) +
                            " (he is made when the player comes within 90 units)");
    }
    if (step.flag) {
      scenario_.SetSellerDead(true);
    } else {
      scenario_.SetSellerFleeing(true);
    }
    return true;
  }

  bool TakeSnapshot(const Step& step) {
    if (framesRun_ == 0)
      return Fail(step, "nothing to picture yet: no frame has run before this snapshot");
    const int frame = host_.frame() - 1;
    const std::string caption = "frame " + std::to_string(frame) + "  snapshot " + step.name;
    const preview::ScreenSize screen{static_cast<double>(world().machine.screenWidth),
                                     static_cast<double>(world().machine.screenHeight)};
    auto image = std::make_unique<preview::Image>(preview::RenderFrame(
        drawcalls::ReadFrameDrawing(host_.log(), frame), DescribeWorld(world(), caption), screen));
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
  sim::Scenario scenario_;
  std::unique_ptr<sim::PluginModule> module_;
  std::unique_ptr<sim::ScriptRunner> runner_;
  std::ostringstream transcriptText_;
  Transcript transcript_;
  const int numberWidth_;
  std::size_t logCursor_ = 0;
  RunResult result_;
  int framesRun_ = 0;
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
