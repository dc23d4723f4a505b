// A played session written as a scenario file: frames that do the same thing
// one after another make one step, each step is on disk as soon as it is
// complete, and walks are cut where one step would not replay them exactly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/newspaper-play/Recorder.h"

namespace {

using Kind = play::FramePlan::Kind;
using play::Walk;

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

class RecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("recorder-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".scenario");
    ASSERT_TRUE(recorder_.Begin(path_.string(), "place 8\n"));
  }
  void TearDown() override { std::filesystem::remove(path_); }

  std::string OnDisk() const {
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Idle(int frames) {
    for (int i = 0; i < frames; ++i) recorder_.Frame(Plan(Kind::Idle), 8.0f, 8.0f);
  }
  void Walked(Walk walk, float from, float to) { recorder_.Frame(WalkPlan(walk), from, to); }

  std::filesystem::path path_;
  play::Recorder recorder_;
};

TEST_F(RecorderTest, IdleFramesMakeOneWaitAndEachStepIsOnDiskWhenComplete) {
  Idle(3);
  EXPECT_EQ(OnDisk(), "place 8\n");  // the wait may go on
  recorder_.Frame(Plan(Kind::Press, "Down"), 8.0f, 8.0f);
  EXPECT_EQ(OnDisk(), "place 8\nwait 3\npress Down\n");
  Idle(2);
  recorder_.Line("key Shift down");
  recorder_.Frame(Plan(Kind::Press, "Down"), 8.0f, 8.0f);
  recorder_.Finish();
  EXPECT_EQ(OnDisk(), "place 8\nwait 3\npress Down\nwait 2\nkey Shift down\npress Down\n");
}

TEST_F(RecorderTest, AHeldKeyIsOneHoldOfItsFrames) {
  recorder_.Frame(Plan(Kind::Hold, "E", true, false), 8.0f, 8.0f);
  recorder_.Frame(Plan(Kind::Hold, "E"), 8.0f, 8.0f);
  recorder_.Frame(Plan(Kind::Hold, "E", false, true), 8.0f, 8.0f);
  recorder_.Frame(Plan(Kind::Hold, "INPUT_ENTER", true, true), 8.0f, 8.0f);
  EXPECT_EQ(OnDisk(), "place 8\nhold E 3\nhold INPUT_ENTER 1\n");
}

TEST_F(RecorderTest, AWalkFromAQuarterIsOneStepUntilItTurns) {
  Walked(Walk::Toward, 8.0f, 7.75f);
  Walked(Walk::Toward, 7.75f, 7.5f);
  Walked(Walk::Toward, 7.5f, 7.25f);
  Walked(Walk::Away, 7.25f, 7.5f);
  recorder_.Finish();
  EXPECT_EQ(OnDisk(), "place 8\nwalk 7.25 0.25\nwalk 7.5 0.25\n");
}

TEST_F(RecorderTest, AWalkFromBetweenQuartersStepsToTheNextQuarterAlone) {
  Walked(Walk::Toward, 2.7f, 2.5f);
  Walked(Walk::Toward, 2.5f, 2.25f);
  Walked(Walk::Toward, 2.25f, 2.0f);
  recorder_.Finish();
  EXPECT_EQ(OnDisk(), "place 8\nwalk 2.5 0.25\nwalk 2 0.25\n");
}

TEST_F(RecorderTest, BeginningAgainStartsTheFileAnew) {
  recorder_.Frame(Plan(Kind::Press, "Enter"), 8.0f, 8.0f);
  Idle(4);
  ASSERT_TRUE(recorder_.Begin(path_.string(), "place 3\n"));
  recorder_.Frame(Plan(Kind::Press, "Esc"), 3.0f, 3.0f);
  EXPECT_EQ(OnDisk(), "place 3\npress Esc\n");
}

TEST(WalkTarget, IsTheNextQuarterThatWayNeverPastTheSpot) {
  struct Case {
    float from;
    Walk walk;
    float to;
  };
  const Case cases[] = {
      {8.0f, Walk::Toward, 7.75f}, {2.7f, Walk::Toward, 2.5f}, {0.1f, Walk::Toward, 0.0f},
      {0.0f, Walk::Toward, 0.0f},  {8.0f, Walk::Away, 8.25f},  {2.7f, Walk::Away, 2.75f},
      {0.0f, Walk::Away, 0.25f},
  };
  for (const Case& c : cases) EXPECT_EQ(play::WalkTarget(c.from, c.walk), c.to) << c.from;
}

}  // namespace
