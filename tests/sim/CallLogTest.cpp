// The simulator's call log: what it keeps and how it prints a call.
#include "host/NativeCall.h"
#include "tests/support/SimTest.h"

namespace {

// Makes native calls directly, with no script running, and reads them back from the host's log as
// stored arguments, as printed text and through the message of a failed IsCall. The last test
// checks the table of natives itself.
class CallLogTest : public simtest::SimTest {};

TEST_F(CallLogTest, TextsAreCopiedDuringTheCall) {
  char label[] = "Select";
  NativeCall(sim::NativeHashOf("HUD::_UI_PROMPT_SET_TEXT"), 101, label);
  // Changes the caller's buffer after the call has returned: a log that kept only the pointer
  // would now read "Xelect".
  label[0] = 'X';
  EXPECT_EQ(log().All()[0].Text(1), "Select");
}

TEST_F(CallLogTest, ACallPrintsInTheGamesNamesWithDecodedArguments) {
  NativeCall(sim::NativeHashOf("HUD::_UI_PROMPT_SET_CONTROL_ACTION"), 101, 0x43DBF61Fu);
  NativeCall(sim::NativeHashOf("CAM::SET_CAM_FOV"), 5, 37.0f);
  NativeCall(sim::NativeHashOf("HUD::_UI_PROMPT_SET_ENABLED"), 101, false);
  EXPECT_EQ(sim::Describe(log().All()[0]),
            "HUD::_UI_PROMPT_SET_CONTROL_ACTION(101, hash(\"INPUT_GAME_MENU_ACCEPT\"))");
  EXPECT_EQ(sim::Describe(log().All()[1]), "CAM::SET_CAM_FOV(5, 37)");
  EXPECT_EQ(sim::Describe(log().All()[2]), "HUD::_UI_PROMPT_SET_ENABLED(101, false)");
}

TEST_F(CallLogTest, AFailedExpectationNamesBothCallsAndTheFrame) {
  // Moves the host from frame 0 to 1, so the frame in the message cannot pass as a mere default of
  // 0.
  host.EndFrame();
  NativeCall(sim::NativeHashOf("HUD::_UI_PROMPT_SET_ENABLED"), 101, false);
  const testing::AssertionResult result =
      simtest::IsCall(&log().All()[0], {"HUD::_UI_PROMPT_SET_ENABLED", {101, true}});
  EXPECT_FALSE(result);
  EXPECT_STREQ(result.message(),
               "expected HUD::_UI_PROMPT_SET_ENABLED(101, true), got "
               "HUD::_UI_PROMPT_SET_ENABLED(101, false) at frame 1");
}

TEST_F(CallLogTest, EveryNativeThePlugInCallsHasAGameName) {
  for (const sim::NativeInfo& info : sim::AllNatives()) {
    // Compares addresses, not contents: of two entries sharing a hash, the lookup can return only
    // one, so the other fails here.
    EXPECT_EQ(sim::FindNative(info.hash), &info) << info.FullName() << " is declared twice";
    EXPECT_EQ(sim::FindNative(info.FullName()), &info);
  }
}

}  // namespace
