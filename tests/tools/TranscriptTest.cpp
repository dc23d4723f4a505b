// The transcript says where the game was unkind to the script: sprites left
// undrawn for want of their texture dictionary (once a dictionary), more than
// one script camera alive or none made, the game's pause menu, a scenario
// started over, a model the game lacks; and which game the run starts in.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/NativeCall.h"
#include "seller-driver/GameVariants.h"
#include "seller-driver/SellerDriver.h"
#include "sim/NameHash.h"
#include "sim/NativeCatalog.h"
#include "sim/World.h"
#include "tests/support/SimTest.h"
#include "tools/newspaper-sim/Transcript.h"

namespace {

// Each test makes native calls against the simulated game, ends its frames through EndFrame so
// that the transcript sees them, and then searches the finished text.
class TranscriptTest : public simtest::SimTest {
 protected:
  // Begin and Start both run before the first frame, so even a test that runs no frame has the
  // opening lines to read.
  TranscriptTest() {
    transcript.Begin(world());
    transcript.Start(world());
  }
  template <typename Result = void, typename... Args>
  Result Call(const char* name, Args... args) {
    return NativeCall<Result>(sim::NativeHashOf(name), args...);
  }
  // The frame ends, and its calls and the world after it go to the transcript, as a run's do.
  void EndFrame() {
    // The number is taken before the host ends the frame, so the log is asked for the calls of the
    // frame just run, whatever the host counts afterwards.
    const int frame = host.frame();
    host.EndFrame();
    transcript.FrameRun(frame, world(), log().InFrame(frame));
  }
  // Finishes the transcript before reading it, so a test calls this once, after its last frame,
  // and keeps the string for its checks.
  std::string Text() {
    transcript.Finish();
    return out.str();
  }
  static int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // The search goes on one character past each hit, so overlapping hits count too: "aa" is found
    // twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
  void DrawMenuSprite() {
    Call("GRAPHICS::DRAW_SPRITE", "menu_textures", "menu_bar", 0.5f, 0.5f, 0.1f, 0.1f, 0.0f, 255,
         255, 255, 255, false);
  }

  // Declared before the transcript, which is constructed with it: members are initialised in the
  // order of declaration.
  std::ostringstream out;
  simcmd::Transcript transcript{out};
};

TEST_F(TranscriptTest, TheRunStartsInTheUnkindGameOnEveryPointUnlessAskedOtherwise) {
  EXPECT_NE(Text().find("the game is the unkind one on every point (seller-model, hold, cameras, "
                        "textures, pause-menu, scenario-task)"),
            std::string::npos)
      << out.str();
}

TEST_F(TranscriptTest, SpritesNotDrawnAreSaidOnceADictionaryAndItsLoadingOnce) {
  // Seven draws over four frames name one dictionary. The first two come before it is requested,
  // yet a single line about undrawn sprites is expected.
  for (int frame = 0; frame < 3; ++frame) {
    DrawMenuSprite();
    DrawMenuSprite();
    if (frame == 0) Call("TXD::REQUEST_STREAMED_TEXTURE_DICT", "menu_textures", false);
    EndFrame();
  }
  DrawMenuSprite();
  EndFrame();
  const std::string text = Text();
  EXPECT_EQ(Occurrences(text,
                        "sprites of \"menu_textures\" are not drawn: the texture dictionary "
                        "is not loaded"),
            1)
      << text;
  EXPECT_EQ(Occurrences(text, "texture dictionary \"menu_textures\" loaded"), 1) << text;
  EXPECT_LT(text.find("are not drawn"), text.find("\"menu_textures\" loaded"));
}

TEST_F(TranscriptTest, MoreThanOneCameraAliveAndAFullPoolAreSaid) {
  const std::uint32_t type = sim::NameHash("DEFAULT_SCRIPTED_CAMERA");
  Call<std::int32_t>("CAM::CREATE_CAMERA", type, true);
  EndFrame();
  // Starts at 1 because one camera is already alive. With the pool of 8 that the texts below spell
  // out, this makes nine requests, and the last finds no room.
  for (std::size_t i = 1; i <= sim::kScriptCameraPool; ++i)
    Call<std::int32_t>("CAM::CREATE_CAMERA", type, true);
  EndFrame();
  const std::string text = Text();
  EXPECT_NE(text.find("script cameras alive: 1  <- CAM::CREATE_CAMERA"), std::string::npos) << text;
  EXPECT_NE(text.find("script cameras alive: 8 (more than one of the plug-in's"), std::string::npos)
      << text;
  EXPECT_NE(text.find("the game made no camera: its pool of 8 script cameras is full"),
            std::string::npos)
      << text;
}

TEST_F(TranscriptTest, ThePauseMenuOpeningAndClosingAreSaid) {
  world().controls.Tap(sim::kFrontendPauseAlternate);
  EndFrame();
  // A frame without a tap lies between the two, so the second tap is a press of its own.
  EndFrame();
  world().controls.Tap(sim::kFrontendPauseAlternate);
  EndFrame();
  const std::string text = Text();
  const auto opens = text.find("the game's pause menu opens");
  const auto closes = text.find("the game's pause menu closes");
  // Both must be found before they are compared: npos is the largest position, so a missing
  // closing line would pass as coming after the opening one.
  ASSERT_NE(opens, std::string::npos) << text;
  ASSERT_NE(closes, std::string::npos) << text;
  EXPECT_LT(opens, closes);
}

TEST_F(TranscriptTest, TheSellersScenarioAndEachRestartOfItAreSaid) {
  const std::uint32_t model = sim::NameHash("a_m_m_valtownfolk_01");
  Call("STREAMING::REQUEST_MODEL", model, true);
  // Ends the loading at once, so the ped can be created without running frames to wait for the
  // model.
  world().streaming.FinishLoading(model);
  const auto seller = Call<std::int32_t>("PED::CREATE_PED", model, seller::kSpot.x, seller::kSpot.y,
                                         seller::kSpot.z, 270.0f, 0, 0, 0, 0);
  auto task = [&] {
    Call("TASK::TASK_USE_SCENARIO_POINT", seller, 0x4001, 0, -1, true, false, 0, false, -1.0f,
         false);
  };
  task();
  // Runs one frame more than entering the scenario takes, so the next task reaches him while he
  // plays it.
  for (int frame = 0; frame < sim::kFramesToEnterScenario + 1; ++frame) EndFrame();
  task();
  EndFrame();
  task();  // on his way in again: no restart
  EndFrame();
  const std::string text = Text();
  EXPECT_NE(text.find("the seller plays his scenario"), std::string::npos) << text;
  // Exactly one restart: the second task counts, while the first and the third, given a frame
  // after the second, do not.
  EXPECT_EQ(Occurrences(text, "the seller's scenario starts over"), 1) << text;
  EXPECT_NE(text.find("starts over (restart 1): a new task while he played it  <- "
                      "TASK::TASK_USE_SCENARIO_POINT"),
            std::string::npos)
      << text;
}

TEST_F(TranscriptTest, AModelTheGameLacksIsSaidOnceWhenAskedFor) {
  // The same request is made in three frames, but one line is expected, not one a call.
  for (int frame = 0; frame < 3; ++frame) {
    Call("STREAMING::REQUEST_MODEL", sim::NameHash("a_m_m_NvoTownfolk01"), true);
    EndFrame();
  }
  const std::string text = Text();
  EXPECT_EQ(Occurrences(text, "is asked for, but the game lacks it: it never loads"), 1) << text;
}

}  // namespace
