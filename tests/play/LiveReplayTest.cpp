// A session played live, fed keys and buttons as the window gets them, and
// the scenario file it recorded, replayed by newspaper-sim's runner: the
// replay makes the same native calls, frame by frame, as the live session.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sim/Host.h"
#include "sim/NameHash.h"
#include "sim/PluginModule.h"
#include "sim/World.h"
#include "tests/support/FileText.h"
#include "tools/newspaper-play/Session.h"
#include "tools/newspaper-sim/ScenarioRunner.h"
#include "tools/scenario/StepText.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;

// Drives a Session without a window by handing it bindings and frames directly, then checks the
// files it wrote. Most tests follow one path: set options_, Start, feed input between frames, then
// EndAndReplay, which closes the session, reads both files and runs the recording again for its
// calls. The live and replayed call logs must be equal as whole texts. Options are read from the
// fixture at Start, so changes come before it, and session_ is empty once EndAndReplay returns.
// The last two tests stay with starting: a failing scenario step, and which files may be replaced.
class LiveReplay : public ::testing::Test {
 protected:
  // Process id and test name in the folder's name keep tests apart that run side by side or after
  // each other, so no test meets a recording left by another and is refused for it.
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

  // A failed ASSERT leaves only this helper, not the test that called it. The new session is built
  // before an old one in session_ is let go, so a test that starts again on the same files resets
  // session_ first.
  void Start() {
    session_ = std::make_unique<play::Session>(options_);
    ASSERT_TRUE(session_->Start()) << session_->error();
  }
  // The key must have a binding, as the looked-up pointer is used unchecked.
  void Key(SDL_Scancode key, bool down, bool ctrl = false) {
    session_->Key(*play::ForKey(key), down, false, ctrl, play::Device::Keyboard);
  }
  // Down and up arrive with no frame between them, like a tap shorter than a frame. It still has
  // to count as a press, and the recordings are searched for it.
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
  // Stops at the first frame that fails, but as in Start only this helper ends there.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(session_->PlayFrame());
  }
  // Plays frames until `done`, at most `limit`; false when it never came.
  template <typename Done>
  bool FramesUntil(Done done, int limit) {
    // Asks before each frame, so a condition already met plays none, and once more after the last,
    // so one met on the final frame still counts.
    for (int i = 0; i < limit && !done(); ++i) session_->PlayFrame();
    return done();
  }
  bool PlayerFree() const { return session_->game().playerFree(); }

  // Ends the session and replays its recording as newspaper-sim does.
  simcmd::RunResult EndAndReplay() {
    // The files are read only after the session is finished and destroyed, so anything it writes
    // on its way out is in them.
    session_->Finish();
    session_.reset();
    live_ = ReadFile(options_.callsFile);
    recording_ = ReadFile(options_.recordFile);
    const simcmd::ParsedScript parsed = simcmd::ParseScenario(recording_, options_.recordFile);
    // The text behind << is evaluated only when the check fails, so the error is not touched on a
    // recording that parses.
    EXPECT_FALSE(parsed.error.has_value()) << parsed.error->Text() << "\n" << recording_;
    // The replay's calls as newspaper-sim writes them, through every restart.
    std::ostringstream calls;
    simcmd::RunSinks sinks;
    // The runner writes through this pointer into the local stream, so the text is taken out only
    // after RunScenario has returned.
    sinks.calls = &calls;
    simcmd::RunResult replay = simcmd::RunScenario(parsed.script, options_.pluginPath, sinks);
    replayCalls_ = calls.str();
    return replay;
  }

  fs::path folder_;
  play::Options options_;
  std::unique_ptr<play::Session> session_;
  // These three texts are empty until EndAndReplay fills them.
  std::string live_;
  std::string recording_;
  std::string replayCalls_;
};

