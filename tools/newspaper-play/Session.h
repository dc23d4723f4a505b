#pragma once
// A play session: the game session, what the person presses (made into
// steps, carried out as they are made), the developer keys, the recording
// (written with the one printer of steps) and the picture of each frame. The window and its
// event loop are Main's; everything here runs without a display.
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/newspaper-play/FrameDrawer.h"
#include "tools/newspaper-play/PlayerInput.h"
#include "tools/newspaper-play/Recorder.h"
#include "tools/scenario/GameSession.h"

namespace play {

struct Options {
  int screenWidth = 1920;
  int screenHeight = 1080;
  int windowWidth = 0;  // 0: two thirds of the screen
  int windowHeight = 0;
  float place = 20.0f;                // where the player starts, from the seller's spot
  std::optional<int> hour;            // the clock's hour at the start
  std::vector<std::string> missions;  // completed before the start
  std::string scenarioFile;           // start from the end of this scenario instead
  std::string recordFile;
  std::string callsFile;
  std::string snapshotDir = ".";
  std::string pluginPath;
};

class Session {
 public:
  explicit Session(Options options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // A fresh game from the start the options give; false, with error(), when it cannot start.
  bool Start();
  const std::string& error() const { return error_; }

  void Key(const Binding& binding, bool down, bool repeat, bool ctrl, Device device);
  void Stick(Walk walk) { input_.Stick(walk); }

  // Plays one frame, unless paused (then only a frame asked for by the step key).
  bool PlayFrame();
  // The frame just played, to be drawn.
  FrameToDraw Picture();
  // Writes the step still open and notes the files written as this program's.
  void Finish();

  // Whether the picture is to be drawn again without a frame (help, pause, snapshot).
  bool TakeRedraw() { return std::exchange(redraw_, false); }
  bool quit() const { return quit_; }
  int framesPlayed() const { return framesPlayed_; }
  const simcmd::GameSession& game() const { return game_; }

 private:
  // The steps that set the game up: the screen, the missions, the hour.
  std::vector<simcmd::Step> SetUpSteps() const;
  std::string Header() const;
  bool Restart();
  void Developer(DevKey key);
  void Carry(const simcmd::Step& step);
  std::string FailureText() const;
  std::string SnapshotPath() const;

  Options options_;
  std::ofstream calls_;                       // before the game, which writes into it to its end
  std::vector<drawcalls::DrawItem> drawing_;  // the last frame's
  simcmd::GameSession game_;
  PlayerInput input_;
  Recorder recorder_;
  std::string scenarioText_;
  std::vector<simcmd::Step> scenarioSteps_;
  std::vector<std::string> missions_;
  std::string error_;
  std::string notice_;  // the last developer action, shown in the caption
  bool help_ = false;
  bool writesFiles_ = false;  // past the check that the recording and call log may be replaced
  bool paused_ = false;
  bool stepOne_ = false;
  bool snapshot_ = false;
  bool quit_ = false;
  bool redraw_ = false;
  int framesPlayed_ = 0;
};

// The help's sections, from the one table of keys and buttons.
std::vector<preview::PanelSection> HelpSections();

}  // namespace play
