/*
 * Turns the program's arguments into a Command. ReadCommand walks them in order, sets the plain
 * flags itself and hands each option that takes a value to ReadValue, which checks and stores it.
 * Problems come back as text: an empty string means success, and the first problem ends the
 * reading, with the command filled only up to that point. Defaults that depend on which options
 * were given are worked out after the walk, so the order of the options does not change them.
 */
#include "tools/newspaper-play/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "seller-driver/GameVariants.h"
#include "seller-driver/SellerDriver.h"
#include "tools/scenario/ScenarioScript.h"

namespace play {

// The ranges and defaults in this text are written by hand: ReadSize, ReadValue and ReadCommand
// hold the checks themselves, so a change to one needs the same change here.
const char* const kUsage =
    "usage: newspaper-play [OPTION]...\n"
    "Plays the plug-in in the simulated game in a window. F1 in the window shows the keys.\n"
    "\n"
    "  --screen WxH       the simulated screen, 320x240 to 7680x4320 (default 1920x1080)\n"
    "  --window WxH       the window's size at the start (default: two thirds of the screen)\n"
    "  --place DISTANCE   the player starts DISTANCE units from the seller's spot (default 20)\n"
    "  --hour H           the game clock's hour at the start, 0 to 23 (default: the game's)\n"
    "  --complete MISSION a story mission completed before the start: MAR1, RBCH11, MAR8 or\n"
    "                     FIN2, one each time (default: all four, so the seller has editions;\n"
    "                     --complete none starts from the game's first state)\n"
    "  --kind POINT       the game is the kind one on POINT, one each time: seller-model, hold,\n"
    "                     cameras, textures, pause-menu, scenario-task, or all (default: the\n"
    "                     unkind game on every point, as `game POINT kind` would change it)\n"
    "  --scenario FILE    plays a scenario file first and hands over at its end\n"
    "  --record FILE      writes the session as a scenario file as it is played (a new FILE)\n"
    "  --calls FILE       writes every native call, frame by frame, as newspaper-sim's calls.txt\n"
    "  --force            replaces the --record file (a recording is never replaced without\n"
    "                     it) and a --calls file that is not this program's own\n"
    "  --snapshots DIR    where F12 writes its pictures (default: the current folder)\n"
    "  --plugin PATH      the plug-in module to run (default: the one built beside this program)\n"
    "  --watch            reloads the plug-in module when a build replaces it, in a fresh game\n"
    "                     at the same place, hour and missions\n"
    "  --help             prints this\n"
    "The scenario format is described in scenarios/README.md.\n";

namespace {

template <typename Number>
std::optional<Number> Read(std::string_view text) {
  Number value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit and still reports success, so the
  // end is compared as well: "12x" is refused though 12 was read. Empty text, a leading space or
  // plus sign, and a number too large for the type are refused too.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// "1366x768", within the sizes the game's screens have.
bool ReadSize(std::string_view text, int& width, int& height) {
  // Splits at the first small x. In "800x600x2" the second part is "600x2", which Read refuses.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  const auto w = Read<int>(text.substr(0, x));
  const auto h = Read<int>(text.substr(x + 1));
  if (!w || !h || *w < 320 || *w > 7680 || *h < 240 || *h > 4320) return false;
  // Written only once both numbers have passed, so a refused size leaves the caller's values as
  // they were.
  width = *w;
  height = *h;
  return true;
}

// Reads the value of one option; what is wrong with it, or nothing.
std::string ReadValue(const std::string& option, const std::string& value, Command& command) {
  Options& options = command.options;
  const std::string shown = option + " " + simcmd::Echo(value) + ": ";
  if (option == "--screen" || option == "--window") {
    // The references pick the pair to fill, so one check and one message serve both options.
    int& width = option == "--screen" ? options.screenWidth : options.windowWidth;
    int& height = option == "--screen" ? options.screenHeight : options.windowHeight;
    if (!ReadSize(value, width, height))
      return shown + "expected a size WIDTHxHEIGHT from 320x240 to 7680x4320 pixels";
  } else if (option == "--place") {
    const auto place = Read<float>(value);
    // from_chars also reads "inf" and "nan" as floats. NaN is not less than zero, so the sign test
    // alone would let it through.
    if (!place || !std::isfinite(*place) || *place < 0.0f)
      return shown + "expected a distance from the seller's spot (0 or more units)";
    options.place = *place;
  } else if (option == "--hour") {
    const auto hour = Read<int>(value);
    if (!hour || *hour < 0 || *hour > 23) return shown + "expected an hour from 0 to 23";
    options.hour = hour;
  } else if (option == "--complete") {
    // Set for "none" as well, which is what keeps ReadCommand from filling in the missions by
    // default.
    command.missionsGiven = true;
    if (value == "none") {
      command.noMissions = true;
    } else if (const std::string mission = simcmd::EditionMission(value); !mission.empty()) {
      options.missions.push_back(mission);
    } else {
      return shown + "expected a mission of the seller's page (" + simcmd::EditionMissionNames() +
             ") or none";
    }
    // Tested after either branch, so "none" and a mission clash whichever comes first. "none"
    // given twice passes.
    if (command.noMissions && !options.missions.empty())
      return "--complete none: goes with no other --complete";
  } else if (option == "--kind") {
    if (simcmd::SameName(value, simcmd::kAllVariants)) {
      options.kindPoints.emplace_back(simcmd::kAllVariants);
    } else if (const seller::VariantInfo* variant = seller::FindVariant(value)) {
      // Stores the name from the table of variants, not the text as it was typed.
      options.kindPoints.emplace_back(variant->name);
    } else {
      return shown + "expected a point of the game (" + simcmd::VariantNames() + ") or all";
    }
  } else if (option == "--scenario") {
    // The paths from here on are stored as given; nothing is opened or looked up while reading.
    options.scenarioFile = value;
  } else if (option == "--record") {
    options.recordFile = value;
  } else if (option == "--calls") {
    options.callsFile = value;
  } else if (option == "--snapshots") {
    options.snapshotDir = value;
  } else if (option == "--plugin") {
    options.pluginPath = value;
  }
  return "";
}

}  // namespace

std::string ReadCommand(int argc, char** argv, const std::string& defaultPlugin, Command& command) {
  Options& options = command.options;
  // Set before the walk, so that --plugin can replace it.
  options.pluginPath = defaultPlugin;
  // An option listed here needs its own branch in ReadValue, which returns success for a name it
  // does not match.
  constexpr std::string_view kWithValue[] = {"--screen",   "--window",    "--place",    "--hour",
                                             "--complete", "--kind",      "--scenario", "--record",
                                             "--calls",    "--snapshots", "--plugin"};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      // Reading goes on after --help, so a bad option later on the line is still reported.
      command.help = true;
    } else if (arg == "--watch") {
      command.watch = true;
    } else if (arg == "--force") {
      options.force = true;
    } else if (std::find(std::begin(kWithValue), std::end(kWithValue), arg) !=
               std::end(kWithValue)) {
      // Only an option at the very end lacks a value; otherwise the next argument is taken
      // whatever it looks like. "--place --force" is thus refused as a bad distance.
      if (i + 1 == argc) return arg + ": needs a value";
      if (std::string problem = ReadValue(arg, argv[++i], command); !problem.empty())
        return problem;
    } else {
      return "unknown option " + simcmd::Echo(arg) + " (--help lists them)";
    }
  }
  // A first session shows the editions to buy; the game's own first state is asked for.
  if (!command.missionsGiven && options.scenarioFile.empty()) {
    for (const NewspaperEdition& edition : kNewspaperEditions)
      options.missions.emplace_back(edition.mission);
    options.missionsByDefault = true;
  }
  // Zero means no --window was given, since ReadSize accepts no width below 320. Multiplying
  // before dividing keeps the whole-number result right: 1920x1080 gives 1280x720, and a width of
  // 1000 gives 666.
  if (options.windowWidth == 0) {
    options.windowWidth = options.screenWidth * 2 / 3;
    options.windowHeight = options.screenHeight * 2 / 3;
  }
  return "";
}

}  // namespace play
