// newspaper-sim: runs the newspaper seller plug-in in the simulated game
// through a scenario (the built-in road of one purchase, or a scenario file)
// and writes into the output folder (out/ unless --out says otherwise):
//   NN-<snapshot>.png   the frames the scenario pictured, at the screen's size
//   contact-sheet.png   all of them on one sheet
//   transcript.txt      frame by frame, what happened in the world
//   calls.txt           every native call, by the game's names
//   animation.webp      with --animation, the run as an animated picture
//   .newspaper-sim-files the mark: the files above, which the next run replaces
// It writes only into a new or empty folder or one holding nothing but its
// own earlier run, and refuses any other before a frame runs (exit status 2);
// a scenario that is wrong, or a step that cannot be done, exits with 1 and
// leaves the output as it was, as does a run stopped by a signal.
#include <signal.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "preview/Frame.h"
#include "preview/WorldPanel.h"
#include "seller-driver/GameVariants.h"
#include "tools/newspaper-sim/DefaultScenario.h"
#include "tools/newspaper-sim/OutputFolder.h"
#include "tools/newspaper-sim/RunFiles.h"
#include "tools/newspaper-sim/ScenarioRunner.h"
#include "tools/newspaper-sim/Transcript.h"
#include "tools/scenario/DefaultPlugin.h"
#include "tools/scenario/Echo.h"
#include "tools/scenario/NameList.h"
#include "tools/scenario/ScenarioFile.h"
#include "tools/scenario/ScenarioScript.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: newspaper-sim [--out DIR] [--force] [--plugin PATH] [--animation] [--kind POINT]...\n"
    "                     [SCENARIO_FILE]\n"
    "       newspaper-sim --print-default | --list | --version | --help\n"
    "Runs the plug-in in the simulated game through SCENARIO_FILE (the built-in road of one\n"
    "purchase when none is given) and writes pictures, a contact sheet, a transcript and the\n"
    "call log into DIR.\n"
    "\n"
    "  --out DIR        where the run's files go (default: out). DIR must be empty, missing, or\n"
    "                   hold an earlier run of this command; only that run's files are replaced,\n"
    "                   and only while they are as it wrote them.\n"
    "  --force          writes into DIR even when it holds other files: those of the run's names\n"
    "                   are replaced, the rest are left alone\n"
    "  --plugin PATH    the plug-in module to run (default: the one built beside this program)\n"
    "  --animation      also writes animation.webp, the run as an animated picture (every\n"
    "                   second frame, 960 pixels wide, at most a minute)\n"
    "  --kind POINT     the game is the kind one on POINT, in every fresh game of the run, as\n"
    "                   `game POINT kind` would make it (points: seller-model, hold, cameras,\n"
    "                   textures, pause-menu, scenario-task; all for every one); unkind by "
    "default\n"
    "  --print-default  prints the built-in scenario\n"
    "  --list           prints the controls, keys, pad buttons, missions and points of the game a\n"
    "                   scenario may name\n"
    "  --version        prints the version\n"
    "  --help           prints this\n"
    "The scenario format is described in scenarios/README.md.\n";

enum class Action { Run, Help, Version, List, PrintDefault };

struct Options {
  Action action = Action::Run;
  std::string out = "out";
  bool force = false;
  std::optional<std::string> plugin;
  std::optional<std::string> scenarioFile;
  bool animation = false;
  std::vector<std::string> kindPoints;
};

// The point a --kind value names, in its own spelling, or "all"; nothing when none.
std::optional<std::string> KindPoint(const std::string& value) {
  if (simcmd::SameName(value, simcmd::kAllVariants)) return std::string(simcmd::kAllVariants);
  if (const seller::VariantInfo* variant = seller::FindVariant(value))
    return std::string(variant->name);
  return std::nullopt;
}

