// newspaper-sim: runs the newspaper seller plug-in in the simulated game
// through a scenario (the built-in road of one purchase, or a scenario file)
// and writes into the output folder (out/ unless --out says otherwise):
//   NN-<snapshot>.png   the frames the scenario pictured, at the screen's size
//   contact-sheet.png   all of them on one sheet
//   transcript.txt      frame by frame, what happened in the world
//   calls.txt           every native call, by the game's names
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "preview/Frame.h"
#include "sim/PluginModule.h"
#include "tools/newspaper-sim/DefaultScenario.h"
#include "tools/newspaper-sim/NameList.h"
#include "tools/newspaper-sim/OutputFolder.h"
#include "tools/newspaper-sim/ScenarioRunner.h"
#include "tools/newspaper-sim/ScenarioScript.h"

namespace {

constexpr const char* kUsage =
    "usage: newspaper-sim [--out DIR] [--plugin PATH] [SCENARIO_FILE]\n"
    "       newspaper-sim --print-default | --list | --version | --help\n"
    "Runs the plug-in in the simulated game through SCENARIO_FILE (the built-in road of one\n"
    "purchase when none is given) and writes pictures, a contact sheet, a transcript and the\n"
    "call log into DIR.\n"
    "\n"
    "  --out DIR        where the run's files go (default: out). DIR must be empty, missing, or\n"
    "                   hold an earlier run of this command; only that run's files are replaced.\n"
    "  --plugin PATH    the plug-in module to run (default: the one built beside this program)\n"
    "  --print-default  prints the built-in scenario\n"
    "  --list           prints the controls, keys, pad buttons and missions a scenario may name\n"
    "  --version        prints the version\n"
    "  --help           prints this\n"
    "The scenario format is described in scenarios/README.md.\n";

enum class Action { Run, Help, Version, List, PrintDefault };

struct Options {
  Action action = Action::Run;
  std::string out = "out";
  std::optional<std::string> plugin;
  std::optional<std::string> scenarioFile;
};

// The options, or what is wrong with them.
std::optional<std::string> ReadOptions(int argc, char** argv, Options& options) {
  const std::map<std::string, Action> actions = {{"--help", Action::Help}, {"-h", Action::Help},
                                                 {"--version", Action::Version}, {"--list", Action::List},
                                                 {"--print-default", Action::PrintDefault}};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" || arg == "--plugin") {
      if (i + 1 == argc) return arg + " needs a value";
      if (arg == "--out") {
        options.out = argv[++i];
      } else {
        options.plugin = argv[++i];
      }
    } else if (const auto action = actions.find(arg); action != actions.end()) {
      options.action = action->second;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else if (options.scenarioFile) {
      return "one scenario file at a time, got " + *options.scenarioFile + " and " + arg;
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
  const std::string plugin = options.plugin.value_or(sim::DefaultPluginPath());

  std::string text = simcmd::kDefaultScenario;
  std::string file = simcmd::kDefaultScenarioFile;
  if (options.scenarioFile) {
    std::ifstream in(*options.scenarioFile, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "newspaper-sim: cannot read the scenario file %s\n", options.scenarioFile->c_str());
      return 1;
    }
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
    file = *options.scenarioFile;
  }

  const simcmd::ParsedScript parsed = simcmd::ParseScenario(text, file);
  if (parsed.error) {
    std::fprintf(stderr, "%s\n", parsed.error->Text().c_str());
    return 1;
  }
  for (const simcmd::ScriptError& warning : parsed.warnings) std::fprintf(stderr, "%s\n", warning.Text().c_str());
  const simcmd::RunResult run = simcmd::RunScenario(parsed.script, plugin);
  if (run.error) {
    std::fprintf(stderr, "%s\n", run.error->Text().c_str());
    return 1;
  }

  simcmd::OutputFolder out(options.out);
  std::vector<preview::SheetEntry> sheet;
  std::vector<std::string> pictures;
  for (std::size_t i = 0; i < run.snapshots.size() && out.ok(); ++i) {
    const simcmd::Snapshot& snapshot = run.snapshots[i];
    pictures.push_back(snapshot.fileName);
    if (!snapshot.image->WritePng(out.Staged(pictures.back()).string())) out.Fail("cannot write " + pictures.back());
    sheet.push_back({snapshot.image.get(), std::to_string(i + 1) + ". " + snapshot.name + " (frame " +
                                               std::to_string(snapshot.frame) + ")"});
  }
  if (out.ok() && !sheet.empty()) {
    const preview::Image contact =
        preview::RenderContactSheet(sheet, 4, 480, "The newspaper seller, " + file);
    if (!contact.WritePng(out.Staged("contact-sheet.png").string())) out.Fail("cannot write contact-sheet.png");
  }
  out.WriteText("transcript.txt", "Scenario " + file + ", " + simcmd::CountOf(run.framesRun, "frame") + ".\n\n" +
                                      run.transcript);
  out.WriteText("calls.txt", run.calls);
  if (!out.Commit()) {
    std::fprintf(stderr, "newspaper-sim: %s\n", out.error().c_str());
    return 1;
  }

  std::printf("Ran %s: %d frames, %zu pictures.\n", file.c_str(), run.framesRun, pictures.size());
  for (const std::string& picture : pictures) std::printf("  %s/%s\n", options.out.c_str(), picture.c_str());
  if (!sheet.empty()) std::printf("Contact sheet: %s/contact-sheet.png\n", options.out.c_str());
  std::printf("Transcript:    %s/transcript.txt\n", options.out.c_str());
  std::printf("Native calls:  %s/calls.txt\n", options.out.c_str());
  return 0;
}

}  // namespace
