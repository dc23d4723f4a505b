// A hold prompt answers as the game's does: completed from the frame its hold
// fills, in every frame after while its control stays held, and from empty
// again once the control is let go or the prompt hidden or disabled. A
// prompt in a ped's target group shows, fills and completes only while the
// player locks on to that ped.
#include <string>
#include <vector>

#include "host/NativeCall.h"
#include "sim/NameHash.h"
#include "sim/NativeCatalog.h"
#include "sim/World.h"
#include "tests/support/SimTest.h"

namespace {

constexpr int kFramesToFill = 31;      // 31 frames of 33 ms: the first past 1000 ms
constexpr int kWholeFramesHold = 990;  // 30 frames of 33 ms exactly

class PromptHoldTest : public simtest::SimTest {
 protected:
  template <typename Result = void, typename... Args>
  Result Call(const char* name, Args... args) {
    return NativeCall<Result>(sim::NativeHashOf(name), args...);
  }

  // "Buy Paper" on INPUT_ENTER, a hold of 1000 ms unless told, shown and enabled.
  std::int32_t MakeHoldPrompt(int holdMilliseconds = 1000) {
    const auto id = Call<std::int32_t>("HUD::_UI_PROMPT_REGISTER_BEGIN");
    Call("HUD::_UI_PROMPT_SET_CONTROL_ACTION", id, enter);
    Call("HUD::_UI_PROMPT_SET_HOLD_MODE", id, holdMilliseconds);
    Call("HUD::_UI_PROMPT_REGISTER_END", id);
    return id;
  }

  // One frame: E held or not, the script asks once, the frame ends.
  bool Frame(std::int32_t prompt, bool held) {
    if (held) world().prompts.HoldControl(enter);
    const bool completed = Call<bool>("HUD::_UI_PROMPT_HAS_HOLD_MODE_COMPLETED", prompt);
    host.EndFrame();
    return completed;
  }

  // Plays runs of frames held ('H') and not ('.'); returns the frames, from
  // 0, in which the answer was "completed".
  std::vector<int> Play(std::int32_t prompt, const std::string& pattern) {
    std::vector<int> completed;
    for (int frame = 0; frame < static_cast<int>(pattern.size()); ++frame) {
      if (Frame(prompt, pattern[frame] == 'H')) completed.push_back(frame);
    }
    return completed;
  }

  static std::string Held(int frames) { return std::string(frames, 'H'); }
  static std::string Free(int frames) { return std::string(frames, '.'); }
  static std::vector<int> From(int first, int count) {
    std::vector<int> frames;
    for (int i = 0; i < count; ++i) frames.push_back(first + i);
    return frames;
  }