// The options, or what is wrong with them.
std::optional<std::string> ReadOptions(int argc, char** argv, Options& options) {
  const std::map<std::string, Action> actions = {{"--help", Action::Help},
                                                 {"-h", Action::Help},
                                                 {"--version", Action::Version},
                                                 {"--list", Action::List},
                                                 {"--print-default", Action::PrintDefault}};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" || arg == "--plugin" || arg == "--kind") {
      if (i + 1 == argc) return arg + " needs a value";
      const std::string value = argv[++i];
      if (arg == "--out") {
        options.out = value;
      } else if (arg == "--plugin") {
        options.plugin = value;
      } else if (const auto point = KindPoint(value)) {
        options.kindPoints.push_back(*point);
      } else {
        return "--kind " + simcmd::Escaped(value) + ": expected a point of the game (one of " +
               simcmd::VariantNames() + ", or all)";
      }
    } else if (arg == "--force") {
      options.force = true;
    } else if (arg == "--animation") {
      options.animation = true;
    } else if (const auto action = actions.find(arg); action != actions.end()) {
      options.action = action->second;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + simcmd::Escaped(arg);
    } else if (options.scenarioFile) {
      return "one scenario file at a time, got " + simcmd::Escaped(*options.scenarioFile) +
             " and " + simcmd::Escaped(arg);
    } else {
      options.scenarioFile = arg;
    }
  }
  return std::nullopt;
}

}  // namespace

namespace {
int Main(int argc, char** argv);
}

int main(int argc, char** argv) {
  const int status = Main(argc, argv);
  preview::ReleaseDrawingCaches();
  return status;
}

namespace {

// The signal that asked the run to stop, or 0.
volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int signal) { g_stopSignal = signal; }

