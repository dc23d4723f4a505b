// A session played live, fed keys and buttons as the window gets them, and
// the scenario file it recorded, replayed by newspaper-sim's runner: the
// replay makes the same native calls, frame by frame, as the live session.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sim/Host.h"
#include "sim/PluginModule.h"
#include "tools/newspaper-play/Session.h"
#include "tools/newspaper-sim/ScenarioRunner.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LiveReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) /
              ("live-replay-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    options_.pluginPath = sim::DefaultPluginPath();
    options_.recordFile = (folder_ / "session.scenario").string();
    options_.callsFile = (folder_ / "calls.txt").string();
    options_.missions = {"MAR1", "RBCH11"};
    options_.place = 8.0f;
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Start() {
    session_ = std::make_unique<play::Session>(options_);
    ASSERT_TRUE(session_->Start()) << session_->error();
  }
  void Key(SDL_Scancode key, bool down, bool ctrl = false) {
    session_->Key(*play::ForKey(key), down, false, ctrl, play::Device::Keyboard);
  }
  void Tap(SDL_Scancode key) {
    Key(key, true);
    Key(key, false);
  }
  // The right mouse button: held, the player locks on.
  void Mouse(bool down) {
    session_->Key(*play::ForMouseButton(SDL_BUTTON_RIGHT), down, false, false,
                  play::Device::Keyboard);
  }
  void Button(SDL_GameControllerButton button, bool down) {
    session_->Key(*play::ForPadButton(button), down, false, false, play::Device::Gamepad);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(session_->PlayFrame());
  }
  // Plays frames until `done`, at most `limit`; false when it never came.
  template <typename Done>
  bool FramesUntil(Done done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) session_->PlayFrame();
    return done();
  }
  bool PlayerFree() const { return session_->game().playerFree(); }

  // Ends the session and replays its recording as newspaper-sim does.
  simcmd::RunResult EndAndReplay() {
    session_->Finish();
    session_.reset();
    live_ = Read(options_.callsFile);
    recording_ = Read(options_.recordFile);
    const simcmd::ParsedScript parsed = simcmd::ParseScenario(recording_, options_.recordFile);
    EXPECT_FALSE(parsed.error.has_value()) << parsed.error->Text() << "\n" << recording_;
    simcmd::RunResult replay = simcmd::RunScenario(parsed.script, options_.pluginPath);
    replayCalls_ = sim::Host::Get().log().Dump();  // the replay keeps its calls in the host's log
    return replay;
  }

  fs::path folder_;
  play::Options options_;
  std::unique_ptr<play::Session> session_;
  std::string live_;
  std::string recording_;
  std::string replayCalls_;
};

TEST_F(LiveReplay, APurchaseWithKeysAndPadReplaysTheSameCallsFrameByFrame) {
  Start();
  Key(SDL_SCANCODE_W, true);
  ASSERT_TRUE(FramesUntil([&] { return session_->game().playerDistance() <= 2.0f; }, 100));
  Key(SDL_SCANCODE_W, false);
  Frames(5);
  Mouse(true);
  Frames(1);
  Key(SDL_SCANCODE_E, true);
  ASSERT_TRUE(FramesUntil([&] { return !PlayerFree(); }, 80)) << "the menu did not open";
  Frames(3);
  Key(SDL_SCANCODE_E, false);
  Mouse(false);
  Frames(2);
  Key(SDL_SCANCODE_LSHIFT, true);
  Tap(SDL_SCANCODE_DOWN);
  Frames(1);
  Key(SDL_SCANCODE_LSHIFT, false);
  Frames(2);
  Tap(SDL_SCANCODE_UP);
  Tap(SDL_SCANCODE_RETURN);
  Frames(4);
  Button(SDL_CONTROLLER_BUTTON_A, true);
  Button(SDL_CONTROLLER_BUTTON_A, false);
  Frames(3);
  Key(SDL_SCANCODE_F2, true);  // the clock to the next hour
  Key(SDL_SCANCODE_F2, false);
  Frames(2);
  Tap(SDL_SCANCODE_ESCAPE);
  ASSERT_TRUE(FramesUntil([&] { return PlayerFree(); }, 10)) << "the menu did not close";
  Key(SDL_SCANCODE_S, true);
  Frames(8);
  Key(SDL_SCANCODE_S, false);
  Frames(3);
  Key(SDL_SCANCODE_F4, true);  // the seller dies
  Key(SDL_SCANCODE_F4, false);
  Frames(3);

  const simcmd::RunResult replay = EndAndReplay();
  ASSERT_FALSE(replay.error.has_value()) << replay.error->Text();
  EXPECT_FALSE(live_.empty());
  EXPECT_TRUE(live_ == replayCalls_) << "the replay of\n" << recording_ << "made other calls";
  for (const char* step : {"\nfocus\n", "\nhold E ", "\nunfocus\n", "\nkey Shift down\n",
                           "\npress Down\n", "\npress Enter\n", "\ndevice gamepad\n", "\npress A\n",
                           "\nhour 13\n", "\ndevice keyboard\n", "\npress Esc\n", "\nwalk 2 0.25\n",
                           "\nwalk 4 0.25\n", "\nseller dies\n"}) {
    EXPECT_NE(recording_.find(step), std::string::npos) << step << " in\n" << recording_;
  }
  // Two purchases of 25 cents.
  EXPECT_NE(replay.transcript.find("cash $100.00 -> $99.75"), std::string::npos)
      << replay.transcript;
  EXPECT_NE(replay.transcript.find("cash $99.75 -> $99.50"), std::string::npos)
      << replay.transcript;
}

