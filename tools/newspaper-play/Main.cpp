// newspaper-play: the newspaper seller plug-in in the simulated game, live in
// a window: one game frame per displayed frame, at the game clock's pace,
// played with the game's keyboard keys or a gamepad. F1 shows the keys.
// `--help` lists the options. Exit status: 0 when the session ended as asked
// (Ctrl+Q, the window closed), 2 for a command line, a file or a display it
// will not start with (before anything is written), 1 when the plug-in could
// not be started, 128 + the signal when a signal ended it (130 for Ctrl+C).
#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "preview/Image.h"
#include "sim/World.h"
#include "tools/newspaper-play/Events.h"
#include "tools/newspaper-play/FrameDrawer.h"
#include "tools/newspaper-play/PluginWatch.h"
#include "tools/newspaper-play/Session.h"
#include "tools/newspaper-play/Window.h"
#include "tools/scenario/DefaultPlugin.h"
#include "tools/scenario/ScenarioScript.h"

namespace {

constexpr const char* kUsage =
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
    "  --scenario FILE    plays a scenario file first and hands over at its end\n"
    "  --record FILE      writes the session as a scenario file as it is played\n"
    "  --calls FILE       writes every native call, frame by frame, as newspaper-sim's calls.txt\n"
    "  --force            replaces a --record or --calls file that is not this program's own\n"
    "  --snapshots DIR    where F12 writes its pictures (default: the current folder)\n"
    "  --plugin PATH      the plug-in module to run (default: the one built beside this program)\n"
    "  --watch            reloads the plug-in module when a build replaces it, in a fresh game\n"
    "                     at the same place, hour and missions\n"
    "  --help             prints this\n"
    "The scenario format is described in scenarios/README.md.\n";

constexpr const char* kNoDisplay = "no display: set DISPLAY or run under xvfb-run";

// The signal that asked the session to end, or 0.
volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int signal) { g_stopSignal = signal; }

template <typename Number>
std::optional<Number> Read(std::string_view text) {
  Number value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// "1366x768", within the sizes the game's screens have.
bool ReadSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  const auto w = Read<int>(text.substr(0, x));
  const auto h = Read<int>(text.substr(x + 1));
  if (!w || !h || *w < 320 || *w > 7680 || *h < 240 || *h > 4320) return false;
  width = *w;
  height = *h;
  return true;
}

struct Command {
  play::Options options;
  bool help = false;
  bool watch = false;
  bool missionsGiven = false;
  bool noMissions = false;
};

// Reads the value of one option; what is wrong with it, or nothing.
std::string ReadValue(const std::string& option, const std::string& value, Command& command) {
  play::Options& options = command.options;
  const std::string shown = option + " " + simcmd::Echo(value) + ": ";
  if (option == "--screen" || option == "--window") {
    int& width = option == "--screen" ? options.screenWidth : options.windowWidth;
    int& height = option == "--screen" ? options.screenHeight : options.windowHeight;
    if (!ReadSize(value, width, height))
      return shown + "expected a size WIDTHxHEIGHT from 320x240 to 7680x4320 pixels";
  } else if (option == "--place") {
    const auto place = Read<float>(value);
    if (!place || !std::isfinite(*place) || *place < 0.0f)
      return shown + "expected a distance from the seller's spot (0 or more units)";
    options.place = *place;
  } else if (option == "--hour") {
    const auto hour = Read<int>(value);
    if (!hour || *hour < 0 || *hour > 23) return shown + "expected an hour from 0 to 23";
    options.hour = hour;
  } else if (option == "--complete") {
    command.missionsGiven = true;
    if (value == "none") {
      command.noMissions = true;
    } else if (const std::string mission = simcmd::EditionMission(value); !mission.empty()) {
      options.missions.push_back(mission);
    } else {
      return shown + "expected a mission of the seller's page (" + simcmd::EditionMissionNames() +
             ") or none";
    }
    if (command.noMissions && !options.missions.empty())
      return "--complete none: goes with no other --complete";
  } else if (option == "--scenario") {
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

// The command line, or what is wrong with it.
std::string ReadCommand(int argc, char** argv, Command& command) {
  play::Options& options = command.options;
  options.pluginPath = simcmd::DefaultPluginModule(NS_PLUGIN_FROM_PROGRAM);
  constexpr std::string_view kWithValue[] = {"--screen",    "--window",   "--place",  "--hour",
                                             "--complete",  "--scenario", "--record", "--calls",
                                             "--snapshots", "--plugin"};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      command.help = true;
    } else if (arg == "--watch") {
      command.watch = true;
    } else if (arg == "--force") {
      options.force = true;
    } else if (std::find(std::begin(kWithValue), std::end(kWithValue), arg) !=
               std::end(kWithValue)) {
      if (i + 1 == argc) return arg + ": needs a value";
      if (std::string problem = ReadValue(arg, argv[++i], command); !problem.empty())
        return problem;
    } else {
      return "unknown option " + simcmd::Echo(arg) + " (--help lists them)";
    }
  }
  // A first session shows the editions to buy; the game's own first state is asked for.
  if (!command.missionsGiven && options.scenarioFile.empty()) {
    for (const sim::EditionMission& mission : sim::kEditionMissions)
      options.missions.emplace_back(mission.name);
    options.missionsByDefault = true;
  }
  if (options.windowWidth == 0) {
    options.windowWidth = options.screenWidth * 2 / 3;
    options.windowHeight = options.screenHeight * 2 / 3;
  }
  return "";
}

// Ends the program as the signal would have, once the session is written out.
int StatusOfSignal(int signal) { return 128 + signal; }