TEST_F(LiveReplay, APurchaseWithKeysAndPadReplaysTheSameCallsFrameByFrame) {
  Start();
  Key(SDL_SCANCODE_W, true);
  // From 8 to 2 at 0.25 a frame takes 24 frames; the limit of 100 only keeps a player who does not
  // move from looping forever.
  ASSERT_TRUE(FramesUntil([&] { return session_->game().playerDistance() <= 2.0f; }, 100));
  Key(SDL_SCANCODE_W, false);
  Frames(5);
  // The lock-on goes down a frame before E, and both are held until the menu is open. The
  // recording must show them as focus, a hold of E and unfocus.
  Mouse(true);
  Frames(1);
  Key(SDL_SCANCODE_E, true);
  ASSERT_TRUE(FramesUntil([&] { return !PlayerFree(); }, 80)) << "the menu did not open";
  Frames(3);
  Key(SDL_SCANCODE_E, false);
  Mouse(false);
  Frames(2);
  // Shift stays down across the tap, so the recording needs it as a step of its own, "key Shift
  // down", besides "press Down".
  Key(SDL_SCANCODE_LSHIFT, true);
  Tap(SDL_SCANCODE_DOWN);
  Frames(1);
  Key(SDL_SCANCODE_LSHIFT, false);
  Frames(2);
  Tap(SDL_SCANCODE_UP);
  Tap(SDL_SCANCODE_RETURN);
  Frames(4);
  // The first pad input after keys makes the session change device, recorded as "device gamepad";
  // the keys that follow bring "device keyboard".
  Button(SDL_CONTROLLER_BUTTON_A, true);
  Button(SDL_CONTROLLER_BUTTON_A, false);
  Frames(3);
  // Recorded as the hour reached, "hour 13", and not as a key press.
  Key(SDL_SCANCODE_F2, true);  // the clock to the next hour
  Key(SDL_SCANCODE_F2, false);
  Frames(2);
  Tap(SDL_SCANCODE_ESCAPE);
  ASSERT_TRUE(FramesUntil([&] { return PlayerFree(); }, 10)) << "the menu did not close";
  Key(SDL_SCANCODE_S, true);
  // Eight frames away from 2 give 2 + 8 * 0.25 = 4, the "walk 4 0.25" looked for below.
  Frames(8);
  Key(SDL_SCANCODE_S, false);
  Frames(3);
  Key(SDL_SCANCODE_F4, true);  // the seller dies
  Key(SDL_SCANCODE_F4, false);
  Frames(3);

  const simcmd::RunResult replay = EndAndReplay();
  ASSERT_FALSE(replay.error.has_value()) << replay.error->Text();
  // Two empty logs would be equal, so the comparison after this proves something only if calls
  // were made.
  EXPECT_FALSE(live_.empty());
  // Compared inside EXPECT_TRUE so that a failure prints the recording and not both call logs.
  EXPECT_TRUE(live_ == replayCalls_) << "the replay of\n" << recording_ << "made other calls";
  // The newlines make each entry match a whole line; "hold E " ends in a space and leaves the rest
  // of its line open.
  for (const char* step : {"\nfocus\n", "\nhold E ", "\nunfocus\n", "\nkey Shift down\n",
                           "\npress Down\n", "\npress Enter\n", "\ndevice gamepad\n", "\npress A\n",
                           "\nhour 13\n", "\ndevice keyboard\n", "\npress Esc\n", "\nwalk 2 0.25\n",
                           "\nwalk 4 0.25\n", "\nseller dies\n"}) {
    EXPECT_NE(recording_.find(step), std::string::npos) << step << " in\n" << recording_;
  }
  // Two purchases of 25 cents.
  EXPECT_NE(replay.transcript.find("cash $100.00 -> $99.75"), std::string::npos)
      << replay.transcript;
  // Starts where the first purchase ended: Enter brought 100.00 to 99.75, and the pad's A brings
  // that to 99.50.
  EXPECT_NE(replay.transcript.find("cash $99.75 -> $99.50"), std::string::npos)
      << replay.transcript;
}

TEST_F(LiveReplay, AScenarioPlaysToItsEndAndHandsOver) {
  const fs::path scenario = folder_ / "opened.scenario";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the session opens it.
  std::ofstream(scenario) << "place 3\nwait 2\nfocus\nhold-prompt \"Buy Paper\"\nunfocus\nwait 2\n";
  options_.scenarioFile = scenario.string();
  Start();
  // No frame has been played by the test yet, so the scenario ran to its end inside Start.
  EXPECT_FALSE(PlayerFree()) << "the scenario's end is the menu open";
  Tap(SDL_SCANCODE_RETURN);
  Frames(3);

  const simcmd::RunResult replay = EndAndReplay();
  ASSERT_FALSE(replay.error.has_value()) << replay.error->Text();
  EXPECT_TRUE(live_ == replayCalls_) << "the replay of\n" << recording_ << "made other calls";
  EXPECT_NE(recording_.find("hold-prompt \"Buy Paper\"\n"), std::string::npos) << recording_;
  // The scenario's steps must come before the live key in the recording, or the replay would press
  // Enter with no menu open.
  EXPECT_LT(recording_.find("hold-prompt"), recording_.find("press Enter")) << recording_;
  EXPECT_NE(replay.transcript.find("item granted: DOCUMENT_NEWSPAPER"), std::string::npos)
      << replay.transcript;
}

