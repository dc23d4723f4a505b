// The time page: three pickers that set one part of the game clock each, and
// the switch that pauses it.
#include "sim/NameHash.h"
#include "tests/examples/ExamplesFixture.h"

namespace {

using examplestest::ExamplesTest;
using examplestest::kNoSelectedRow;
using examplestest::NoRowOfItsOwn;
using simtest::CallsAre;

// Steps the pickers and the switch through the menu's own MoveLeft, MoveRight and Select, then
// checks the row's value, the clock natives in the log and the simulated clock. Show has to come
// before a step, because the clock action works on whichever row the menu has selected. No sync
// runs here, so a picker keeps the value ShowValue gave it and may disagree with the clock;
// several tests use that difference to tell which of the two a part of the new time came from.
constexpr std::int32_t kTimePage = 2;
constexpr std::int32_t kHour = 0;
constexpr std::int32_t kMinute = 1;
constexpr std::int32_t kSecond = 2;
constexpr std::int32_t kPauseTime = 3;

class TimePageTest : public ExamplesTest {
 protected:
  // Looks at page 2 whichever page is on show. The cast is unchecked, so it holds for rows 0 to 2
  // only; row 3 is the switch.
  VectorOption& Picker(std::int32_t row) {
    return static_cast<VectorOption&>(*Page(kTimePage).rows.at(row));
  }
  // The picker shows `value`, as it does while it follows the clock.
  void ShowValue(std::int32_t row, std::int32_t value) { Picker(row).SetValueIndex(value); }
  // Hour, minute, second: the same order as Case::clockSet and the arguments of SET_CLOCK_TIME.
  std::vector<int> ClockNow() {
    return {world().clock.hour(), world().clock.minute(), world().clock.second()};
  }
};

TEST_F(TimePageTest, ThePageHoldsThreePickersAndThePauseSwitch) {
  const Submenu& page = Page(kTimePage);
  ASSERT_EQ(page.rows.size(), 4u);
  struct Expected {
    const char* text;
    std::size_t values;
  };
  const Expected pickers[] = {{"Hour", 24}, {"Minute", 60}, {"Second", 60}};
  for (std::int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(pickers[i].text);
    const VectorOption& picker = Picker(i);
    EXPECT_TRUE(picker.isVector);
    EXPECT_EQ(picker.text, pickers[i].text);
    EXPECT_EQ(picker.footer, "");
    ASSERT_EQ(picker.values.size(), pickers[i].values);
    // Values count up from 0, so the hour's 24 entries run from "0" to "23", and each index equals
    // the number shown.
    for (std::size_t v = 0; v < picker.values.size(); ++v)
      EXPECT_EQ(picker.values[v], std::to_string(v));
    EXPECT_EQ(picker.valueIndex, 0);
    EXPECT_EQ(picker.currentValue, "0");
  }
  const Option& pause = *page.rows[kPauseTime];
  // Fatal on failure, so the cast to BoolOption below is reached only with a bool row.
  ASSERT_TRUE(pause.isBool);
  EXPECT_EQ(pause.text, "Pause Time");
  EXPECT_EQ(pause.footer, "");
  // Comparing addresses proves the switch flips the global itself and not a copy.
  EXPECT_EQ(static_cast<const BoolOption&>(pause).boundFlag, &g_TimePaused);
}

TEST_F(TimePageTest, PickersAt235910WrapAndSetTheirPartOfTheClock) {
  enum class Step { Left, Right, Select };
  struct Case {
    const char* story;
    std::int32_t row;
    std::int32_t shown;
    Step step;
    std::int32_t valueAfter;
    // The whole time expected after the step; the parts not belonging to the row stay at 23, 59 or
    // 10.
    std::vector<int> clockSet;
  };
  // In "second left from 0" the picker shows 0 while the clock is at 10. The step wraps the picker
  // to 59 and the clock becomes 23:59:59; counting from the clock would have given 9.
  const Case cases[] = {
      {"hour right from 23 wraps to 0", kHour, 23, Step::Right, 0, {0, 59, 10}},
      {"hour left from 0 wraps to 23", kHour, 0, Step::Left, 23, {23, 59, 10}},
      {"select on the hour steps like right", kHour, 23, Step::Select, 0, {0, 59, 10}},
      {"minute right from 59 wraps to 0", kMinute, 59, Step::Right, 0, {23, 0, 10}},
      {"second left from 0 wraps to 59", kSecond, 0, Step::Left, 59, {23, 59, 59}},
      {"second right from 10", kSecond, 10, Step::Right, 11, {23, 59, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    // The case before has moved the clock, so it is put back each time.
    world().clock.Set(23, 59, 10);
    Show(kTimePage, c.row);
    ShowValue(c.row, c.shown);
    log().Clear();

    switch (c.step) {
      case Step::Left:
        inside().MoveLeft();
        break;
      case Step::Right:
        inside().MoveRight();
        break;
      case Step::Select:
        inside().Select();
        break;
    }

    EXPECT_EQ(Picker(c.row).valueIndex, c.valueAfter);
    EXPECT_EQ(Picker(c.row).currentValue, std::to_string(c.valueAfter));
    EXPECT_TRUE(
        CallsAre(simtest::Only(log(), {"CLOCK::SET_CLOCK_TIME"}),
                 {{"CLOCK::SET_CLOCK_TIME", {c.clockSet[0], c.clockSet[1], c.clockSet[2]}}}));
    EXPECT_EQ(ClockNow(), c.clockSet);
    // Leaves the page so that the next case does not enter it from itself.
    inside().LeaveSubmenu();
  }
}

TEST_F(TimePageTest, MinuteKeepsTheGamesHourAndSecondWhateverTheOtherPickersShow) {
  world().clock.Set(23, 59, 10);
  Show(kTimePage, kMinute);
  // 5 and 30 differ from the clock's 23 and 10, so a time built from the other pickers would come
  // out as 5:58:30 instead of 23:58:10.
  ShowValue(kHour, 5);
  ShowValue(kSecond, 30);
  ShowValue(kMinute, 59);
  log().Clear();

  inside().MoveLeft();

  // All three parts are read before the single set, even the minute, which the picker's 58 then
  // replaces.
  EXPECT_TRUE(CallsAre(simtest::Only(log(), {"CLOCK::GET_CLOCK_HOURS", "CLOCK::GET_CLOCK_MINUTES",
                                             "CLOCK::GET_CLOCK_SECONDS", "CLOCK::SET_CLOCK_TIME"}),
                       {{"CLOCK::GET_CLOCK_HOURS", {}},
                        {"CLOCK::GET_CLOCK_MINUTES", {}},
                        {"CLOCK::GET_CLOCK_SECONDS", {}},
                        {"CLOCK::SET_CLOCK_TIME", {23, 58, 10}}}));
}

TEST_F(TimePageTest, PauseThenUnpause) {
  Show(kTimePage, kPauseTime);
  log().Clear();

  inside().Select();
  EXPECT_TRUE(g_TimePaused);
  EXPECT_TRUE(world().clock.paused);
  const std::vector<int> pausedAt = ClockNow();
  // Ending a frame moves the simulated clock on unless it is paused; the same two frames after
  // unpausing must change the time.
  host.EndFrame();
  host.EndFrame();
  EXPECT_EQ(ClockNow(), pausedAt) << "the clock stands still";

  inside().Select();
  EXPECT_FALSE(g_TimePaused);
  EXPECT_FALSE(world().clock.paused);
  host.EndFrame();
  host.EndFrame();
  EXPECT_NE(ClockNow(), pausedAt) << "the clock runs again";

  EXPECT_TRUE(CallsAre(simtest::Only(log(), {"CLOCK::PAUSE_CLOCK"}),
                       {{"CLOCK::PAUSE_CLOCK", {true, 0}}, {"CLOCK::PAUSE_CLOCK", {false, 0}}}));
  EXPECT_EQ(MessagesShown(), (std::vector<std::string>{"Time paused", "Time unpaused"}));
}

TEST_F(TimePageTest, TheClockActionSetsNothingWithoutAPickerOfItsOwn) {
  std::vector<NoRowOfItsOwn> situations(std::begin(kNoSelectedRow), std::end(kNoSelectedRow));
  // Here the selection is valid but the row is a switch, so the action must check the kind of row
  // as well as its presence.
  situations.push_back(
      {"the selected row is the pause switch", [] { inside().selectedIndex = kPauseTime; }});
  for (const NoRowOfItsOwn& s : situations) {
    SCOPED_TRACE(s.story);
    // An arrangement may have removed or replaced the menu, and inside() dereferences it, so it is
    // rebuilt before the page is entered.
    BuildMenu();
    inside().EnterSubmenu(kTimePage);
    s.arrange();
    log().Clear();

    // Called directly, since with no menu there is no row to select it through.
    SetClockFromRow();

    EXPECT_EQ(log().Count("CLOCK::SET_CLOCK_TIME"), 0u);
  }
}

TEST_F(TimePageTest, APickerBelowTheThreeClockRowsSetsNothing) {
  // All four rows carry the clock action, so the selected row's position is what rules out
  // "Fourth" at index 3.
  g_Menu->AddSubmenu("EXAMPLES", "More Time", 9, 8, [](Submenu* page) {
    for (const char* text : {"Hour", "Minute", "Second", "Fourth"}) {
      page->AddNumericVectorOption(text, "", 60, "", "", SetClockFromRow);
    }
  });
  Show(9, 3);
  log().Clear();

  inside().MoveRight();

  EXPECT_EQ(Picker(kHour).valueIndex, 0) << "the time page is untouched";
  EXPECT_EQ(log().Count("CLOCK::SET_CLOCK_TIME"), 0u);
}

}  // namespace
