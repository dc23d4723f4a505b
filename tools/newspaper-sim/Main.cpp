// newspaper-sim: runs the newspaper seller plug-in in the simulated game
// through a scenario (the built-in road of one purchase, or a scenario file)
// and writes into the output folder (out/ unless --out says otherwise):
//   NN-<snapshot>.png   the frames the scenario pictured, at the screen's size
//   contact-sheet.png   all of them on one sheet
//   transcript.txt      frame by frame, what happened in the world
//   calls.txt           every native call, by the game's names
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "preview/Frame.h"
#include "sim/PluginModule.h"
#include "tools/newspaper-sim/DefaultScenario.h"
#include "tools/newspaper-sim/OutputFolder.h"
#include "tools/newspaper-sim/ScenarioRunner.h"
#include "tools/newspaper-sim/ScenarioScript.h"

namespace {

constexpr const char* kUsage =
    "usage: newspaper-sim [--out DIR] [--plugin PATH] [SCENARIO_FILE]\n"
    "       newspaper-sim --print-default\n"
    "Runs the plug-in in the simulated game through SCENARIO_FILE (the built-in road of one\n"
    "purchase when none is given) and writes pictures, a contact sheet and a transcript into\n"
    "DIR (default: out). The scenario format is described in scenarios/README.md.\n";

struct Options {
  std::string out = "out";
  std::string plugin = sim::DefaultPluginPath();
  std::string scenarioFile;
  bool printDefault = false;
};

bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--out" || arg == "--plugin") && i + 1 < argc) {
      (arg == "--out" ? options.out : options.plugin) = argv[++i];
    } else if (arg == "--print-default") {
      options.printDefault = true;
    } else if (arg == "--help" || arg == "-h" || (!arg.empty() && arg[0] == '-') || !options.scenarioFile.empty()) {
      return false;
    } else {
      options.scenarioFile = arg;
    }
  }
  return true;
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
  if (!ReadOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (options.printDefault) {
    std::fputs(simcmd::kDefaultScenario, stdout);
    return 0;
  }

  std::string text = simcmd::kDefaultScenario;
  std::string file = simcmd::kDefaultScenarioFile;
  if (!options.scenarioFile.empty()) {
    std::ifstream in(options.scenarioFile, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "newspaper-sim: cannot read the scenario file %s\n", options.scenarioFile.c_str());
      return 1;
    }
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
    file = options.scenarioFile;
  }

  const simcmd::ParsedScript parsed = simcmd::ParseScenario(text, file);
  if (parsed.error) {
    std::fprintf(stderr, "%s\n", parsed.error->Text().c_str());
    return 1;
  }
  const simcmd::RunResult run = simcmd::RunScenario(parsed.script, options.plugin);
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
  out.WriteText("transcript.txt", "Scenario " + file + ", " + std::to_string(run.framesRun) + " frames.\n\n" +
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
