#pragma once
// The readable account of a scenario run: frame by frame, what happened in
// the world (seller made and removed, the player locking on, lines spoken,
// sounds played, prompts shown, enabled and completed, the menu on screen, items granted, toasts
// and text messages, weather, clock, camera, minimap and cash), each with the native call that did
// it, by the game's name; and where the game was unkind: a model it lacks, sprites of a texture
// dictionary not loaded, more than one script camera alive or none made, its pause menu, a
// scenario started over. Frames in which nothing happened are left out. The recorder compares the
// world after each frame with the world after the frame before, and writes each frame out once
// nothing more can be added to it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "preview/drawcalls/MenuOnScreen.h"
#include "sim/CallLog.h"
#include "tools/scenario/ScenarioScript.h"

namespace sim {
class World;
}

namespace simcmd {

class Transcript {
 public:
  explicit Transcript(std::ostream& out) : out_(out) {}

  // The world before the first step: the header of the steps that set the
  // game up before the first frame.
  void Begin(const sim::World& world);
  // The world before the first frame of a game (the first, or the fresh
  // one after a restart), so that only changes are written.
  void Start(const sim::World& world);
  // A step of the scenario starts; it is written at the frame it starts in,
  // after the steps before it. A restart begins a fresh game, whose frames
  // count from 0 again and are written after it.
  void StepStarts(const Step& step, int frame);
  // A snapshot of the frame just run, `frame`, taken as `fileName`: written
  // with that frame, or after the steps since it when there are any.
  void Snapshot(const Step& step, int frame, const std::string& fileName);
  void Note(int frame, std::string text);
  // The frame `frame` was run with these calls: compare and write what changed.
  void FrameRun(int frame, const sim::World& world,
                const std::vector<const sim::LoggedCall*>& calls);
  // Writes out what is left.
  void Finish();

  const drawcalls::MenuOnScreen& menu() const { return seen_.menu; }

 private:
  struct PromptSeen {
    std::string text;
    bool visible = false;
    bool enabled = false;
    bool deleted = false;
  };
  void Add(int frame, std::string line);
  // Writes out the frames before `frame`.
  void WriteBefore(int frame);
  void Prompts(int frame, const sim::World& world,
               const std::vector<const sim::LoggedCall*>& calls);
  std::string HoldCount(int frame, std::int32_t id, const sim::World& world);
  void Peds(int frame, const sim::World& world, const std::vector<const sim::LoggedCall*>& calls);
  void LockOn(int frame, const sim::World& world);
  void Blips(int frame, const sim::World& world, const std::vector<const sim::LoggedCall*>& calls);
  void Heard(int frame, const sim::World& world, const std::vector<const sim::LoggedCall*>& calls);
  void Granted(int frame, const sim::World& world,
               const std::vector<const sim::LoggedCall*>& calls);
  void Shown(int frame, const sim::World& world, const std::vector<const sim::LoggedCall*>& calls);
  void Surroundings(int frame, const sim::World& world,
                    const std::vector<const sim::LoggedCall*>& calls);
  void Streamed(int frame, const sim::World& world,
                const std::vector<const sim::LoggedCall*>& calls);
  void Cameras(int frame, const sim::World& world,
               const std::vector<const sim::LoggedCall*>& calls);
  void PauseMenu(int frame, const sim::World& world);
  void ScenarioTask(int frame, const sim::World& world,
                    const std::vector<const sim::LoggedCall*>& calls);
  void Menu(int frame, const std::vector<const sim::LoggedCall*>& calls);
  std::string Who(std::int32_t handle, const sim::World& world) const;

  // Frames are told apart by the game they ran in as well: after a restart
  // the numbers start again from 0.
  struct When {
    int game = 0;
    int frame = 0;
    auto operator<=>(const When&) const = default;
  };
  struct FrameLines {
    std::string header;
    std::vector<std::string> lines;
  };
  // What the transcript has seen of one game's world, to write only changes.
  struct Seen {
    std::map<std::int32_t, PromptSeen> prompts;
    // A hold prompt's completions told in frames one after another: (last frame, how many).
    std::map<std::int32_t, std::pair<int, int>> holdRuns;
    bool lockOnHeld = false;
    std::int32_t lockedOn = 0;
    std::map<std::int32_t, std::uint32_t> peds;
    std::map<std::int32_t, std::set<std::uint32_t>> blipModifiers;
    std::int32_t sellerHandle = 0;
    std::size_t lines = 0, sounds = 0, items = 0, toasts = 0, messages = 0, cash = 0;
    bool scriptView = false;
    std::size_t liveCameras = 0;
    int camerasRefused = 0;
    std::set<std::uint32_t> modelsLacked;       // asked for, not in the game: said once each
    std::set<std::string> undrawnDictionaries;  // sprites not drawn: said once each
    std::set<std::string> loadedDictionaries;
    bool pauseMenuOpen = false;
    bool sellerInScenario = false;
    int scenarioRestarts = 0;
    bool minimapShown = true;
    bool playerFrozen = false;
    std::uint32_t weather = 0;
    int hour = -1;
    bool clockPaused = false;
    drawcalls::MenuOnScreen menu;
  };
  std::ostream& out_;
  std::map<When, FrameLines> frames_;  // not yet written out
  int game_ = 0;
  bool framesRan_ = false;
  Seen seen_;
};

}  // namespace simcmd
