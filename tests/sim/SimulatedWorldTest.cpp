// The simulated game's clock, weather and objective log behave as the game's
// do, so that tests and scenarios built on them tell the truth.
#include "host/NativeCall.h"
#include "host/Natives.h"
#include "sim/NameHash.h"
#include "sim/NativeCatalog.h"
#include "tests/support/SimTest.h"

namespace {

// Calls natives by name or through the plug-in's own wrappers, then reads the effect back through
// those wrappers or from the simulated world. No script runs here, so game time passes only when a
// test ends a frame itself.
class WorldTest : public simtest::SimTest {
 protected:
  // Calls a native by its game name, as the plug-in would by its hash.
  template <typename... Args>
  void Call(const char* name, Args... args) {
    NativeCall(sim::NativeHashOf(name), args...);
  }
};

TEST_F(WorldTest, TheClockRunsThirtyTimesFasterThanRealTimeUnlessPaused) {
  // Ten game seconds before midnight, so that one run of frames carries over from the seconds into
  // the minutes and the hours.
  world().clock.Set(23, 59, 50);
  for (int frame = 0; frame < 30; ++frame) host.EndFrame();  // 990 ms
  EXPECT_EQ(GetClockHours(), 0) << "the day wraps at midnight";
  EXPECT_EQ(GetClockMinutes(), 0);
  // 23:59:50 plus 29.7 seconds is 00:00:19.7, and the fraction is dropped.
  EXPECT_EQ(GetClockSeconds(), 19);  // 29.7 game seconds later

  Call("CLOCK::PAUSE_CLOCK", true, 0);
  // Another 990 ms: a clock still running would have gone from 19.7 to 49.4 and shown 49.
  for (int frame = 0; frame < 30; ++frame) host.EndFrame();
  EXPECT_EQ(GetClockSeconds(), 19);
}

TEST_F(WorldTest, SettingTheClockTakesOnlyATimeOfDay) {
  Call("CLOCK::SET_CLOCK_TIME", 7, 8, 9);
  EXPECT_EQ((std::vector<int>{GetClockHours(), GetClockMinutes(), GetClockSeconds()}),
            (std::vector<int>{7, 8, 9}));
  Call("CLOCK::SET_CLOCK_TIME", 24, 0, 0);
  // The refused call leaves the hour set before it: neither 24 nor a wrap to 0.
  EXPECT_EQ(GetClockHours(), 7) << "an hour of 24 is refused";
}

TEST_F(WorldTest, ALiteralStringsTextLivesUntilTheEndOfTheFrameAfterTheOneThatMadeIt) {
  const TextRef text = VarString("Periodico");
  ASSERT_NE(world().texts.Lookup(text.value), nullptr);
  EXPECT_STREQ(world().texts.Lookup(text.value), "Periodico");
  // Ends the frame that made the text. The text goes only at the second end of frame, so a
  // reference used one frame late can still be read.
  host.EndFrame();
  EXPECT_NE(world().texts.Lookup(text.value), nullptr) << "through the next frame";
  host.EndFrame();
  EXPECT_EQ(world().texts.Lookup(text.value), nullptr) << "and no longer";
}

TEST_F(WorldTest, TheObjectiveLogShowsOnlyACachedTextOncePerDisplayedMark) {
  Call("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE");
  EXPECT_TRUE(world().notifications.messages().empty()) << "nothing cached yet";

  Call("UILOG::_UILOG_SET_CACHED_OBJECTIVE", "first");
  Call("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE");
  // Caching a new text does not clear the mark left by the first print, so the print that follows
  // adds nothing and "first" remains the only message.
  Call("UILOG::_UILOG_SET_CACHED_OBJECTIVE", "second");
  Call("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE");
  ASSERT_EQ(world().notifications.messages().size(), 1u) << "the mark was never cleared";
  EXPECT_EQ(world().notifications.messages()[0].text, "first");
}

TEST_F(WorldTest, TheWeatherIsTheTypeSetLast) {
  // Shows that the world does not start in a blizzard, so the name read below must come from the
  // call.
  EXPECT_EQ(world().weather.CurrentName(), "SUNNY");
  Call("MISC::SET_WEATHER_TYPE", GetHashKey("BLIZZARD"), true, true, false, 0.0f, 0);
  EXPECT_EQ(world().weather.CurrentName(), "BLIZZARD");
}

}  // namespace