// F5 and F3 in the middle of a session: the recording and the call log go
// on through each restart, and the replay restarts where the session did.
TEST_F(LiveReplay, RestartsGoOnInTheRecordingAndTheCallsAndReplayTheSame) {
  // Leaves RBCH11 open, so that F3 has a mission to complete.
  options_.missions = {"MAR1"};
  Start();
  Key(SDL_SCANCODE_W, true);
  // Four frames toward the seller: 8 - 4 * 0.25 = 7, recorded as "walk 7 0.25".
  Frames(4);
  Key(SDL_SCANCODE_W, false);
  Frames(2);
  Key(SDL_SCANCODE_F5, true);  // restarts the script in a fresh game
  Key(SDL_SCANCODE_F5, false);
  Key(SDL_SCANCODE_S, true);
  // The restart put the player back at 8, so three frames away end at 8.75. Had the place carried
  // over from before F5, the walk would end at 7.75.
  Frames(3);
  Key(SDL_SCANCODE_S, false);
  Key(SDL_SCANCODE_F3, true);  // completes RBCH11 and restarts
  Key(SDL_SCANCODE_F3, false);
  Frames(6);

  const simcmd::RunResult replay = EndAndReplay();
  ASSERT_FALSE(replay.error.has_value()) << replay.error->Text();
  EXPECT_TRUE(live_ == replayCalls_) << "the replay of\n" << recording_ << "made other calls";
  // Frames add up over all three games, 15 in total; a restart does not set the count back.
  EXPECT_EQ(replay.framesRun, 4 + 2 + 3 + 6);
  // Every game's frames are in the call log, each game from its frame 0.
  int games = 0;
  // -1 stands for no line read yet, so the first line counts as a game whatever its frame number.
  int last = -1;
  std::istringstream lines(live_);
  for (std::string line; std::getline(lines, line);) {
    const int frame = std::atoi(line.c_str() + std::string("frame ").size());
    // Frame numbers only fall when a new game begins. Here they run 0 to 5, 0 to 2 and 0 to 5, and
    // the two drops to 0 plus the first line make three games.
    if (frame < last || last < 0) ++games;
    last = frame;
  }
  EXPECT_EQ(games, 3) << "three games in the call log";
  const std::size_t walkIn = recording_.find("\nwalk 7 0.25\n");
  const std::size_t restart = recording_.find("\nrestart\n");
  const std::size_t walkOut = recording_.find("\nwalk 8.75 0.25\n");
  const std::size_t completed = recording_.find("\ncomplete RBCH11\n");
  EXPECT_LT(walkIn, restart) << recording_;
  EXPECT_LT(restart, walkOut) << recording_;
  EXPECT_LT(walkOut, completed) << recording_;
  // Searches past the first restart, since completing a mission has to record a restart of its
  // own.
  EXPECT_NE(recording_.find("\nrestart\n", restart + 1), std::string::npos) << recording_;
}

