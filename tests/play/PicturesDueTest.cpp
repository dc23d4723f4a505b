// Which frames of a live session the window draws: every frame in which more
// changes than the readouts that move in every frame (the clock and the frame
// number): walking, a prompt filling, a row moving; standing still, only
// every kReadoutFrames frames, so that the window idles between; and a
// developer's key (the help, a pause) at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "sim/PluginModule.h"
#include "tools/newspaper-play/Session.h"

namespace {

namespace fs = std::filesystem;

class PicturesDue : public ::testing::Test {
 protected:
  void SetUp() override {
    options_.pluginPath = sim::DefaultPluginPath();
    options_.missions = {"MAR1", "RBCH11"};
  }

  void Start(float place) {
    options_.place = place;
    session_ = std::make_unique<play::Session>(options_);
    ASSERT_TRUE(session_->Start()) << session_->error();
  }
  void Key(SDL_Scancode key, bool down) {
    session_->Key(*play::ForKey(key), down, false, false, play::Device::Keyboard);
  }
  void LockOn(bool down) {
    session_->Key(*play::ForMouseButton(SDL_BUTTON_RIGHT), down, false, false,
                  play::Device::Keyboard);
  }
  // Locks on, holds E until the seller's page opens and lets go of both.
  void OpenThePage() {
    LockOn(true);
    Drawn(1);
    Key(SDL_SCANCODE_E, true);
    for (int i = 0; i < 80 && session_->game().playerFree(); ++i) Drawn(1);
    ASSERT_FALSE(session_->game().playerFree()) << "the page did not open";
    Key(SDL_SCANCODE_E, false);
    LockOn(false);
    Drawn(play::kReadoutFrames);
  }
  // Plays `frames` frames as the window does; how many of them are drawn.
  int Drawn(int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
      const bool played = session_->PlayFrame();
      if (session_->PictureDue(played)) ++drawn;
    }
    return drawn;
  }

  play::Options options_;
  std::unique_ptr<play::Session> session_;
};

TEST_F(PicturesDue, StandingStillOnlyTheReadoutsAreDrawnAfresh) {
  struct Case {
    const char* what;
    float place;
    bool pageOpen;
  };
  const Case cases[] = {
      {"far from the seller, the menu closed", 200.0f, false},
      {"at the seller, the menu closed", 3.0f, false},
      {"the seller's page open, nothing pressed", 3.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.place);
    Drawn(10);  // the seller is made, greets, and the prompts settle
    if (c.pageOpen) OpenThePage();
    EXPECT_EQ(Drawn(10 * play::kReadoutFrames), 10);
  }
}

TEST_F(PicturesDue, EveryFrameThatChangesMoreIsDrawn) {
  Start(40.0f);
  Drawn(3);
  Key(SDL_SCANCODE_W, true);
  EXPECT_EQ(Drawn(30), 30) << "walking, the distance changes in every frame";
  Key(SDL_SCANCODE_W, false);
  for (int i = 0; i < 400 && session_->game().playerDistance() > 2.0f; ++i) {
    Key(SDL_SCANCODE_W, true);
    Drawn(1);
  }
  Key(SDL_SCANCODE_W, false);
  Drawn(10);
  LockOn(true);
  Drawn(2);
  Key(SDL_SCANCODE_E, true);
  EXPECT_EQ(Drawn(20), 20) << "the Buy Paper prompt fills in every frame of the hold";
}

TEST_F(PicturesDue, ADevelopersKeyIsDrawnAtOnce) {
  Start(200.0f);
  Drawn(2);
  for (const SDL_Scancode key : {SDL_SCANCODE_F1, SDL_SCANCODE_F1, SDL_SCANCODE_P}) {
    Key(key, true);
    Key(key, false);
    EXPECT_TRUE(session_->PictureDue(false).has_value()) << SDL_GetScancodeName(key);
  }
  EXPECT_FALSE(session_->PictureDue(false).has_value()) << "paused, nothing more to draw";
}

}  // namespace
