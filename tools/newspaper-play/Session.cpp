#include "tools/newspaper-play/Session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "sim/Scenario.h"
#include "sim/World.h"
#include "tools/newspaper-sim/WorldPanel.h"

namespace play {
namespace {

constexpr const char* kRecordingHeader =
    "# A session played in newspaper-play; newspaper-sim replays it.";
// Every call log of ours starts with the first frame's calls.
constexpr const char* kCallLogStart = "frame 0  ";

// Whether `path` may be written: no file is there, or one this program wrote
// (it starts with `start`, or is empty). Any other file is the user's.
bool AbsentOrOurs(const std::string& path, std::string_view start) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return !std::filesystem::exists(path);
  std::string line;
  std::getline(in, line);
  return (line.empty() && in.eof()) || line.starts_with(start);
}

// A step as a scenario file reads it with `device` in use (a name such as X
// is a key on the keyboard and a button on a gamepad).
std::optional<simcmd::Step> ParseStep(const std::string& text, simcmd::Device device,
                                      std::string& error) {
  const std::string inUse =
      device == simcmd::Device::Gamepad ? "device gamepad\n" : "device keyboard\n";
  simcmd::ParsedScript parsed = simcmd::ParseScenario(inUse + text, "play");
  if (parsed.error) {
    error = parsed.error->Text();
    return std::nullopt;
  }
  if (parsed.script.steps.size() != 2) return std::nullopt;
  return std::move(parsed.script.steps.back());
}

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
      game_(options_.pluginPath, options_.callsFile),
      missions_(options_.missions) {}

std::string Session::Header() const {
  std::string header = std::string(kRecordingHeader) + "\n";
  header += "screen " + std::to_string(options_.screenWidth) + " " +
            std::to_string(options_.screenHeight) + "\n";
  for (const std::string& mission : missions_) header += "complete " + mission + "\n";
  if (options_.hour) header += "hour " + std::to_string(*options_.hour) + "\n";
  if (!options_.scenarioFile.empty()) {
    header += "# From " + options_.scenarioFile + ":\n" + scenarioText_;
    if (!scenarioText_.empty() && scenarioText_.back() != '\n') header += "\n";
    header += "# Played from here on.\n";
  } else {
    header += "place " + FloatText(options_.place) + "\n";
  }
  return header;
}

bool Session::Start() {
  if (!options_.recordFile.empty() && !AbsentOrOurs(options_.recordFile, kRecordingHeader)) {
    error_ = options_.recordFile +
             " is there and is no recording of newspaper-play: left alone, give another name";
    return false;
  }
  if (!options_.callsFile.empty() && !AbsentOrOurs(options_.callsFile, kCallLogStart)) {
    error_ = options_.callsFile +
             " is there and is no call log of newspaper-play: left alone, give another name";
    return false;
  }
  if (!options_.scenarioFile.empty()) {
    std::ifstream in(options_.scenarioFile, std::ios::binary);
    if (!in) {
      error_ = "cannot read the scenario file " + options_.scenarioFile;
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    scenarioText_ = text.str();
  }
  return Restart();
}

bool Session::Restart() {
  const std::string header = Header();
  const simcmd::ParsedScript parsed = simcmd::ParseScenario(
      header, options_.scenarioFile.empty() ? std::string("the start") : options_.scenarioFile);
  if (parsed.error) {
    error_ = parsed.error->Text();
    return false;
  }
  input_.Clear();
  if (!game_.Start(parsed.script.steps)) {
    error_ = game_.error();
    return false;
  }
  if (!options_.recordFile.empty() && !recorder_.Begin(options_.recordFile, header)) {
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
      input_.Instant("hour " + std::to_string(hour));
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
      input_.Instant(dead ? "seller dies" : "seller flees");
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
void Session::Carry(const std::string& stepText) {
  std::string problem;
  const auto step = ParseStep(stepText, simcmd::Device::Keyboard, problem);
  if (step && game_.Do(*step)) {
    recorder_.Line(stepText);
  } else {
    notice_ = step ? game_.error() : problem;
  }
}

bool Session::PlayFrame() {
  if (paused_ && !stepOne_) return false;
  stepOne_ = false;
  FramePlan plan = input_.Next(game_.playerFree());
  for (const std::string& instant : plan.instants) Carry(instant);
  const float from = game_.playerDistance();
  float to = from;
  if (plan.kind == FramePlan::Kind::Walk) {
    to = WalkTarget(from, plan.walk);
    if (to == from) plan.kind = FramePlan::Kind::Idle;  // at the spot, no nearer
  }
  std::string text;
  switch (plan.kind) {
    case FramePlan::Kind::Idle:
      text = "wait 1";
      break;
    case FramePlan::Kind::Press:
      text = "press " + plan.input;
      break;
    case FramePlan::Kind::Walk:
      text = "walk " + FloatText(to) + " " + FloatText(kWalkPace);
      break;
    case FramePlan::Kind::Hold: {
      simcmd::InputTarget target;
      simcmd::ResolveInput(plan.input, plan.device, target);
      game_.HoldFrame(target, plan.first, plan.last);
      break;
    }
  }
  if (!text.empty()) {
    std::string problem;
    const auto step = ParseStep(text, plan.device, problem);
    if (!step) {
      std::fprintf(stderr, "newspaper-play: %s\n", problem.c_str());
      return false;
    }
    game_.Do(*step);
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
  frame.drawing = game_.lastDrawing();
  std::string caption = "frame " + std::to_string(game_.frame() - 1);
  if (paused_) caption += "  paused (. steps a frame)";
  if (!notice_.empty()) caption += "  " + notice_;
  caption += "  F1: keys";
  frame.scene = simcmd::DescribeWorld(world, caption);
  if (help_) frame.scene.panel = HelpSections();
  frame.screen = {static_cast<double>(world.machine.screenWidth),
                  static_cast<double>(world.machine.screenHeight)};
  if (snapshot_) frame.snapshotPath = SnapshotPath();
  snapshot_ = false;
  return frame;
}

}  // namespace play
