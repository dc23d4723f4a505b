// newspaper-play: the newspaper seller plug-in in the simulated game, live in
// a window: one game frame per displayed frame, at the game clock's pace,
// played with the game's keyboard keys or a gamepad. F1 shows the keys.
// `--help` lists the options. Exit status: 0 when the session ended as asked
// (Ctrl+Q, the window closed), 2 for a command line, a file or a display it
// will not start with (before anything is written), 1 when the plug-in could
// not be started, 128 + the signal when a signal ended it (130 for Ctrl+C).
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "preview/Image.h"
#include "sim/World.h"
#include "tools/newspaper-play/CommandLine.h"
#include "tools/newspaper-play/Events.h"
#include "tools/newspaper-play/FrameDrawer.h"
#include "tools/newspaper-play/PluginWatch.h"
#include "tools/newspaper-play/Session.h"
#include "tools/newspaper-play/Window.h"
#include "tools/scenario/DefaultPlugin.h"
#include "tools/scenario/ScenarioScript.h"

namespace {

// The signal that asked the session to end, or 0.
volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int signal) { g_stopSignal = signal; }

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
    std::fprintf(stderr, "newspaper-play: %s\n", play::kNoDisplay);
    return 2;
  }
  play::Window window(options.windowWidth, options.windowHeight);
  if (!window.ok()) {
    std::fprintf(stderr, "newspaper-play: %s\n", window.error().c_str());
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
    play::FrameToDraw first = session.Picture();
    first.scale = window.ScaleFor(first.screen);
    drawer.Hand(std::move(first));
    const auto period = std::chrono::milliseconds(session.game().world().machine.frameMilliseconds);
    Stopwatch played;
    auto due = std::chrono::steady_clock::now();
    while (g_stopSignal == 0 && !session.quit()) {
      if (!play::HandleEvents(session, window)) {
        closed = true;
        break;
      }
      if (watch != nullptr) Watch(*watch, session);
      const bool ran = session.PlayFrame();
      if (auto picture = session.PictureDue(ran)) {
        picture->scale = window.ScaleFor(picture->screen);
        drawer.Hand(std::move(*picture));
      }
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
  play::Command command;
  if (std::string problem = play::ReadCommand(
          argc, argv, simcmd::DefaultPluginModule(NS_PLUGIN_FROM_PROGRAM), command);
      !problem.empty()) {
    std::fprintf(stderr, "newspaper-play: %s\n", problem.c_str());
    return 2;
  }
  if (command.help) {
    std::fputs(play::kUsage, stdout);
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
