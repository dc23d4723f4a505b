// What each frame does with what the person pressed: one scenario step a
// frame, presses one a frame in the order they came, a held prompt key held
// frame by frame, walking only while the player is free to walk, keyboard
// messages and device switches before the frame they go with.
#include <gtest/gtest.h>

#include "tools/newspaper-play/PlayerInput.h"
#include "tools/scenario/StepText.h"

namespace {

using Kind = play::FramePlan::Kind;
using play::Device;
using play::Walk;

const play::Binding& Key(SDL_Scancode key) { return *play::ForKey(key); }
const play::Binding& Pad(SDL_GameControllerButton button) { return *play::ForPadButton(button); }

// The steps as a scenario file says them.
std::vector<std::string> Printed(const std::vector<simcmd::Step>& steps) {
  std::vector<std::string> lines;
  for (const simcmd::Step& step : steps) lines.push_back(simcmd::PrintStep(step));
  return lines;
}

class PlayerInputTest : public ::testing::Test {
 protected:
  void Down(SDL_Scancode key, bool repeat = false) {
    input_.Down(Key(key), Device::Keyboard, repeat, free_);
  }
  void Up(SDL_Scancode key) { input_.Up(Key(key)); }
  play::FramePlan Next() { return input_.Next(free_); }

  play::PlayerInput input_;
  bool free_ = true;  // the player is free to walk (the menu is closed)
};

TEST_F(PlayerInputTest, AHeldPromptKeyIsHeldFromTheFrameAfterItGoesDownToTheFrameAfterItComesUp) {
  Down(SDL_SCANCODE_E);
  play::FramePlan plan = Next();
  EXPECT_EQ(plan.kind, Kind::Hold);
  EXPECT_EQ(plan.input, "E");
  EXPECT_TRUE(plan.first);
  EXPECT_FALSE(plan.last);
  Down(SDL_SCANCODE_E, true);  // the key's own repeats change nothing
  plan = Next();
  EXPECT_EQ(plan.kind, Kind::Hold);
  EXPECT_FALSE(plan.first);
  EXPECT_FALSE(plan.last);
  Up(SDL_SCANCODE_E);
  plan = Next();
  EXPECT_EQ(plan.kind, Kind::Hold);
  EXPECT_TRUE(plan.last);
  EXPECT_EQ(Next().kind, Kind::Idle);
}

TEST_F(PlayerInputTest, AKeyLetGoWithinOneFrameIsHeldForThatFrame) {
  Down(SDL_SCANCODE_E);
  Up(SDL_SCANCODE_E);
  const play::FramePlan plan = Next();
  EXPECT_EQ(plan.kind, Kind::Hold);
  EXPECT_TRUE(plan.first);
  EXPECT_TRUE(plan.last);
  EXPECT_EQ(Next().kind, Kind::Idle);
}

TEST_F(PlayerInputTest, AnotherKeyEndsAHoldAndComesInTheNextFrame) {
  Down(SDL_SCANCODE_E);
  Next();
  Down(SDL_SCANCODE_RETURN);
  const play::FramePlan last = Next();
  EXPECT_EQ(last.kind, Kind::Hold);
  EXPECT_TRUE(last.last);
  const play::FramePlan press = Next();
  EXPECT_EQ(press.kind, Kind::Press);
  EXPECT_EQ(press.input, "Enter");
  Up(SDL_SCANCODE_E);  // let go after the hold ended: nothing more
  EXPECT_EQ(Next().kind, Kind::Idle);
}

TEST_F(PlayerInputTest, PressesComeOneAFrameInTheirOrderWithTheKeysRepeats) {
  free_ = false;  // the menu is open
  Down(SDL_SCANCODE_DOWN);
  Down(SDL_SCANCODE_DOWN, true);
  Down(SDL_SCANCODE_RETURN);
  const std::string expected[] = {"Down", "Down", "Enter"};
  for (const std::string& input : expected) {
    const play::FramePlan plan = Next();
    EXPECT_EQ(plan.kind, Kind::Press);
    EXPECT_EQ(plan.input, input);
  }
  EXPECT_EQ(Next().kind, Kind::Idle);
}

TEST_F(PlayerInputTest, ArrowsWalkWhileThePlayerIsFreeAndMoveTheMenuWhileHeldStill) {
  Down(SDL_SCANCODE_UP);
  play::FramePlan plan = Next();
  EXPECT_EQ(plan.kind, Kind::Walk);
  EXPECT_EQ(plan.walk, Walk::Toward);
  Up(SDL_SCANCODE_UP);
  EXPECT_EQ(Next().kind, Kind::Idle);

  free_ = false;
  Down(SDL_SCANCODE_UP);
  plan = Next();
  EXPECT_EQ(plan.kind, Kind::Press);
  EXPECT_EQ(plan.input, "Up");
}

TEST_F(PlayerInputTest, APlayerHeldStillDoesNotWalk) {
  Down(SDL_SCANCODE_W);
  free_ = false;
  EXPECT_EQ(Next().kind, Kind::Idle);
  free_ = true;  // the menu closed, W still down
  const play::FramePlan plan = Next();
  EXPECT_EQ(plan.kind, Kind::Walk);
  EXPECT_EQ(plan.walk, Walk::Toward);
}

TEST_F(PlayerInputTest, TowardAndAwayTogetherStandStill) {
  Down(SDL_SCANCODE_W);
  Down(SDL_SCANCODE_S);
  EXPECT_EQ(Next().kind, Kind::Idle);
  Up(SDL_SCANCODE_W);
  EXPECT_EQ(Next().walk, Walk::Away);
}

TEST_F(PlayerInputTest, ShiftIsAKeyboardMessageBeforeTheFrameItComesIn) {
  free_ = false;
  Down(SDL_SCANCODE_LSHIFT);
  Down(SDL_SCANCODE_LSHIFT, true);
  Down(SDL_SCANCODE_DOWN);
  play::FramePlan plan = Next();
  EXPECT_EQ(Printed(plan.instants), (std::vector<std::string>{"key Shift down"}));
  EXPECT_EQ(plan.kind, Kind::Press);
  EXPECT_EQ(plan.input, "Down");
  Up(SDL_SCANCODE_LSHIFT);
  plan = Next();
  EXPECT_EQ(Printed(plan.instants), (std::vector<std::string>{"key Shift up"}));
  EXPECT_EQ(plan.kind, Kind::Idle);
}

TEST_F(PlayerInputTest, TheDeviceSwitchesWithTheFirstInputOfTheOther) {
  input_.Down(Pad(SDL_CONTROLLER_BUTTON_A), Device::Gamepad, false, false);
  play::FramePlan plan = Next();
  EXPECT_EQ(Printed(plan.instants), (std::vector<std::string>{"device gamepad"}));
  EXPECT_EQ(plan.kind, Kind::Press);
  EXPECT_EQ(plan.input, "A");
  EXPECT_EQ(plan.device, Device::Gamepad);

  input_.Down(Pad(SDL_CONTROLLER_BUTTON_Y), Device::Gamepad, false, false);
  plan = Next();
  EXPECT_TRUE(plan.instants.empty());
  EXPECT_EQ(plan.kind, Kind::Hold);
  EXPECT_EQ(plan.input, "Y");
  input_.Up(Pad(SDL_CONTROLLER_BUTTON_Y));
  EXPECT_TRUE(Next().last);

  Down(SDL_SCANCODE_RETURN);
  plan = Next();
  EXPECT_EQ(Printed(plan.instants), (std::vector<std::string>{"device keyboard"}));
  EXPECT_EQ(plan.input, "Enter");
  EXPECT_EQ(plan.device, Device::Keyboard);
}

// The lock-on is held as long as either of its inputs is: one `focus` when
// the first goes down, one `unfocus` when the last comes up.
TEST_F(PlayerInputTest, TheLockOnIsHeldWhileTheMouseButtonOrTheTriggerIsDown) {
  const play::Binding& mouse = *play::ForMouseButton(SDL_BUTTON_RIGHT);
  const play::Binding& trigger = *play::ForPadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  input_.Down(mouse, Device::Keyboard, false, free_);
  EXPECT_EQ(Printed(Next().instants), (std::vector<std::string>{"focus"}));
  input_.Down(trigger, Device::Keyboard, false, free_);
  input_.Down(trigger, Device::Keyboard, false, free_);  // the axis moves on past half way
  input_.Up(mouse);
  EXPECT_TRUE(Next().instants.empty()) << "the trigger still locks on";
  input_.Up(trigger);
  input_.Up(trigger);
  EXPECT_EQ(Printed(Next().instants), (std::vector<std::string>{"unfocus"}));
}

TEST_F(PlayerInputTest, TheStickWalks) {
  input_.Stick(Walk::Away);
  EXPECT_EQ(Next().walk, Walk::Away);
  input_.Stick(Walk::None);
  EXPECT_EQ(Next().kind, Kind::Idle);
}

TEST_F(PlayerInputTest, ClearForgetsWhatWasPendingAndHeld) {
  Down(SDL_SCANCODE_E);
  Next();
  Down(SDL_SCANCODE_W);
  Down(SDL_SCANCODE_RETURN);
  input_.Clear();
  EXPECT_EQ(Next().kind, Kind::Idle);
}

}  // namespace
