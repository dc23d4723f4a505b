// The key-state table that the keyboard callback writes and the menu reads.
#include "host/KeyStates.h"

#include <cctype>
#include <string>
#include <thread>

#include "ScriptHook.h"
#include "tests/support/SimTest.h"

namespace {

// Whether every entry was all zero as the plug-in came into the process, read
// before any test or fixture could write the table.
bool AllZero() {
  for (const KeyState& entry : g_KeyStates) {
    if (entry.time != 0 || entry.flagA != 0 || entry.flagB != 0 || entry.released != 0)
      return false;
  }
  return true;
}
const bool g_KeyStatesZeroAtLoad = AllZero();

class KeyStatesTest : public simtest::SimTest {
 protected:
  void SetUp() override {
    for (KeyState& entry : g_KeyStates) {
      entry.time = 0;
      entry.flagA = 0;
      entry.flagB = 0;
      entry.released = 0;
    }
  }
  void SetTicks(std::uint32_t ticks) { world().machine.SetTickCount(ticks); }
};

TEST(KeyStatesAtLoad, EveryEntryIsZeroWhenThePluginLoads) { EXPECT_TRUE(g_KeyStatesZeroAtLoad); }

// A key that never heard a message has time 0 and is not released, so the
// reading rule counts it as held until the tick count reaches 0 + 30000: the
// first thirty seconds after Windows starts.
TEST_F(KeyStatesTest, AKeyNeverPressedReadsAsHeldWhileTheTickCountIsBelow30000) {
  struct Case {
    std::uint32_t now;
    bool held;
  };
  for (const Case c :
       {Case{0, true}, Case{29999, true}, Case{30000, false}, Case{0xFFFFFFFFu, false}}) {
    SetTicks(c.now);
    EXPECT_EQ(IsKeyHeldWithin(16, 30000), c.held) << "tick count " << c.now;
  }
}

TEST_F(KeyStatesTest, Code254IsStoredWithTheTimeAndTheLastThreeArguments) {
  SetTicks(5000);
  OnKeyboardMessage(254, 3, 9, 1, 11, 12, 13);
  const KeyState& entry = g_KeyStates[254];
  EXPECT_EQ(entry.time.load(), 5000u);
  EXPECT_EQ(entry.flagA.load(), 11);
  EXPECT_EQ(entry.flagB.load(), 12);
  EXPECT_EQ(entry.released.load(), 13);
}

TEST_F(KeyStatesTest, Codes255AndAboveChangeNothing) {
  SetTicks(5000);
  for (unsigned long key : {255ul, 256ul, 1000ul, 0xFFFFFFFFul}) {
    OnKeyboardMessage(key, 1, 0, 0, 1, 1, 1);
  }
  for (const KeyState& entry : g_KeyStates) {
    EXPECT_EQ(entry.time.load(), 0u);
    EXPECT_EQ(entry.released.load(), 0);
  }
}

TEST_F(KeyStatesTest, ASecondMessageReplacesAllFourFields) {
  SetTicks(100);
  OnKeyboardMessage(16, 1, 0, 0, 7, 8, 1);
  SetTicks(200);
  OnKeyboardMessage(16, 1, 0, 0, 0, 0, 0);
  const KeyState& entry = g_KeyStates[16];
  EXPECT_EQ(entry.time.load(), 200u);
  EXPECT_EQ(entry.flagA.load(), 0);
  EXPECT_EQ(entry.flagB.load(), 0);
  EXPECT_EQ(entry.released.load(), 0);
}

struct HeldCase {
  const char* story;
  std::uint32_t pressedAt;
  std::uint32_t now;
  int released;
  bool held;
};

class ShiftHeldTest : public KeyStatesTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(ShiftHeldTest, HeldWhileTheLastMessageIsARecentPress) {
  const HeldCase& c = GetParam();
  SetTicks(c.pressedAt);
  OnKeyboardMessage(16, 1, 0, 0, 0, 0, c.released);
  SetTicks(c.now);
  EXPECT_EQ(IsKeyHeldWithin(16, 30000), c.held) << c.story;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftHeldTest,
    ::testing::Values(HeldCase{"pressed just now", 1000, 1000, 0, true},
                      HeldCase{"pressed 29999 ms ago", 1000, 30999, 0, true},
                      HeldCase{"pressed 30000 ms ago", 1000, 31000, 0, false},
                      HeldCase{"released", 1000, 1001, 1, false},
                      // time + 30000 wraps past 2^32: the wrapped sum is small, so the key
                      // does not count as held even though it was pressed just now.
                      HeldCase{"sum wraps around", 0xFFFFF000u, 0xFFFFF001u, 0, false},
                      HeldCase{"sum wraps, clock wrapped too", 0xFFFFF000u, 0x00000010u, 0, true}),
    [](const ::testing::TestParamInfo<HeldCase>& param) {
      std::string name;
      for (const char* c = param.param.story; *c != 0; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      }
      return name;
    });

TEST_F(KeyStatesTest, MessagesFromAnotherThreadReachTheTable) {
  keyboardHandlerRegister(OnKeyboardMessage);
  SetTicks(777);
  std::thread keyboard([this] { host.SendKeyboardMessage(16, false); });
  keyboard.join();
  keyboardHandlerUnregister(OnKeyboardMessage);
  EXPECT_EQ(g_KeyStates[16].time.load(), 777u);
  EXPECT_TRUE(IsKeyHeldWithin(16, 30000));
}

}  // namespace
