#pragma once
// Scenario files: one step a line, words separated by spaces, a quoted
// "text" for words with spaces, '#' to the end of the line a comment. The
// format is described in scenarios/README.md. A file with a mistake is
// refused whole, with the file, the line and what was expected there.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/scenario/Echo.h"
#include "tools/scenario/InputNames.h"

namespace simcmd {

// The most frames one step may run (wait, hold, a hold-prompt's limit, a
// walk), so that a run always ends.
inline constexpr int kMostFramesInAStep = 100000;
// How long hold-prompt waits for its prompt and its hold, unless told.
inline constexpr int kHoldPromptFrames = 120;
// How far a walk goes in a frame, unless told.
inline constexpr float kWalkUnitsPerFrame = 2.5f;
// A snapshot's name, with its number and ".png", must fit in a file name.
inline constexpr std::size_t kLongestSnapshotName = 200;

enum class StepKind {
  Screen,      // screen WIDTH HEIGHT: the primary screen (before any frame runs)
  Place,       // place DISTANCE: the player stands DISTANCE units from the seller's spot
  Walk,        // walk DISTANCE [UNITS_PER_FRAME]: walks there, one frame per step
  Wait,        // wait FRAMES
  Press,       // press CONTROL|KEY: down and up within one frame
  Hold,        // hold CONTROL|KEY FRAMES
  HoldPrompt,  // hold-prompt "LABEL" [MAX_FRAMES]: until the script sees the hold complete,
               // waiting first for the prompt to be made
  Focus,       // focus: the player holds the lock-on control from now on
  Unfocus,     // unfocus: and lets go of it
  Key,         // key KEY down|up: only the keyboard message (e.g. Shift)
  Hour,        // hour H: the game clock shows hour H, keeping its minutes
  Time,        // time HH:MM[:SS]: the game clock shows that time
  Complete,    // complete MISSION: the player has finished that story mission
  Device,      // device keyboard|gamepad: the input device in use
  Seller,      // seller dies|flees: the seller at the spot dies or runs away
  Snapshot,    // snapshot NAME: a picture of the frame just run
  Restart,     // restart: the plug-in unloaded, a fresh game; the steps after it set it up
  Game,        // game VARIANT|all kind|unkind: the game kinder than by default on a point, or not
  Load,        // load FRAMES|never: what the game streams arrives FRAMES frames after a request
};

struct Step {
  StepKind kind = StepKind::Wait;
  int line = 0;  // the line of the file it was read from; 0 for a step made in code
  float distance = 0.0f;
  float unitsPerFrame = kWalkUnitsPerFrame;
  int count = 1;  // frames, or a prompt's frame limit, or the hour; load: frames, -1 never
  int minute = 0;
  int second = 0;
  int width = 0;
  int height = 0;
  bool flag = false;  // key: down; device: keyboard; seller: dies (else flees); game: kind
  std::string name;   // prompt label, mission, snapshot name, game variant ("all": every one)
  InputTarget input;

  bool RunsFrames() const;
  bool operator==(const Step&) const = default;
};

struct Script {
  std::string file;
  std::vector<Step> steps;
};

struct ScriptError {
  std::string file;
  int line = 0;
  std::string message;
  // "scenarios/walk.scenario:7: expected ..."
  std::string Text() const;
};

struct ParsedScript {
  Script script;
  std::optional<ScriptError> error;
  // Steps that read well but may not do what the writer meant.
  std::vector<ScriptError> warnings;
};

// Hands over the next line of a text, without its end of line; false at the end.
using LineSource = std::function<bool(std::string& line)>;
// The lines of a text in memory.
LineSource LinesOf(std::string_view text);

// Reads a scenario one step at a time, keeping nothing of the steps read, so
// that a file of a million steps takes no more memory than one of ten.
class ScenarioReader {
 public:
  ScenarioReader(LineSource nextLine, std::string file);

  // The next step; nothing at the end of the text, or at a mistake (error()).
  std::optional<Step> Next();
  const std::optional<ScriptError>& error() const { return error_; }
  // The warnings of the steps read since last asked.
  std::vector<ScriptError> TakeWarnings();

  const std::string& file() const { return file_; }
  long long steps() const { return steps_; }     // read so far
  bool framesRun() const { return framesRun_; }  // whether a step read so far runs frames
  long long snapshots() const { return static_cast<long long>(snapshotNames_.size()); }

 private:
  std::optional<Step> Fail(int lineNumber, std::string message);

  LineSource nextLine_;
  std::string file_;
  std::string text_;  // the line at hand
  int lines_ = 0;
  long long steps_ = 0;
  bool framesRun_ = false;
  bool gameRan_ = false;  // a step since the last restart runs frames
  Device device_ = Device::Keyboard;
  std::set<std::string> snapshotNames_;  // each used once
  std::optional<ScriptError> error_;
  std::vector<ScriptError> warnings_;
};

// A whole text at once: its steps, or its first mistake ("no steps" for a
// text without any).
ParsedScript ParseScenario(std::string_view text, const std::string& file);

// The story mission of the seller's page that NAME names, ignoring case, in
// the game's own spelling; empty when none does.
std::string EditionMission(std::string_view name);
// "MAR1, RBCH11, MAR8, FIN2": the missions that put an edition on his page.
std::string EditionMissionNames();

// Whether `word` holds a character the reader takes only inside quotes: one
// that looks like a space or a quote (a non-breaking space, a curly quote).
bool HoldsLookAlike(std::string_view word);

// "game all": every variant at once.
inline constexpr std::string_view kAllVariants = "all";
// "seller-model, hold, ...": the variants a `game` step may name.
std::string VariantNames();

// "1 frame", "2 frames".
std::string CountOf(long long count, const std::string& thing);

}  // namespace simcmd