TEST_F(LiveReplay, AScenarioPlaysToItsEndAndHandsOver) {
  const fs::path scenario = folder_ / "opened.scenario";
  std::ofstream(scenario) << "place 3\nwait 2\nfocus\nhold-prompt \"Buy Paper\"\nunfocus\nwait 2\n";
  options_.scenarioFile = scenario.string();
  Start();
  EXPECT_FALSE(PlayerFree()) << "the scenario's end is the menu open";
  Tap(SDL_SCANCODE_RETURN);
  Frames(3);

  const simcmd::RunResult replay = EndAndReplay();
  ASSERT_FALSE(replay.error.has_value()) << replay.error->Text();
  EXPECT_TRUE(live_ == replayCalls_) << "the replay of\n" << recording_ << "made other calls";
  EXPECT_NE(recording_.find("hold-prompt \"Buy Paper\"\n"), std::string::npos) << recording_;
  EXPECT_LT(recording_.find("hold-prompt"), recording_.find("press Enter")) << recording_;
  EXPECT_NE(replay.transcript.find("item granted: DOCUMENT_NEWSPAPER"), std::string::npos)
      << replay.transcript;
}

TEST_F(LiveReplay, ARestartStartsTheRecordingAndTheCallsAnew) {
  Start();
  Key(SDL_SCANCODE_W, true);
  Frames(4);
  Key(SDL_SCANCODE_W, false);
  Key(SDL_SCANCODE_F3, true);  // completes MAR8 and restarts
  Key(SDL_SCANCODE_F3, false);
  Frames(6);

  const simcmd::RunResult replay = EndAndReplay();
  ASSERT_FALSE(replay.error.has_value()) << replay.error->Text();
  EXPECT_TRUE(live_ == replayCalls_) << "the replay of\n" << recording_ << "made other calls";
  EXPECT_NE(recording_.find("complete MAR8\n"), std::string::npos) << recording_;
  EXPECT_EQ(recording_.find("walk"), std::string::npos) << "the walk before the restart\n"
                                                        << recording_;
  EXPECT_EQ(replay.framesRun, 6);
}

TEST_F(LiveReplay, ReplacesOnlyFilesItWroteItself) {
  Start();
  Frames(3);
  session_.reset();
  Start();  // over its own recording and call log of before
  session_.reset();

  for (const std::string* path : {&options_.recordFile, &options_.callsFile}) {
    const fs::path own = *path;
    std::ofstream(own) << "my notes\n";
    play::Session session(options_);
    EXPECT_FALSE(session.Start()) << own;
    EXPECT_NE(session.error().find(own.string()), std::string::npos) << session.error();
    EXPECT_EQ(Read(own), "my notes\n");
    fs::remove(own);
  }
}

}  // namespace
