// The time page's pickers follow the game clock.
#include <map>

#include "features/examples/TimePageSync.h"
#include "menu/Submenu.h"
#include "tests/support/SimTest.h"

namespace {

// Runs SyncTimePage on a bare Submenu with no menu around it, so each test can lay out the rows as
// it likes. Pickers are remembered by the row position they were added at, which keeps Picker(n)
// meaning row n even when a switch sits among them. The simulated clock supplies the readings, and
// the call log shows which parts of it were read.
class TimePageSyncTest : public simtest::SimTest {
 protected:
  // A page like the time page: Hour 0-23, Minute 0-59, Second 0-59, then a switch.
  void BuildTimePage() {
    AddPicker("Hour", 24);
    AddPicker("Minute", 60);
    AddPicker("Second", 60);
    AddSwitch();
  }
  void AddPicker(const char* text, int count) {
    // Taken before the row is added, when the size still equals the index the new row will get.
    const std::size_t position = page.rows.size();
    pickers_[position] = page.AddNumericVectorOption(text, "", count, "", "", nullptr);
  }
  void AddSwitch() { page.AddBoolOption("Pause Time", "", &paused, nullptr); }
  // With at(), asking for a row that is no picker throws instead of adding a null entry to the
  // map.
  VectorOption& Picker(std::size_t row) { return *pickers_.at(row); }

  Submenu page;
  bool paused = false;

 private:
  std::map<std::size_t, VectorOption*> pickers_;  // by row position
};

TEST_F(TimePageSyncTest, ThePickersShowTheClocksHourMinuteAndSecond) {
  BuildTimePage();
  ASSERT_TRUE(world().clock.Set(23, 59, 10));
  SyncTimePage(page);
  EXPECT_EQ(Picker(0).valueIndex, 23);
  EXPECT_EQ(Picker(0).currentValue, "23");
  EXPECT_EQ(Picker(1).valueIndex, 59);
  EXPECT_EQ(Picker(1).currentValue, "59");
  EXPECT_EQ(Picker(2).valueIndex, 10);
  EXPECT_EQ(Picker(2).currentValue, "10");
  EXPECT_FALSE(paused);
  EXPECT_EQ(log().Count("AUDIO::PLAY_SOUND_FRONTEND"), 0u);
  EXPECT_EQ(log().Count("CLOCK::SET_CLOCK_TIME"), 0u) << "no row action runs";
}

TEST_F(TimePageSyncTest, AReadingOutsideAPickersValuesLeavesThatPickerAsItWas) {
  BuildTimePage();
  ASSERT_TRUE(world().clock.Set(6, 7, 8));
  // 4 is neither the clock's hour, 6, nor the initial 0, so an untouched picker can be told from a
  // synced or reset one.
  Picker(0).SetValueIndex(4);
  // The hour picker holds 0 to 23: 24 is the first value above it, -1 the first below, 1000 far
  // outside.
  for (int reading : {24, -1, 1000}) {
    // Just the hour reading is replaced; minute and second still come from the clock, so 7 and 8
    // must arrive despite the bad hour.
    host.On("CLOCK::GET_CLOCK_HOURS",
            [reading](sim::NativeContext& call) { call.ReturnInt(reading); });
    SyncTimePage(page);
    EXPECT_EQ(Picker(0).valueIndex, 4) << "hour reading " << reading;
    EXPECT_EQ(Picker(0).currentValue, "4") << "hour reading " << reading;
    EXPECT_EQ(Picker(1).currentValue, "7");
    EXPECT_EQ(Picker(2).currentValue, "8");
  }
}

TEST_F(TimePageSyncTest, OnlyPickersAmongTheFirstThreeRowsAreTouched) {
  // The switch takes position 0, which puts the pickers at 1, 2 and 3.
  AddSwitch();
  AddPicker("Minute", 60);
  AddPicker("Second", 60);
  AddPicker("Fourth", 60);
  ASSERT_TRUE(world().clock.Set(9, 30, 45));
  SyncTimePage(page);
  EXPECT_EQ(log().Count("CLOCK::GET_CLOCK_HOURS"), 0u) << "the row at position 0 is no picker";
  EXPECT_FALSE(paused);
  EXPECT_EQ(Picker(1).currentValue, "30");
  EXPECT_EQ(Picker(2).currentValue, "45");
  EXPECT_EQ(Picker(3).valueIndex, 0) << "position 3 is not kept in step";
}

TEST_F(TimePageSyncTest, APageWithFewerRowsSyncsWhatItHas) {
  AddPicker("Hour", 24);
  ASSERT_TRUE(world().clock.Set(17, 1, 2));
  SyncTimePage(page);
  EXPECT_EQ(Picker(0).currentValue, "17");
  // A missing row's part of the clock is not even read.
  EXPECT_EQ(log().Count("CLOCK::GET_CLOCK_MINUTES"), 0u);
  EXPECT_EQ(log().Count("CLOCK::GET_CLOCK_SECONDS"), 0u);
}

}  // namespace
