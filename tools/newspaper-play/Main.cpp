// newspaper-play: the newspaper seller plug-in in the simulated game, live in
// a window: one game frame per displayed frame, at the game clock's pace,
// played with the game's keyboard keys or a gamepad. F1 shows the keys.
//
//   --screen WxH      the simulated screen (default 1920x1080)
//   --window WxH      the window's size at the start (default: two thirds of the screen)
//   --record FILE     writes the session as a scenario file, step by step
//   --calls FILE      writes every native call, frame by frame, as newspaper-sim's calls.txt
//   --scenario FILE   starts from the end of a scenario and hands over
//   --place D, --hour H, --complete MISSION (repeatable), --snapshots DIR, --plugin PATH
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "preview/Image.h"
#include "sim/World.h"
#include "tools/newspaper-play/Events.h"
#include "tools/newspaper-play/FrameDrawer.h"
#include "tools/newspaper-play/Session.h"
#include "tools/newspaper-play/Window.h"
#include "tools/scenario/DefaultPlugin.h"

namespace {

constexpr const char* kUsage =
    "usage: newspaper-play [--screen WxH] [--window WxH] [--record FILE] [--calls FILE]\n"
    "                      [--scenario FILE] [--place DISTANCE] [--hour H] [--complete "
    "MISSION]...\n"
    "                      [--snapshots DIR] [--plugin PATH]\n"
    "Plays the plug-in in the simulated game in a window. F1 in the window shows the keys.\n";

volatile std::sig_atomic_t g_interrupted = 0;
void OnInterrupt(int) { g_interrupted = 1; }

bool Size(const char* text, int& width, int& height) {
  return std::sscanf(text, "%dx%d", &width, &height) == 2 && width >= 320 && height >= 240 &&
         width <= 7680 && height <= 4320;
}

bool ReadOptions(int argc, char** argv, play::Options& options) {
  options.pluginPath = simcmd::DefaultPluginModule(NS_PLUGIN_FROM_PROGRAM);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return false;
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (value == nullptr) return false;
    ++i;
    if (arg == "--screen") {
      if (!Size(value, options.screenWidth, options.screenHeight)) return false;
    } else if (arg == "--window") {
      if (!Size(value, options.windowWidth, options.windowHeight)) return false;
    } else if (arg == "--record") {
      options.recordFile = value;
    } else if (arg == "--calls") {
      options.callsFile = value;
    } else if (arg == "--scenario") {
      options.scenarioFile = value;
    } else if (arg == "--place") {
      char* end = nullptr;
      options.place = std::strtof(value, &end);
      if (*end != '\0' || !(options.place >= 0.0f)) return false;
    } else if (arg == "--hour") {
      options.hour = std::atoi(value);
      if (*options.hour < 0 || *options.hour > 23) return false;
    } else if (arg == "--complete") {
      options.missions.push_back(value);
    } else if (arg == "--snapshots") {
      options.snapshotDir = value;
    } else if (arg == "--plugin") {
      options.pluginPath = value;
    } else {
      return false;
    }
  }
  if (options.windowWidth == 0) {
    options.windowWidth = options.screenWidth * 2 / 3;
    options.windowHeight = options.screenHeight * 2 / 3;
  }
  return true;
}

int Play(const play::Options& options) {
  play::Window window(options.windowWidth, options.windowHeight);
  if (!window.ok()) {
    std::fprintf(stderr, "newspaper-play: %s\n", window.error().c_str());
    return 1;
  }
  play::Session session(options);
  if (!session.Start()) {
    std::fprintf(stderr, "newspaper-play: %s\n", session.error().c_str());
    return 1;
  }
  std::printf("newspaper-play: playing%s%s. F1 in the window shows the keys.\n",
              options.recordFile.empty() ? "" : ", recording to ", options.recordFile.c_str());
  std::fflush(stdout);

  int lateFrames = 0;
  bool closed = false;
  {
    play::FrameDrawer drawer;
    drawer.Hand(session.Picture());
    const auto period = std::chrono::milliseconds(session.game().world().machine.frameMilliseconds);
    const auto started = std::chrono::steady_clock::now();
    auto due = started;
    while (!g_interrupted && !session.quit()) {
      if (!play::HandleEvents(session, window)) {
        closed = true;
        break;
      }
      if (session.PlayFrame() || session.TakeRedraw()) drawer.Hand(session.Picture());
      if (auto picture = drawer.TakeFinished()) window.Show(*picture);
      // One game frame per displayed frame, at the game clock's pace.
      due += period;
      const auto now = std::chrono::steady_clock::now();
      if (now > due) {
        ++lateFrames;
        due = now;
      } else {
        std::this_thread::sleep_until(due);
      }
    }
    session.Finish();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const play::DrawTimes times = drawer.times();
    std::printf(
        "newspaper-play: %s after %d frames in %.1f s (%.1f frames a second, %d late); "
        "a picture took %.1f ms on average, %.1f ms at most.\n",
        closed          ? "the window was closed"
        : g_interrupted ? "interrupted"
                        : "quit",
        session.framesPlayed(), seconds, seconds > 0 ? session.framesPlayed() / seconds : 0.0,
        lateFrames, times.pictures > 0 ? times.totalMilliseconds / times.pictures : 0.0,
        times.longestMilliseconds);
    if (!options.recordFile.empty())
      std::printf("newspaper-play: recorded to %s\n", options.recordFile.c_str());
  }
  // A restart that could not start the game again ends the session.
  if (!session.error().empty()) {
    std::fprintf(stderr, "newspaper-play: %s\n", session.error().c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  play::Options options;
  if (!ReadOptions(argc, argv, options)) {
    const bool asked =
        argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h");
    std::fputs(kUsage, asked ? stdout : stderr);
    return asked ? 0 : 2;
  }
  // Our own handlers, so that an interrupt ends the session like closing the window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  const int status = Play(options);
  preview::ReleaseDrawingCaches();
  return status;
}