void CatchStopSignals() {
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

// Ends the command the way the signal would have, once its staging is gone.
int StopAsAsked(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  return 128 + signal;
}

// Where the scenario's lines come from: the file named, or the built-in one.
class ScenarioLines {
 public:
  explicit ScenarioLines(const std::optional<std::string>& file)
      : name_(file.value_or(simcmd::kDefaultScenarioFile)) {
    if (file) file_.emplace(*file);
  }
  const std::string& name() const { return name_; }
  // Why the file cannot be read, if it cannot.
  std::optional<std::string> problem() const {
    if (file_ && !file_->ok()) return file_->error();
    return std::nullopt;
  }
  // The lines from the first, until the end or a stop signal.
  simcmd::LineSource FromTheStart() {
    if (!file_) return simcmd::LinesOf(simcmd::kDefaultScenario);
    file_->Rewind();
    return [this](std::string& line) { return g_stopSignal == 0 && file_->ReadLine(line); };
  }

 private:
  std::string name_;
  std::optional<simcmd::ScenarioFile> file_;
};

// The scenario read through once before anything runs: a mistake anywhere
// in it is found before a frame runs or a file is written. Only what the run
// needs to know ahead is kept: the names of its pictures.
std::optional<std::string> CheckScenario(simcmd::ScenarioReader& reader,
                                         std::vector<std::string>& snapshots) {
  while (const auto step = reader.Next()) {
    if (step->kind == simcmd::StepKind::Snapshot) snapshots.push_back(step->name);
    for (const simcmd::ScriptError& warning : reader.TakeWarnings())
      std::fprintf(stderr, "%s\n", warning.Text().c_str());
  }
  if (reader.error()) return reader.error()->Text();
  if (!reader.framesRun() && g_stopSignal == 0) {
    return simcmd::ScriptError{reader.file(), 0,
                               "no steps that play a frame (a run needs a wait, walk, press, "
                               "hold or hold-prompt)"}
        .Text();
  }
  return std::nullopt;
}

// The names of the files the run will write.
std::vector<std::string> RunFileNames(const std::vector<std::string>& snapshots, bool animation) {
  std::vector<std::string> names = {"transcript.txt", "calls.txt"};
  if (animation) names.push_back("animation.webp");
  if (!snapshots.empty()) names.push_back("contact-sheet.png");
  const auto pictures = static_cast<long long>(snapshots.size());
  for (long long i = 0; i < pictures; ++i)
    names.push_back(simcmd::PictureFileName(i + 1, pictures, snapshots[i]));
  return names;
}

void PrintSummary(const std::string& file, const simcmd::RunResult& run,
                  const simcmd::RunFiles& files, const simcmd::OutputFolder& out) {
  std::printf("Ran %s: %s, %s bought, %s spent, %s.\n", simcmd::Escaped(file).c_str(),
              simcmd::CountOf(run.framesRun, "frame").c_str(),
              simcmd::CountOf(run.papersBought, "paper").c_str(),
              preview::Cash(run.cashSpentCents).c_str(),
              simcmd::CountOf(static_cast<long long>(files.pictures().size()), "picture").c_str());
  for (const std::string& picture : files.pictures())
    std::printf("  %s\n", out.Shown(picture).c_str());
  std::printf("Transcript:    %s\n", out.Shown("transcript.txt").c_str());
  std::printf("Native calls:  %s\n", out.Shown("calls.txt").c_str());
  if (files.hasAnimation()) std::printf("Animation:     %s\n", out.Shown("animation.webp").c_str());
  if (files.hasSheet()) {
    std::printf("Look at the pictures: open %s\n", out.Shown("contact-sheet.png").c_str());
  } else {
    std::printf("Read what happened: open %s\n", out.Shown("transcript.txt").c_str());
  }
}

int Main(int argc, char** argv) {
  Options options;
  if (const auto problem = ReadOptions(argc, argv, options)) {
    std::fprintf(stderr, "newspaper-sim: %s\n%s", problem->c_str(), kUsage);
    return 2;
  }
  switch (options.action) {
    case Action::Help:
      std::fputs(kUsage, stdout);
      return 0;
    case Action::Version:
      std::printf("newspaper-sim %s\n", NS_VERSION);
      return 0;
    case Action::List:
      std::fputs(simcmd::NameList().c_str(), stdout);
      return 0;
    case Action::PrintDefault:
      std::fputs(simcmd::kDefaultScenario, stdout);
      return 0;
    case Action::Run:
      break;
  }
  CatchStopSignals();  // from here on, so that Ctrl+C stops the reading of a file too
  const std::string plugin =
      options.plugin.value_or(simcmd::DefaultPluginModule(NS_PLUGIN_FROM_PROGRAM));
  if (std::error_code error; !fs::is_regular_file(plugin, error)) {
    std::fprintf(stderr,
                 "newspaper-sim: no plug-in at %s (build it with `make demo`, or name one with "
                 "--plugin PATH)\n",
                 simcmd::Escaped(plugin).c_str());
    return 2;
  }

  ScenarioLines lines(options.scenarioFile);
  if (const auto problem = lines.problem()) {
    std::fprintf(stderr, "%s\n", problem->c_str());
    return 1;
  }
  simcmd::ScenarioReader check(lines.FromTheStart(), lines.name());
  std::vector<std::string> snapshots;
  const auto mistake = CheckScenario(check, snapshots);
  if (g_stopSignal != 0) return StopAsAsked(g_stopSignal);
  if (const auto problem = mistake ? mistake : lines.problem()) {
    std::fprintf(stderr, "%s\n", problem->c_str());
    return 1;
  }

  simcmd::OutputFolder out(options.out, options.force, RunFileNames(snapshots, options.animation));
  if (!out.ok()) {
    std::fprintf(stderr, "newspaper-sim: %s\n", out.error().c_str());
    return 2;
  }
  simcmd::RunFiles files(out, lines.name(), options.animation);
  simcmd::RunSinks sinks = files.sinks();
  sinks.stop = &g_stopSignal;
  // Read again as it runs, a step at a time; its warnings were said above.
  simcmd::ScenarioReader reader(lines.FromTheStart(), lines.name());
  const simcmd::StepFeed steps{
      .file = lines.name(), .snapshots = check.snapshots(), .next = [&reader] {
        auto step = reader.Next();
        reader.TakeWarnings();
        return step;
      }};
  sinks.kindPoints = options.kindPoints;
  const simcmd::RunResult run = simcmd::RunScenario(steps, plugin, sinks);
  if (g_stopSignal != 0) {
    out.Discard();
    std::fprintf(stderr, "newspaper-sim: stopped; %s is as it was\n",
                 simcmd::Escaped(options.out).c_str());
    return StopAsAsked(g_stopSignal);
  }
  // A file changed while it ran is refused as a mistake would be.
  std::optional<std::string> failure = run.error        ? run.error->Text()
                                       : reader.error() ? reader.error()->Text()
                                                        : lines.problem();
  if (!failure && reader.steps() != check.steps()) {
    failure = simcmd::ScriptError{lines.name(), 0,
                                  "changed while it ran (" + std::to_string(check.steps()) +
                                      " steps when checked, " + std::to_string(reader.steps()) +
                                      " when run); run it again"}
                  .Text();
  }
  if (failure) {
    std::fprintf(stderr, "%s\n", failure->c_str());
    return 1;
  }
  if (!files.Finish(run) || !out.Commit()) {
    std::fprintf(stderr, "newspaper-sim: %s\n", out.error().c_str());
    return 1;
  }
  PrintSummary(lines.name(), run, files, out);
  return 0;
}

}  // namespace
