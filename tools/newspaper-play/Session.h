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
  bool missionsByDefault = false;     // the missions are the program's default, not asked for
  std::string scenarioFile;           // start from the end of this scenario instead
  std::string recordFile;
  std::string callsFile;
  std::string snapshotDir = ".";
  std::string pluginPath;
  bool force = false;  // replaces a recording, or a call log that is not this program's own
  std::vector<std::string> kindPoints;  // the game is the kind one on these points ("all")
};

// A step that sets the game up, with where it came from: the option that
// asked for it ("--hour 5"), or nothing for a step of the scenario file, which
// carries its line.
struct StartStep {
  simcmd::Step step;
  std::string option;
};

class Session {
 public:
  explicit Session(Options options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // What keeps the session from starting with its files, before anything is
  // written or loaded: the scenario cannot be read or is wrong, the recording
  // or the call log is a file of someone else's, both are one file, the
  // snapshot folder cannot take pictures. Empty when nothing does.
  std::string FileProblem();
  // A fresh game from the start the options give; false, with error(), when it cannot start.
  bool Start();
  const std::string& error() const { return error_; }

  void Key(const Binding& binding, bool down, bool repeat, bool ctrl, Device device);
  void Stick(Walk walk) { input_.Stick(walk); }

  // Plays one frame, unless paused (then only a frame asked for by the step key).
  bool PlayFrame();
  // The frame just played, to be drawn.
  FrameToDraw Picture();
  // The picture of the frame just played when it is to be drawn: when a
  // redraw was asked for (help, pause, snapshot, a note), or when `played`
  // and it shows more change than the readouts that move in every frame
  // (the frame number, the clock), which are drawn anew every
  // kReadoutFrames frames. Else nothing, and the window shows the last.
  std::optional<FrameToDraw> PictureDue(bool played);
  // Writes the step still open and notes the files written as this program's.
  void Finish();
  // Unloads the plug-in and starts the module at `modulePath` in a fresh game
  // with the player at the same place, the clock at the same time and the
  // same missions completed, and records that restart. When the new module
  // cannot start, the one before starts again so, and this is false.
  // `said` is what happened, for the terminal.
  bool Reload(const std::string& modulePath, const std::string& shownName, std::string& said);
  // A note in the world panel, until the next developer action: what
  // happened, and lines of it (a message is cut into lines at its ": ").
  void Note(std::string heading, const std::string& message);

  // Whether the picture is to be drawn again without a frame (help, pause, snapshot).
  bool TakeRedraw() { return std::exchange(redraw_, false); }
  bool quit() const { return quit_; }
  bool paused() const { return paused_; }
  const std::optional<preview::PanelSection>& note() const { return note_; }
  int framesPlayed() const { return framesPlayed_; }
  const simcmd::GameSession& game() const { return game_; }

 private:
  // The steps that set the game up: the screen, the missions, the hour.
  std::vector<StartStep> SetUpSteps() const;
  // Those, then the scenario file's steps or the player's place.
  std::vector<StartStep> StartSteps() const;
  // A fresh game at the place, time and missions of the game now.
  std::vector<StartStep> SameStateSteps() const;
  std::string Header() const;
  bool ReadScenario();
  // A fresh game set up by `steps`, the plug-in loaded; false with error_.
  bool StartGame(const std::vector<StartStep>& steps);
  // Restarts with `steps`, recording the restart; false (quit) when the game cannot start.
  bool Restart(const std::vector<StartStep>& steps);
  void Developer(DevKey key);
  void Carry(const simcmd::Step& step);
  std::string FailureText(const std::string& option = "") const;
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
  std::string notice_;                         // the last developer action, shown in the caption
  std::optional<preview::PanelSection> note_;  // a longer word, shown in the panel
  bool help_ = false;
  bool writesFiles_ = false;  // past the check that the recording and call log may be replaced
  bool paused_ = false;
  bool stepOne_ = false;
  bool snapshot_ = false;
  bool quit_ = false;
  bool redraw_ = false;
  int framesPlayed_ = 0;
  std::optional<FrameToDraw> lastStill_;  // the last picture drawn, without its readouts
  int framesSincePicture_ = 0;
};

// Standing still, a picture is drawn every this many frames (5 a second at
// the game's 30), for its clock and frame number.
inline constexpr int kReadoutFrames = 6;

// The help's sections, from the one table of keys and buttons.
std::vector<preview::PanelSection> HelpSections();

}  // namespace play
