// A played session written as a scenario file: frames that do the same thing
// one after another make one step, each step is on disk as soon as it is
// complete, and walks are cut where one step would not replay them exactly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "tests/support/FileText.h"
#include "tools/newspaper-play/Recorder.h"

namespace {

using Kind = play::FramePlan::Kind;
using play::Walk;

// The defaults suit idle, press and walk frames; the tests here set first and last for holds
// alone, and a hold of one frame sets both.
play::FramePlan Plan(Kind kind, std::string input = "", bool first = false, bool last = false) {
  play::FramePlan plan;
  plan.kind = kind;
  plan.input = std::move(input);
  plan.first = first;
  plan.last = last;
  return plan;
}

play::FramePlan WalkPlan(Walk walk) {
  play::FramePlan plan = Plan(Kind::Walk);
  plan.walk = walk;
  return plan;
}

// The process id and the test's name in the path keep tests that run at the same time from writing
// over each other's file.
class RecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("recorder-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".scenario");
    ASSERT_TRUE(recorder_.Begin(path_.string(), "place 8\n"));
  }
  void TearDown() override { std::filesystem::remove(path_); }

  // Reads the file while the recorder may still be at work on it, so a test sees what has reached
  // the disk by then, not what is still pending.
  std::string OnDisk() const { return testsupport::ReadFile(path_); }
  void Idle(int frames) {
    for (int i = 0; i < frames; ++i) recorder_.Frame(Plan(Kind::Idle), 8.0f, 8.0f);
  }

  std::filesystem::path path_;
  play::Recorder recorder_;
};

TEST_F(RecorderTest, EachStepIsOnDiskAsSoonAsItIsComplete) {
  Idle(3);
  EXPECT_EQ(OnDisk(), "place 8\n") << "the wait may go on";
  recorder_.Frame(Plan(Kind::Press, "Down"), 8.0f, 8.0f);
  // One frame adds two lines: the press ends the open wait, whose length is known only now, and is
  // itself complete at once.
  EXPECT_EQ(OnDisk(), "place 8\nwait 3\npress Down\n");
  recorder_.Frame(Plan(Kind::Hold, "E", true, false), 8.0f, 8.0f);
  EXPECT_EQ(OnDisk(), "place 8\nwait 3\npress Down\n") << "the hold may go on";
  // The frame marked last completes the hold, so its line is there without waiting for another
  // frame; the 2 counts both frames, first and last included.
  recorder_.Frame(Plan(Kind::Hold, "E", false, true), 8.0f, 8.0f);
  EXPECT_EQ(OnDisk(), "place 8\nwait 3\npress Down\nhold E 2\n");
}

// Frames that do the same one after another make one step; anything else
// ends the step open. Each case is what the frames were, and the file.
TEST_F(RecorderTest, FramesMakeTheStepsThatReplayThem) {
  using Frames = std::function<void(play::Recorder&)>;
  // These helpers capture by value because the frames run later, in the loop over the cases, when
  // the helper's own parameters are gone.
  auto idle = [](int frames) {
    return Frames([=](play::Recorder& r) {
      for (int i = 0; i < frames; ++i) r.Frame(Plan(Kind::Idle), 8.0f, 8.0f);
    });
  };
  auto press = [](const char* input) {
    return Frames([=](play::Recorder& r) { r.Frame(Plan(Kind::Press, input), 8.0f, 8.0f); });
  };
  auto hold = [](const char* input, bool first, bool last) {
    return Frames(
        [=](play::Recorder& r) { r.Frame(Plan(Kind::Hold, input, first, last), 8.0f, 8.0f); });
  };
  auto walked = [](Walk walk, float from, float to) {
    return Frames([=](play::Recorder& r) { r.Frame(WalkPlan(walk), from, to); });
  };
  auto line = [](const char* text) { return Frames([=](play::Recorder& r) { r.Line(text); }); };
  struct Case {
    const char* what;
    std::vector<Frames> frames;
    const char* recorded;  // after the header, `place 8`
  };
  // A recorded walk names where it ended and the distance of a frame: 8 to 7.25 in three frames
  // gives "walk 7.25 0.25". From 2.7 the first frame covers only 0.2, to 2.5; even steps of 0.25
  // would pass through 2.45 instead, so that frame stands alone and the next two make "walk 2
  // 0.25".
  const Case cases[] = {
      {"idle frames are one wait, a line ends it",
       {idle(3), press("Down"), idle(2), line("key Shift down"), press("Down")},
       "wait 3\npress Down\nwait 2\nkey Shift down\npress Down\n"},
      {"a held key is one hold of its frames",
       {hold("E", true, false), hold("E", false, false), hold("E", false, true),
        hold("INPUT_ENTER", true, true)},
       "hold E 3\nhold INPUT_ENTER 1\n"},
      {"a walk from a quarter is one step until it turns",
       {walked(Walk::Toward, 8.0f, 7.75f), walked(Walk::Toward, 7.75f, 7.5f),
        walked(Walk::Toward, 7.5f, 7.25f), walked(Walk::Away, 7.25f, 7.5f)},
       "walk 7.25 0.25\nwalk 7.5 0.25\n"},
      {"a walk from between quarters steps to the next quarter alone",
       {walked(Walk::Toward, 2.7f, 2.5f), walked(Walk::Toward, 2.5f, 2.25f),
        walked(Walk::Toward, 2.25f, 2.0f)},
       "walk 2.5 0.25\nwalk 2 0.25\n"},
      {"a walk, a stop and a walk on are three steps",
       {walked(Walk::Toward, 8.0f, 7.75f), idle(2), walked(Walk::Toward, 7.75f, 7.5f)},
       "walk 7.75 0.25\nwait 2\nwalk 7.5 0.25\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp has already begun this path, and so has each case before; the single header expected
    // below holds only if Begin starts the file afresh.
    ASSERT_TRUE(recorder_.Begin(path_.string(), "place 8\n"));
    for (const Frames& frames : c.frames) frames(recorder_);
    // Writes the step still open, such as a closing walk that no later frame ends.
    recorder_.Finish();
    EXPECT_EQ(OnDisk(), std::string("place 8\n") + c.recorded);
  }
}

TEST(WalkTarget, IsTheNextQuarterThatWayNeverPastTheSpot) {
  struct Case {
    float from;
    Walk walk;
    float to;
  };
  // On a quarter the target is a full 0.25 away; between quarters it is the nearest one that way,
  // so 2.7 gives 2.5 or 2.75. Toward stops at 0. Quarters are exact in a float, so EXPECT_EQ can
  // compare them.
  const Case cases[] = {
      {8.0f, Walk::Toward, 7.75f}, {2.7f, Walk::Toward, 2.5f}, {0.1f, Walk::Toward, 0.0f},
      {0.0f, Walk::Toward, 0.0f},  {8.0f, Walk::Away, 8.25f},  {2.7f, Walk::Away, 2.75f},
      {0.0f, Walk::Away, 0.25f},
  };
  for (const Case& c : cases) EXPECT_EQ(play::WalkTarget(c.from, c.walk), c.to) << c.from;
}

}  // namespace
