// A gamepad through the window's events: a virtual SDL game controller (on
// SDL's display-less video driver) is connected, its buttons pressed and its
// stick leaned; the session switches to the gamepad, presses and holds the
// controls of its buttons, walks with the stick, and the recording replays
// the same native calls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "sim/Host.h"
#include "sim/PluginModule.h"
#include "sim/World.h"
#include "tests/support/FileText.h"
#include "tools/newspaper-play/Events.h"
#include "tools/newspaper-sim/ScenarioRunner.h"

namespace {

namespace fs = std::filesystem;

class Gamepad : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The display-less window never has the focus, which pad events otherwise wait for.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    folder_ = fs::path(::testing::TempDir()) / ("gamepad-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    options_.pluginPath = sim::DefaultPluginPath();
    options_.recordFile = (folder_ / "session.scenario").string();
    options_.callsFile = (folder_ / "calls.txt").string();
    options_.missions = {"MAR1"};
    options_.place = 4.0f;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs the window's events, then one frame.
  void Frame(play::Session& session, play::Window& window) {
    ASSERT_TRUE(play::HandleEvents(session, window));
    session.PlayFrame();
  }

  fs::path folder_;
  play::Options options_;
};

TEST_F(Gamepad, ItsButtonsAndStickPlayThroughTheWindowsEvents) {
  std::string live;
  {
    play::Window window(640, 360);
    ASSERT_TRUE(window.ok()) << window.error();
    play::Session session(options_);
    ASSERT_TRUE(session.Start()) << session.error();
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    Frame(session, window);  // the window opens the gamepad as it is connected

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // leaned forward
    for (int i = 0; i < 8; ++i) Frame(session, window);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    Frame(session, window);
    EXPECT_EQ(session.game().playerDistance(), 2.0f) << "eight frames' walk at a quarter a frame";

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);  // LT: lock on
    Frame(session, window);
    EXPECT_TRUE(session.game().world().lockOn.holding()) << "LT held does not lock on";
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 1);
    for (int i = 0; i < 60 && session.game().playerFree(); ++i) Frame(session, window);
    EXPECT_FALSE(session.game().playerFree()) << "holding Y opened the menu";
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 0);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    Frame(session, window);  // the hold's last frame
    Frame(session, window);
    EXPECT_FALSE(session.game().world().lockOn.holding()) << "LT let go still locks on";
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    Frame(session, window);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    for (int i = 0; i < 3; ++i) Frame(session, window);
    EXPECT_FALSE(session.game().world().controls.usingKeyboard);
    EXPECT_EQ(session.game().world().money.taken().size(), 1u) << "A bought the paper";

    session.Finish();
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
  }
  live = testsupport::ReadFile(options_.callsFile);
  const std::string recording = testsupport::ReadFile(options_.recordFile);

  for (const char* step : {"\ndevice gamepad\n", "\nwalk 2 0.25\n", "\nfocus\n", "\nhold Y ",
                           "\nunfocus\n", "\npress A\n"}) {
    EXPECT_NE(recording.find(step), std::string::npos) << step << " in\n" << recording;
  }
  const simcmd::ParsedScript parsed = simcmd::ParseScenario(recording, options_.recordFile);
  ASSERT_FALSE(parsed.error.has_value()) << parsed.error->Text();
  const simcmd::RunResult replay = simcmd::RunScenario(parsed.script, options_.pluginPath);
  ASSERT_FALSE(replay.error.has_value()) << replay.error->Text();
  EXPECT_TRUE(live == sim::Host::Get().log().Dump()) << "the replay of\n"
                                                     << recording << "made other calls";
}

}  // namespace
