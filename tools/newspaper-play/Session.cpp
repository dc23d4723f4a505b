#include "tools/newspaper-play/Session.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "preview/WorldPanel.h"
#include "preview/drawcalls/DrawCalls.h"
#include "sim/Scenario.h"
#include "sim/World.h"
#include "tools/scenario/MakeStep.h"
#include "tools/scenario/OwnFiles.h"
#include "tools/scenario/ScenarioFile.h"
#include "tools/scenario/StepText.h"

namespace play {
namespace {

constexpr const char* kRecordingHeader =
    "# A session played in newspaper-play; newspaper-sim replays it.";
// Every call log of ours starts with the first frame's calls.
constexpr const char* kProgram = "newspaper-play";

}  // namespace

std::vector<preview::PanelSection> HelpSections() {
  std::vector<preview::PanelSection> sections = {{"Keys and mouse (arrows walk while free to)", {}},
                                                 {"Gamepad (the stick walks)", {}},
                                                 {"Developer keys (F1: back to the world)", {}}};
  // One line per section and meaning, with every key that has it: "W, A: walk toward the seller".
  struct Line {
    std::string_view help;
    std::string text;  // the labels so far
    std::set<std::string_view> labels;
  };
  std::vector<std::vector<Line>> lines(sections.size());
  for (const Binding& binding : Bindings()) {
    const std::size_t section = binding.dev != DevKey::None ? 2 : binding.onPad() ? 1 : 0;
    auto& known = lines[section];
    auto line = std::find_if(known.begin(), known.end(),
                             [&](const Line& l) { return l.help == binding.help; });
    if (line == known.end()) {
      known.push_back({binding.help, std::string(binding.label), {binding.label}});
    } else if (line->labels.insert(binding.label).second) {
      line->text += ", " + std::string(binding.label);
    }
  }
  for (std::size_t i = 0; i < sections.size(); ++i) {
    for (const Line& line : lines[i])
      sections[i].lines.push_back(line.text + ": " + std::string(line.help));
  }
  return sections;
}

Session::Session(Options options)
    : options_(std::move(options)),
      game_({.pluginPath = options_.pluginPath,
             .calls = options_.callsFile.empty() ? nullptr : &calls_},
            {.frameRun =
                 [this](int, const std::vector<const sim::LoggedCall*>& calls) {
                   drawing_ = drawcalls::ReadFrameDrawing(calls);
                   // What was written before this frame reaches the file, should the session die.
                   if (calls_.is_open()) calls_.flush();
                 }}),
      missions_(options_.missions) {}

std::vector<simcmd::Step> Session::SetUpSteps() const {
  std::vector<simcmd::Step> steps = {
      simcmd::make::Screen(options_.screenWidth, options_.screenHeight)};
  for (const std::string& mission : missions_) steps.push_back(simcmd::make::Complete(mission));
  if (options_.hour) steps.push_back(simcmd::make::Hour(*options_.hour));
  return steps;
}

std::string Session::Header() const {
  std::string header = std::string(kRecordingHeader) + "\n" + simcmd::PrintSteps(SetUpSteps());
  if (!options_.scenarioFile.empty()) {
    header += "# From " + options_.scenarioFile + ":\n" + scenarioText_;
    if (!scenarioText_.empty() && scenarioText_.back() != '\n') header += "\n";
    header += "# Played from here on.\n";
  } else {
    header += simcmd::PrintStep(simcmd::make::Place(options_.place)) + "\n";
  }
  return header;
}

// A step that failed says so with its words; the plug-in that cannot be
// loaded says only why.
std::string Session::FailureText() const {
  const auto& failure = game_.failure();
  if (!failure) return "";
  if (!failure->step) return failure->why;
  return simcmd::PrintStep(*failure->step) + ": " + failure->why;
}

// The recording and the call log, closed, are noted as this program's own,
// so that the next run may replace them.
void Session::Finish() {
  recorder_.Finish();
  game_.WriteOutCalls();
  calls_.flush();
  if (!writesFiles_) return;
  for (const std::string& file : {options_.recordFile, options_.callsFile}) {
    std::string problem;
    std::error_code absent;
    if (file.empty() || !std::filesystem::exists(file, absent)) continue;
    if (!simcmd::RecordOwnFile(file, kProgram, problem))
      std::fprintf(stderr, "newspaper-play: %s\n", problem.c_str());
  }
}

Session::~Session() { Finish(); }

bool Session::Start() {
  for (const std::string& file : {options_.recordFile, options_.callsFile}) {
    if (file.empty()) continue;
    if (auto refusal = simcmd::RefusalToReplace(file, kProgram)) {
      error_ = *refusal;
      return false;
    }
  }
  if (!options_.scenarioFile.empty()) {
    simcmd::ScenarioFile file(options_.scenarioFile);
    if (!file.ReadAll(scenarioText_)) {
      error_ = file.error();
      return false;
    }
    simcmd::ParsedScript parsed = simcmd::ParseScenario(scenarioText_, options_.scenarioFile);
    if (parsed.error) {
      error_ = parsed.error->Text();
      return false;
    }
    scenarioSteps_ = std::move(parsed.script.steps);
  }
  writesFiles_ = true;
  return Restart();
}

bool Session::Restart() {
  input_.Clear();
  game_.Restart();
  drawing_.clear();
  if (!options_.callsFile.empty()) {
    calls_.close();
    calls_.open(options_.callsFile, std::ios::binary | std::ios::trunc);
    if (!calls_) {
      error_ = "cannot write " + options_.callsFile;
      return false;
    }
  }
  std::vector<simcmd::Step> steps = SetUpSteps();
  if (options_.scenarioFile.empty()) {
    steps.push_back(simcmd::make::Place(options_.place));
  } else {
    steps.insert(steps.end(), scenarioSteps_.begin(), scenarioSteps_.end());
  }
  for (const simcmd::Step& step : steps) {
    if (!game_.Do(step)) {
      error_ = FailureText();
      return false;
    }
  }
  if (!game_.Load()) {
    error_ = FailureText();
    return false;
  }
  if (!options_.recordFile.empty() && !recorder_.Begin(options_.recordFile, Header())) {
    error_ = "cannot write the recording " + options_.recordFile;
    return false;
  }
  return true;
}

void Session::Key(const Binding& binding, bool down, bool repeat, bool ctrl, Device device) {
  if (binding.dev != DevKey::None) {
    if (down && !repeat && ctrl == binding.withCtrl) Developer(binding.dev);
    return;
  }
  if (down) {
    input_.Down(binding, device, repeat, game_.playerFree());
  } else {
    input_.Up(binding);
  }
}

void Session::Developer(DevKey key) {
  redraw_ = true;
  switch (key) {
    case DevKey::None:
      break;
    case DevKey::Help:
      help_ = !help_;
      break;
    case DevKey::NextHour: {
      const int hour = (game_.world().clock.hour() + 1) % 24;
      input_.Instant(simcmd::make::Hour(hour));
      notice_ = "hour " + std::to_string(hour);
      break;
    }
    case DevKey::CompleteMission:
      for (const sim::EditionMission& edition : sim::kEditionMissions) {
        const std::string mission(edition.name);
        if (std::find(missions_.begin(), missions_.end(), mission) != missions_.end()) continue;
        missions_.push_back(mission);
        notice_ = "completed " + mission + ", restarted";
        if (!Restart()) quit_ = true;
        return;
      }
      notice_ = "every mission is completed";
      break;
    case DevKey::SellerDead:
    case DevKey::SellerFleeing: {
      const bool dead = key == DevKey::SellerDead;
      notice_ = dead ? "the seller dies" : "the seller flees";
      input_.Instant(simcmd::make::Seller(dead));
      break;
    }
    case DevKey::Restart:
      notice_ = "restarted";
      if (!Restart()) quit_ = true;
      break;
    case DevKey::Pause:
      paused_ = !paused_;
      break;
    case DevKey::StepFrame:
      stepOne_ = paused_;
      break;
    case DevKey::Snapshot:
      snapshot_ = true;
      break;
    case DevKey::Quit:
      quit_ = true;
      break;
  }
}

// Carries out a step that runs no frame, and records it when it was done.
void Session::Carry(const simcmd::Step& step) {
  if (game_.Do(step)) {
    recorder_.Record(step);
  } else {
    notice_ = FailureText();
  }
}

bool Session::PlayFrame() {
  if (paused_ && !stepOne_) return false;
  stepOne_ = false;
  FramePlan plan = input_.Next(game_.playerFree());
  for (const simcmd::Step& instant : plan.instants) Carry(instant);
  const float from = game_.playerDistance();
  float to = from;
  if (plan.kind == FramePlan::Kind::Walk) {
    to = WalkTarget(from, plan.walk);
    if (to == from) plan.kind = FramePlan::Kind::Idle;  // at the spot, no nearer
  }
  switch (plan.kind) {
    case FramePlan::Kind::Idle:
      game_.Do(simcmd::make::Wait(1));
      break;
    case FramePlan::Kind::Press:
      game_.Do(simcmd::make::Press(plan.input, plan.device));
      break;
    case FramePlan::Kind::Walk:
      game_.Do(simcmd::make::Walk(to, kWalkPace));
      break;
    case FramePlan::Kind::Hold: {
      simcmd::InputTarget target;
      simcmd::ResolveInput(plan.input, plan.device, target);
      game_.HoldFrame(target, plan.first, plan.last);
      break;
    }
  }
  recorder_.Frame(plan, from, to);
  ++framesPlayed_;
  return true;
}

std::string Session::SnapshotPath() const {
  for (int number = 1;; ++number) {
    char name[48];
    std::snprintf(name, sizeof name, "newspaper-play-%04d.png", number);
    const std::filesystem::path path = std::filesystem::path(options_.snapshotDir) / name;
    // Never over a file that is already there.
    if (!std::filesystem::exists(path)) return path.string();
  }
}

FrameToDraw Session::Picture() {
  const sim::World& world = game_.world();
  FrameToDraw frame;
  frame.drawing = drawing_;
  std::string caption = "frame " + std::to_string(game_.frame() - 1);
  if (paused_) caption += "  paused (. steps a frame)";
  if (!notice_.empty()) caption += "  " + notice_;
  caption += "  F1: keys";
  frame.scene = preview::DescribeWorld(world, caption, simcmd::ButtonForPrompt);
  if (help_) frame.scene.panel = HelpSections();
  frame.screen = {static_cast<double>(world.machine.screenWidth),
                  static_cast<double>(world.machine.screenHeight)};
  if (snapshot_) frame.snapshotPath = SnapshotPath();
  snapshot_ = false;
  return frame;
}

}  // namespace play