class Stopwatch {
 public:
  using Clock = std::chrono::steady_clock;
  // Time runs only while the session is not paused.
  void Tick(bool paused) {
    const auto now = Clock::now();
    if (!paused) played_ += now - last_;
    last_ = now;
  }
  double seconds() const { return std::chrono::duration<double>(played_).count(); }

 private:
  Clock::time_point last_ = Clock::now();
  Clock::duration played_{};
};

// Loads a rebuilt plug-in when the watch has one, and says so.
void Watch(play::PluginWatch& watch, play::Session& session) {
  switch (watch.Poll(play::PluginWatch::Clock::now())) {
    case play::PluginWatch::Seen::Nothing:
      return;
    case play::PluginWatch::Seen::Rebuilt: {
      std::string said;
      if (session.Reload(watch.candidate(), watch.module(), said)) {
        watch.Took();
        std::printf("newspaper-play: %s\n", said.c_str());
        std::fflush(stdout);
      } else {
        watch.Refused(said);
        session.Note("The rebuilt plug-in did not start", watch.why());
        std::fprintf(stderr, "newspaper-play: %s\n", watch.why().c_str());
      }
      return;
    }
    case play::PluginWatch::Seen::Broken:
      session.Note("The rebuilt plug-in cannot be loaded",
                   "the one before runs on: " + watch.why());
      std::fprintf(stderr,
                   "newspaper-play: the rebuilt plug-in cannot be loaded, the one before runs "
                   "on: %s\n",
                   watch.why().c_str());
      return;
  }
}

int Play(const play::Options& options, play::PluginWatch* watch) {
  play::Session session(options);
  if (std::string problem = session.FileProblem(); !problem.empty()) {
    std::fprintf(stderr, "newspaper-play: %s\n", problem.c_str());
    return 2;
  }
  if (play::DisplayMissing()) {
    std::fprintf(stderr, "newspaper-play: %s\n", kNoDisplay);
    return 2;
  }
  play::Window window(options.windowWidth, options.windowHeight);
  if (!window.ok()) {
    std::fprintf(stderr, "newspaper-play: %s\n",
                 window.noDisplay() ? kNoDisplay : window.error().c_str());
    return window.noDisplay() ? 2 : 1;
  }
  if (!session.Start()) {
    const std::string& error = session.error();
    std::fprintf(stderr, "newspaper-play: %s\n",
                 (watch != nullptr ? watch->Named(error) : error).c_str());
    return 1;
  }
  std::printf("newspaper-play: playing%s%s%s. F1 in the window shows the keys.\n",
              options.recordFile.empty() ? "" : ", recording to ",
              simcmd::Escaped(options.recordFile).c_str(),
              watch != nullptr ? ", reloading the plug-in when it is rebuilt" : "");
  if (options.missionsByDefault) {
    std::printf(
        "newspaper-play: started with %s completed; from the game's first state, the page \"1 "
        "of 0\": newspaper-play --complete none\n",
        simcmd::EditionMissionNames().c_str());
  }
  std::fflush(stdout);

  int lateFrames = 0;
  bool closed = false;
  {
    play::FrameDrawer drawer;
    drawer.Hand(session.Picture());
    const auto period = std::chrono::milliseconds(session.game().world().machine.frameMilliseconds);
    Stopwatch played;
    auto due = std::chrono::steady_clock::now();
    while (g_stopSignal == 0 && !session.quit()) {
      if (!play::HandleEvents(session, window)) {
        closed = true;
        break;
      }
      if (watch != nullptr) Watch(*watch, session);
      if (session.PlayFrame() || session.TakeRedraw()) drawer.Hand(session.Picture());
      if (auto picture = drawer.TakeFinished()) window.Show(*picture);
      // One game frame per displayed frame, at the game clock's pace.
      due += period;
      const auto now = std::chrono::steady_clock::now();
      if (now > due) {
        if (!session.paused()) ++lateFrames;
        due = now;
      } else {
        std::this_thread::sleep_until(due);
      }
      played.Tick(session.paused());
    }
    session.Finish();
    const double seconds = played.seconds();
    const play::DrawTimes times = drawer.times();
    std::printf(
        "newspaper-play: %s after %d frames in %.1f s of play (%.1f frames a second, %d late); "
        "a picture took %.1f ms on average, %.1f ms at most.\n",
        closed              ? "the window was closed"
        : g_stopSignal != 0 ? "interrupted"
                            : "quit",
        session.framesPlayed(), seconds, seconds > 0 ? session.framesPlayed() / seconds : 0.0,
        lateFrames, times.pictures > 0 ? times.totalMilliseconds / times.pictures : 0.0,
        times.longestMilliseconds);
    if (!options.recordFile.empty())
      std::printf("newspaper-play: recorded to %s\n", simcmd::Escaped(options.recordFile).c_str());
  }
  // A restart that could not start the game again ends the session.
  if (!session.error().empty()) {
    std::fprintf(stderr, "newspaper-play: %s\n", session.error().c_str());
    return 1;
  }
  return g_stopSignal != 0 ? StatusOfSignal(g_stopSignal) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Command command;
  if (std::string problem = ReadCommand(argc, argv, command); !problem.empty()) {
    std::fprintf(stderr, "newspaper-play: %s\n", problem.c_str());
    return 2;
  }
  if (command.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::unique_ptr<play::PluginWatch> watch;
  if (command.watch) {
    watch = std::make_unique<play::PluginWatch>(command.options.pluginPath);
    std::string why;
    if (!watch->Begin(why)) {
      std::fprintf(stderr, "newspaper-play: %s\n", why.c_str());
      return 1;
    }
    command.options.pluginPath = watch->running();
  }
  // Our own handlers, so that a signal ends the session like closing the window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  const int status = Play(command.options, watch.get());
  preview::ReleaseDrawingCaches();
  return status;
}
