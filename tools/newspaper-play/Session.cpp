#include "tools/newspaper-play/Session.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "preview/WorldPanel.h"
#include "preview/drawcalls/DrawCalls.h"
#include "seller-driver/GameVariants.h"
#include "seller-driver/SellerDriver.h"
#include "sim/NameHash.h"
#include "sim/World.h"
#include "tools/scenario/DanglingLink.h"
#include "tools/scenario/MakeStep.h"
#include "tools/scenario/OwnFiles.h"
#include "tools/scenario/ScenarioFile.h"
#include "tools/scenario/StepText.h"

namespace play {
namespace {

constexpr const char* kRecordingHeader =
    "# A session played in newspaper-play; newspaper-sim replays it.";
// The name its own files are noted under.
constexpr const char* kProgram = "newspaper-play";
// The most columns the help spreads over before it is drawn smaller.
constexpr int kHelpColumns = 4;

}  // namespace

std::vector<preview::PanelSection> HelpSections() {
  std::vector<preview::PanelSection> sections = {
      {"Keys and mouse (the arrows walk while the menu is closed)", {}},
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

std::vector<StartStep> Session::SetUpSteps() const {
  std::vector<StartStep> steps = {
      {simcmd::make::Screen(options_.screenWidth, options_.screenHeight),
       "--screen " + std::to_string(options_.screenWidth) + "x" +
           std::to_string(options_.screenHeight)}};
  for (const std::string& point : options_.kindPoints)
    steps.push_back({simcmd::make::Game(point, true), "--kind " + point});
  for (const std::string& mission : missions_)
    steps.push_back({simcmd::make::Complete(mission), "--complete " + mission});
  if (options_.hour)
    steps.push_back(
        {simcmd::make::Hour(*options_.hour), "--hour " + std::to_string(*options_.hour)});
  return steps;
}

std::vector<StartStep> Session::StartSteps() const {
  std::vector<StartStep> steps = SetUpSteps();
  if (options_.scenarioFile.empty()) {
    steps.push_back(
        {simcmd::make::Place(options_.place), "--place " + simcmd::FloatText(options_.place)});
  }
  for (const simcmd::Step& step : scenarioSteps_) steps.push_back({step, ""});
  return steps;
}

// The world as it is now, as set-up steps: the screen, the missions that put
// an edition on the seller's page, the time to the second, the player's place.
std::vector<StartStep> Session::SameStateSteps() const {
  const sim::World& world = game_.world();
  std::vector<StartStep> steps = {
      {simcmd::make::Screen(world.machine.screenWidth, world.machine.screenHeight), ""}};
  for (const seller::VariantInfo& variant : seller::GameVariants()) {
    if (seller::IsKind(world, variant.variant))
      steps.push_back({simcmd::make::Game(variant.name, true), ""});
  }
  if (world.streaming.loadFrames != sim::kDefaultLoadFrames)
    steps.push_back({simcmd::make::Load(world.streaming.loadFrames), ""});
  for (const NewspaperEdition& edition : kNewspaperEditions) {
    if (world.story.WasCompleted(sim::NameHash(edition.mission)))
      steps.push_back({simcmd::make::Complete(std::string(edition.mission)), ""});
  }
  steps.push_back(
      {simcmd::make::Time(world.clock.hour(), world.clock.minute(), world.clock.second()), ""});
  steps.push_back({simcmd::make::Place(game_.playerDistance()), ""});
  return steps;
}

std::string Session::Header() const {
  std::string header = std::string(kRecordingHeader) + "\n";
  for (const StartStep& step : SetUpSteps()) header += simcmd::PrintStep(step.step) + "\n";
  if (!options_.scenarioFile.empty()) {
    header += "# From " + options_.scenarioFile + ":\n" + scenarioText_;
    if (!scenarioText_.empty() && scenarioText_.back() != '\n') header += "\n";
    header += "# Played from here on.\n";
  } else {
    header += simcmd::PrintStep(simcmd::make::Place(options_.place)) + "\n";
  }
  return header;
}

// Where a failed step came from leads its message: the option that asked for
// it, or the scenario file and line; a step played live says only its words,
// and a plug-in that cannot be loaded only why.
std::string Session::FailureText(const std::string& option) const {
  const auto& failure = game_.failure();
  if (!failure) return "";
  if (!failure->step) return failure->why;
  const simcmd::Step& step = *failure->step;
  const std::string words = simcmd::PrintStep(step) + ": " + failure->why;
  if (!option.empty()) return option + ": " + failure->why;
  if (step.line > 0)
    return simcmd::Escaped(options_.scenarioFile) + ":" + std::to_string(step.line) + ": " + words;
  return words;
}

namespace {

namespace fs = std::filesystem;

// Why OPTION's FILE may not be written, or nothing: a file that is there
// must be this program's own, as it wrote it, unless --force.
std::string NotOurs(const std::string& option, const std::string& file, bool force) {
  if (file.empty() || force) return "";
  const auto refusal = simcmd::RefusalToReplace(file, kProgram);
  return refusal ? option + " " + *refusal : "";
}

// A file is written into a folder that is there: found before a window
// opens, not when the file is first written.
std::string NoFolderFor(const std::string& option, const std::string& file) {
  const fs::path folder = fs::path(file).parent_path();
  std::error_code error;
  if (file.empty() || folder.empty() || fs::is_directory(folder, error)) return "";
  if (const auto dangling = simcmd::DanglingLinkOn(file))
    return option + " " + simcmd::Escaped(file) + ": " + *dangling;
  return option + " " + simcmd::Escaped(file) + ": there is no folder " +
         simcmd::Escaped(folder.string()) + " to write it in";
}

// "my-2.scenario" for "my.scenario": the first such name beside it that
// nothing has; empty when none of the first few is free.
std::string FreeNameBeside(const fs::path& path) {
  constexpr int kNamesTried = 1000;
  for (int number = 2; number < kNamesTried; ++number) {
    fs::path free = path;
    free.replace_filename(path.stem().string() + "-" + std::to_string(number) +
                          path.extension().string());
    std::error_code error;
    if (fs::symlink_status(free, error).type() == fs::file_type::not_found) return free.string();
  }
  return "";
}

// A recording is a session the user played: never replaced without --force,
// not even one this program wrote.
std::string RecordingProblem(const std::string& file, bool force) {
  if (file.empty() || force) return "";
  if (simcmd::DanglingLinkOn(file)) return NotOurs("--record", file, force);
  std::error_code error;
  if (!fs::exists(fs::symlink_status(file, error))) return "";
  const simcmd::OwnMark mark(
      fs::path(file).parent_path().empty() ? fs::path(".") : fs::path(file).parent_path(),
      kProgram);
  const std::string name = fs::path(file).filename().string();
  const std::string held = !fs::is_regular_file(fs::symlink_status(file, error))
                               ? "is there and is no file newspaper-play wrote"
                           : mark.IsOurs(name) ? "holds a session recorded before"
                           : mark.Lists(name)  ? "holds a recording changed since it was made"
                                               : "is there and was not written by newspaper-play";
  const std::string free = FreeNameBeside(file);
  return "--record " + simcmd::Escaped(file) + ": " + held +
         ", which a new recording does not replace; record to " +
         (free.empty() ? std::string("another file") : simcmd::Escaped(free) + ", a free name,") +
         " or add --force to replace it";
}

// Whether two paths name one file: by device and inode where both are there
// (a link or another spelling of the same path), else by the path itself.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  if (fs::exists(a, error) && fs::exists(b, error)) return fs::equivalent(a, b, error);
  return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

std::string SnapshotFolderProblem(const std::string& folder) {
  std::error_code error;
  const std::string shown = "--snapshots " + simcmd::Escaped(folder);
  if (const auto dangling = simcmd::DanglingLinkOn(folder)) return shown + ": " + *dangling;
  if (!fs::exists(folder, error)) return shown + ": no such folder";
  if (!fs::is_directory(folder, error)) return shown + ": is not a folder";
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return shown + ": cannot write into it: " + std::strerror(errno);
  return "";
}

}  // namespace

bool Session::ReadScenario() {
  simcmd::ScenarioFile file(options_.scenarioFile);
  if (!file.ReadAll(scenarioText_)) {
    error_ = "--scenario " + file.error();
    return false;
  }
  simcmd::ParsedScript parsed = simcmd::ParseScenario(scenarioText_, options_.scenarioFile);
  if (parsed.error) {
    error_ = parsed.error->Text();
    return false;
  }
  scenarioSteps_ = std::move(parsed.script.steps);
  return true;
}

std::string Session::FileProblem() {
  if (!options_.recordFile.empty() && !options_.callsFile.empty() &&
      SameFile(options_.recordFile, options_.callsFile)) {
    return "--record " + simcmd::Escaped(options_.recordFile) + " and --calls " +
           simcmd::Escaped(options_.callsFile) + " are one file: give each its own";
  }
  for (const std::string& problem :
       {NoFolderFor("--record", options_.recordFile), NoFolderFor("--calls", options_.callsFile),
        SnapshotFolderProblem(options_.snapshotDir)}) {
    if (!problem.empty()) return problem;
  }
  // Every file --force would replace is named, so that it replaces none unsaid.
  const std::string recording = RecordingProblem(options_.recordFile, options_.force);
  const std::string calls = NotOurs("--calls", options_.callsFile, options_.force);
  if (!recording.empty() || !calls.empty())
    return recording + (!recording.empty() && !calls.empty() ? "; and " : "") + calls;
  if (!options_.scenarioFile.empty() && scenarioSteps_.empty() && !ReadScenario()) return error_;
  return "";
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
  if (std::string problem = FileProblem(); !problem.empty()) {
    error_ = problem;
    return false;
  }
  writesFiles_ = true;
  if (!options_.callsFile.empty()) {
    calls_.open(options_.callsFile, std::ios::binary | std::ios::trunc);
    if (!calls_) {
      error_ = "--calls " + simcmd::Escaped(options_.callsFile) + ": cannot write it";
      return false;
    }
  }
  if (!StartGame(StartSteps())) return false;
  if (!options_.recordFile.empty() && !recorder_.Begin(options_.recordFile, Header())) {
    error_ = "--record " + simcmd::Escaped(options_.recordFile) + ": cannot write it";
    return false;
  }
  if (options_.missionsByDefault) {
    note_ = preview::PanelSection{
        "Started",
        {"with " + simcmd::EditionMissionNames() + " completed.",
         "From the game's first state, the page \"1 of 0\": newspaper-play --complete none"}};
  }
  return true;
}

bool Session::StartGame(const std::vector<StartStep>& steps) {
  input_.Clear();
  game_.Restart();
  drawing_.clear();
  for (const StartStep& step : steps) {
    if (!game_.Do(step.step)) {
      error_ = FailureText(step.option);
      return false;
    }
  }
  if (!game_.Load()) {
    error_ = FailureText();
    return false;
  }
  return true;
}

// The call log goes on through the restart, and the recording says it with
// the steps that set the fresh game up, so that it replays.
bool Session::Restart(const std::vector<StartStep>& steps) {
  recorder_.Finish();
  if (!StartGame(steps)) return false;
  recorder_.Record(simcmd::make::Restart());
  for (const StartStep& step : steps) {
    // A snapshot is newspaper-sim's picture, once a file; here it does nothing.
    if (step.step.kind != simcmd::StepKind::Snapshot) recorder_.Record(step.step);
  }
  return true;
}

bool Session::Reload(const std::string& modulePath, const std::string& shownName,
                     std::string& said) {
  const std::vector<StartStep> steps = SameStateSteps();
  const std::string before = game_.pluginPath();
  game_.UsePlugin(modulePath);
  if (Restart(steps)) {
    std::vector<std::string> state;
    for (const StartStep& step : steps) {
      if (step.step.kind != simcmd::StepKind::Screen) state.push_back(simcmd::PrintStep(step.step));
    }
    note_ = preview::PanelSection{"Reloaded the rebuilt plug-in", state};
    std::string joined;
    for (const std::string& line : state) joined += (joined.empty() ? "" : ", ") + line;
    said = "reloaded the rebuilt plug-in " + simcmd::Escaped(shownName) +
           " in a fresh game: " + joined;
    redraw_ = true;
    return true;
  }
  said = "the rebuilt plug-in did not start, the one before runs on in a fresh game: " + error_;
  error_.clear();
  game_.UsePlugin(before);
  if (!Restart(steps)) quit_ = true;
  Note("The rebuilt plug-in did not start", said);
  return false;
}

void Session::Note(std::string heading, const std::string& message) {
  preview::PanelSection note{std::move(heading), {}};
  for (std::size_t from = 0; from < message.size();) {
    const std::size_t colon = message.find(": ", from);
    note.lines.push_back(message.substr(from, colon - from));
    from = colon == std::string::npos ? message.size() : colon + 2;
  }
  note_ = std::move(note);
  redraw_ = true;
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
  // A note stays while the game is only looked at: the help, a pause, a snapshot.
  const bool looksOnly = key == DevKey::Help || key == DevKey::Pause || key == DevKey::StepFrame ||
                         key == DevKey::Snapshot;
  if (!looksOnly) note_.reset();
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
      for (const NewspaperEdition& edition : kNewspaperEditions) {
        const std::string mission(edition.mission);
        if (std::find(missions_.begin(), missions_.end(), mission) != missions_.end()) continue;
        missions_.push_back(mission);
        notice_ = "completed " + mission + ", restarted";
        if (!Restart(StartSteps())) quit_ = true;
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
      if (!Restart(StartSteps())) quit_ = true;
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

namespace {

// The picture without what moves in every frame: the frame number that
// leads the caption, and the clock.
FrameToDraw Still(FrameToDraw frame) {
  std::string& caption = frame.scene.caption;
  caption.erase(0, caption.find("  "));
  for (preview::PanelSection& section : frame.scene.panel) {
    if (section.heading == preview::kClockHeading) section.lines.clear();
  }
  return frame;
}

}  // namespace

std::optional<FrameToDraw> Session::PictureDue(bool played) {
  const bool asked = TakeRedraw();
  if (!played && !asked) return std::nullopt;
  FrameToDraw picture = Picture();
  FrameToDraw still = Still(picture);
  const bool due = asked || !picture.snapshotPath.empty() || still != lastStill_ ||
                   ++framesSincePicture_ >= kReadoutFrames;
  if (!due) return std::nullopt;
  lastStill_ = std::move(still);
  framesSincePicture_ = 0;
  return picture;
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
  // A note is the developer's news (a reload, why it failed): it heads the panel.
  if (note_) frame.scene.panel.insert(frame.scene.panel.begin(), *note_);
  if (help_) {
    // The help covers the view, in as many columns as it takes to be read whole.
    frame.scene.panelTitle = "Keys";
    frame.scene.panel = HelpSections();
    frame.scene.mostPanelColumns = kHelpColumns;
    frame.scene.map.shown = false;
  }
  frame.screen = {static_cast<double>(world.machine.screenWidth),
                  static_cast<double>(world.machine.screenHeight)};
  if (snapshot_) frame.snapshotPath = SnapshotPath();
  snapshot_ = false;
  return frame;
}

}  // namespace play