  const std::uint32_t enter = sim::NameHash("INPUT_ENTER");
};

TEST_F(PromptHoldTest, TheAnswerStaysTrueWhileHeldAndTheHoldStartsAgainOnceLetGo) {
  struct Case {
    const char* name;
    std::string pattern;
    std::vector<int> completed;
    int holdMilliseconds = 1000;
  };
  const Case cases[] = {
      {"let go just as it fills", Held(kFramesToFill) + Free(5), {kFramesToFill - 1}},
      {"held ten frames more", Held(kFramesToFill + 10) + Free(3), From(kFramesToFill - 1, 11)},
      {"let go short of full, then held anew",
       Held(kFramesToFill - 1) + Free(1) + Held(kFramesToFill),
       {2 * kFramesToFill - 1}},
      {"completed, let go, held again: a second hold from empty",
       Held(kFramesToFill) + Free(1) + Held(kFramesToFill),
       {kFramesToFill - 1, 2 * kFramesToFill}},
      {"a hold of whole frames fills in its last frame", Held(31), From(29, 2), kWholeFramesHold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t prompt = MakeHoldPrompt(c.holdMilliseconds);
    EXPECT_EQ(Play(prompt, c.pattern), c.completed);
    EXPECT_EQ(world().prompts.Find(prompt)->holdCompletions, static_cast<int>(c.completed.size()))
        << "one completion counted for each frame told";
  }
}

// The kind game, where a filled hold answers in its first frame only.
TEST_F(PromptHoldTest, InTheKindGameAFilledHoldAnswersOnceForAllItIsHeld) {
  world().prompts.holdAnswersWhileHeld = false;
  const std::int32_t prompt = MakeHoldPrompt();
  EXPECT_EQ(Play(prompt, Held(kFramesToFill + 10) + Free(1) + Held(kFramesToFill)),
            (std::vector<int>{kFramesToFill - 1, 2 * kFramesToFill + 10}))
      << "once for the long hold, once for the next";
}

TEST_F(PromptHoldTest, HidingOrDisablingThePromptEmptiesItsHold) {
  for (const char* change : {"HUD::_UI_PROMPT_SET_VISIBLE", "HUD::_UI_PROMPT_SET_ENABLED"}) {
    SCOPED_TRACE(change);
    const std::int32_t prompt = MakeHoldPrompt();
    EXPECT_EQ(Play(prompt, Held(kFramesToFill - 1)), std::vector<int>{});
    Call(change, prompt, false);
    EXPECT_FALSE(Frame(prompt, true)) << "off or disabled, a hold does not complete";
    Call(change, prompt, true);
    EXPECT_EQ(Play(prompt, Held(kFramesToFill)), std::vector<int>{kFramesToFill - 1})
        << "the hold starts from empty";
  }
}

// The seller's prompt goes in the group the game keeps for him.
class TargetGroupTest : public PromptHoldTest {
 protected:
  void SetUp() override {
    world().streaming.loadFrames = 0;
    const std::uint32_t model = sim::NameHash("a_m_m_valtownfolk_01");  // a model the game has
    Call("STREAMING::REQUEST_MODEL", model, true);
    ped = Call<std::int32_t>("PED::CREATE_PED", model, 0.0f, 0.0f, 0.0f, 270.0f, 0, 0, 0, 0);
    ASSERT_NE(ped, 0);
    prompt = MakeHoldPrompt();
    const auto group = Call<std::int32_t>("HUD::_UI_PROMPT_GET_GROUP_ID_FOR_TARGET_ENTITY", ped);
    Call("HUD::_UI_PROMPT_SET_GROUP", prompt, group, 0);
  }
  void StandAt(float distance) { world().peds.PlacePlayer({distance, 0.0f, 0.0f}); }
  bool OnScreen() { return world().prompts.OnScreen(*world().prompts.Find(prompt)); }

  std::int32_t ped = 0;
  std::int32_t prompt = 0;
};

TEST_F(TargetGroupTest, ThePromptShowsAndCompletesOnlyWhileThePlayerLocksOnWithinRange) {
  struct Case {
    const char* name;
    float distance;
    bool lockOn;
    bool shown;
  };
  const Case cases[] = {
      {"near, locked on", 3.0f, true, true},
      {"near, not locked on", 3.0f, false, false},
      {"locked on at the range's edge", sim::kLockOnRange, true, true},
      {"locked on, beyond range", sim::kLockOnRange + 0.5f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandAt(c.distance);
    if (c.lockOn) {
      world().controls.HoldDown(sim::kInteractLockOn);
    } else {
      world().controls.LetGo(sim::kInteractLockOn);
    }
    EXPECT_EQ(OnScreen(), c.shown);
    EXPECT_EQ(Call<bool>("HUD::_UI_PROMPT_IS_ACTIVE", prompt), c.shown);
    EXPECT_EQ(Play(prompt, Held(kFramesToFill)).size(), c.shown ? 1u : 0u);
    Play(prompt, Free(1));
  }
}

TEST_F(TargetGroupTest, LettingGoOfTheLockOnMidHoldEmptiesTheHold) {
  StandAt(3.0f);
  world().controls.HoldDown(sim::kInteractLockOn);
  EXPECT_EQ(Play(prompt, Held(kFramesToFill - 1)), std::vector<int>{});
  world().controls.LetGo(sim::kInteractLockOn);
  EXPECT_FALSE(Frame(prompt, true)) << "E held on, but the prompt is off screen";
  world().controls.HoldDown(sim::kInteractLockOn);
  EXPECT_EQ(Play(prompt, Held(kFramesToFill)), std::vector<int>{kFramesToFill - 1});
}

TEST_F(TargetGroupTest, ThePedGoneTakesHisPromptsOffScreen) {
  StandAt(3.0f);
  world().controls.HoldDown(sim::kInteractLockOn);
  ASSERT_TRUE(OnScreen());
  world().peds.Remove(ped);
  EXPECT_FALSE(OnScreen());
  EXPECT_EQ(world().lockOn.MissOf(ped), sim::LockOnMiss::Gone);
}

TEST_F(TargetGroupTest, TheNearestOfTwoPedsInRangeTakesTheLockOnWhicheverWasMadeFirst) {
  // The fixture's ped stands at 0, made first; another at 9, made after.
  const std::int32_t other =
      Call<std::int32_t>("PED::CREATE_PED", sim::NameHash("a_m_m_valtownfolk_01"), 9.0f, 0.0f, 0.0f,
                         270.0f, 0, 0, 0, 0);
  ASSERT_NE(other, 0);
  struct Case {
    const char* name;
    float playerAt;
    bool firstIsNearer;
  };
  const Case cases[] = {
      {"3 from the first made, 6 from the other", 3.0f, true},
      {"6 from the first made, 3 from the other", 6.0f, false},
  };
  world().controls.HoldDown(sim::kInteractLockOn);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandAt(c.playerAt);
    const std::int32_t nearer = c.firstIsNearer ? ped : other;
    const std::int32_t farther = c.firstIsNearer ? other : ped;
    ASSERT_NE(world().lockOn.Target(), nullptr);
    EXPECT_EQ(world().lockOn.Target()->handle, nearer);
    EXPECT_EQ(world().lockOn.MissOf(farther), sim::LockOnMiss::NearerPed);
    EXPECT_EQ(OnScreen(), c.firstIsNearer) << "the prompt is in the first ped's group";
  }
}

TEST(LockOnControl, IsTheGamesInteractLockOn) {
  EXPECT_EQ(sim::NameHash("INPUT_INTERACT_LOCKON"), sim::kInteractLockOn);
}

}  // namespace