// A rebuilt plug-in starts in a fresh game where the one before left off;
// one that cannot start leaves the one before to start so again. Either way
// the recording says the restart and replays the same calls.
TEST_F(LiveReplay, AReloadedPlugInStartsAtTheSamePlaceHourAndMissions) {
  options_.missions = {"MAR1", "MAR8"};
  options_.hour = 9;
  Start();
  Key(SDL_SCANCODE_W, true);
  // Six frames bring the player from 8 to 6.5, so the place to be kept differs from the one the
  // options give.
  Frames(6);
  Key(SDL_SCANCODE_W, false);
  Frames(100);
  const sim::Clock& clock = session_->game().world().clock;
  // Copied as numbers before the reload, which starts a fresh game with a world of its own; the
  // comparison needs the values of the old one.
  const int hour = clock.hour();
  const int minute = clock.minute();
  const int second = clock.second();
  const float place = session_->game().playerDistance();

  std::string said;
  // The first argument is the module to load, the second only the name shown to the player.
  ASSERT_TRUE(session_->Reload(options_.pluginPath, "NewspaperSeller.so", said)) << said;
  EXPECT_NE(said.find("reloaded the rebuilt plug-in NewspaperSeller.so"), std::string::npos)
      << said;
  ASSERT_TRUE(session_->note().has_value()) << "the window says so";
  EXPECT_EQ(session_->note()->heading, "Reloaded the rebuilt plug-in");
  EXPECT_EQ(session_->note()->lines.back(), "place " + simcmd::FloatText(place));
  // Fetched again, because the world seen before the reload belonged to the earlier game.
  const sim::World& world = session_->game().world();
  EXPECT_EQ(session_->game().frame(), 0) << "a fresh game";
  EXPECT_EQ(session_->game().playerDistance(), place);
  EXPECT_EQ(world.clock.hour(), hour);
  EXPECT_EQ(world.clock.minute(), minute);
  EXPECT_EQ(world.clock.second(), second);
  EXPECT_TRUE(world.story.WasCompleted(sim::NameHash("MAR1")));
  EXPECT_TRUE(world.story.WasCompleted(sim::NameHash("MAR8")));
  // The mission that was not in the options must still be open, so the reload does not simply
  // complete them all.
  EXPECT_FALSE(world.story.WasCompleted(sim::NameHash("RBCH11")));
  Frames(5);

  // With a path that does not exist the reload returns false and `said` names the module, yet the
  // session stays usable: place and running game are checked next, and more frames are played.
  ASSERT_FALSE(session_->Reload((folder_ / "no-such-module.so").string(), "x", said));
  EXPECT_NE(said.find("did not start"), std::string::npos) << said;
  EXPECT_NE(said.find("no-such-module.so"), std::string::npos) << said;
  EXPECT_TRUE(session_->game().running()) << "the one before runs on";
  EXPECT_EQ(session_->game().playerDistance(), place);
  Frames(5);

  const simcmd::RunResult replay = EndAndReplay();
  ASSERT_FALSE(replay.error.has_value()) << replay.error->Text();
  EXPECT_TRUE(live_ == replayCalls_) << "the replay of\n" << recording_ << "made other calls";
  // Exactly large enough: a newline, "time ", eight characters of clock and a newline are 15, plus
  // the closing zero.
  char time[16];
  std::snprintf(time, sizeof time, "\ntime %02d:%02d:%02d\n", hour, minute, second);
  const std::size_t restart = recording_.find("\nrestart\n");
  // Time and place must follow the restart; set before it, they would be lost with the old game.
  EXPECT_LT(restart, recording_.find(time)) << time << " in\n" << recording_;
  EXPECT_LT(restart, recording_.find("\nplace " + simcmd::FloatText(place) + "\n")) << recording_;
  // The frames before the reload, after it and after the failed one, 116 in all, so neither reload
  // adds or drops any.
  EXPECT_EQ(replay.framesRun, 6 + 100 + 5 + 5);
}

TEST_F(LiveReplay, AFailingStepOfTheScenarioNamesItsFileAndLine) {
  const fs::path scenario = folder_ / "far.scenario";
  std::ofstream(scenario) << "# the seller is not made this far away\nplace 200\nwait 1\n"
                             "seller dies\n";
  options_.scenarioFile = scenario.string();
  // A session of its own, because the fixture's Start would fail the test on the refusal expected
  // here.
  play::Session session(options_);
  EXPECT_FALSE(session.Start());
  // rfind with position 0 can only match at the very beginning, so this asks whether the error
  // starts with file, line and step.
  EXPECT_EQ(session.error().rfind(scenario.string() + ":4: seller dies: there is no seller", 0), 0u)
      << session.error();
}

TEST_F(LiveReplay, ReplacesOnlyFilesItWroteItselfAndNeverARecording) {
  Start();
  Frames(3);
  // Ends the session so that its recording is complete on disk before it is read and tried again.
  session_.reset();
  const std::string recorded = ReadFile(options_.recordFile);
  {
    // A recording is the user's session, even one this program wrote.
    play::Session again(options_);
    EXPECT_FALSE(again.Start());
    EXPECT_NE(again.error().find("holds a session recorded before"), std::string::npos)
        << again.error();
    EXPECT_EQ(ReadFile(options_.recordFile), recorded);
  }
  // Only the recording gets a new name. The call log keeps its path, which shows the two rules
  // apart: a log the program wrote may be replaced, a recording may not.
  options_.recordFile = (folder_ / "second.scenario").string();
  Start();  // over its own call log of before
  session_.reset();

  // Each output in turn is swapped for a user's file while the session is closed. The error must
  // name that path and the notes must stay as they were.
  for (const std::string* path : {&options_.recordFile, &options_.callsFile}) {
    const fs::path own = *path;
    std::ofstream(own) << "my notes\n";
    play::Session session(options_);
    EXPECT_FALSE(session.Start()) << own;
    EXPECT_NE(session.error().find(own.string()), std::string::npos) << session.error();
    EXPECT_EQ(ReadFile(own), "my notes\n");
    // Removed so that the next round is refused for the other file and not for this one; after the
    // loop neither path exists.
    fs::remove(own);
  }

  // --force replaces a file of someone else's.
  std::ofstream(options_.recordFile) << "my notes\n";
  // Set only now, since with it the refusals above would not come.
  options_.force = true;
  Start();
  session_.reset();
  // The file now begins with the recording's own heading, so the notes were replaced and not added
  // to.
  EXPECT_EQ(ReadFile(options_.recordFile).rfind("# A session played in newspaper-play", 0), 0u);
}

}  // namespace
