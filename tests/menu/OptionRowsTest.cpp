// The rows of a page as the page-building code adds them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "menu/Submenu.h"

namespace {

// Gathers the four kind flags in one value, so a row with a second flag set by mistake compares
// unequal.
struct Kinds {
  bool regular, isBool, vector, submenu;
  bool operator==(const Kinds&) const = default;
};

// Reads the flags through the base class, so it works for a row of whatever kind.
Kinds KindsOf(const Option& row) {
  return {row.isRegular, row.isBool, row.isVector, row.isSubmenu};
}

TEST(OptionRowsTest, RowsAreNumberedByPlaceAndCarryExactlyTheirOwnKind) {
  Submenu page;
  bool flag = false;
  // The initializers of a braced list run from left to right, so the rows are added in this order
  // and get the indexes 0 to 4.
  const std::array<Option*, 5> added = {
      page.AddSubmenuOption("Weather", "Change the weather", 1),
      page.AddRegularOption("Buy", "", nullptr),
      page.AddBoolOption("Pause", "", &flag, nullptr),
      page.AddVectorOption("Type", "", {"SUNNY", "RAIN"}, nullptr),
      page.AddNumericVectorOption("Hour", "", 24, "", "", nullptr),
  };
  // The numeric picker in the last place has the same kind as the plain one; it differs just in
  // how its values are made.
  const std::array<Kinds, 5> expected = {{{false, false, false, true},
                                          {true, false, false, false},
                                          {false, true, false, false},
                                          {false, false, true, false},
                                          {false, false, true, false}}};
  // Stops on a wrong size, because the loop below reads the rows by index.
  ASSERT_EQ(page.rows.size(), 5u);
  for (std::size_t i = 0; i < added.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    // The first pointer was handed out before four more rows were added and must still match, so
    // callers may keep it while the page grows.
    EXPECT_EQ(added[i], page.rows[i].get())
        << "the add operation hands back the row the page holds";
    EXPECT_EQ(page.rows[i]->rowIndex, static_cast<std::int32_t>(i));
    EXPECT_TRUE(KindsOf(*page.rows[i]) == expected[i]);
    EXPECT_FALSE(page.rows[i]->isUnselectable);
  }
  EXPECT_EQ(page.rows[0]->text, "Weather");
  EXPECT_EQ(page.rows[0]->footer, "Change the weather");
}

TEST(OptionRowsTest, EachRowClassIsItsOwnKindHoweverItIsMade) {
  // Rows made without a page are checked here, so the flags have to come from the classes
  // themselves and not from the add operations.
  const Kinds none{false, false, false, false};
  EXPECT_TRUE(KindsOf(Option()) == none) << "a bare row is of no kind";
  EXPECT_TRUE(KindsOf(RegularOption()) == (Kinds{true, false, false, false}));
  EXPECT_TRUE(KindsOf(BoolOption()) == (Kinds{false, true, false, false}));
  EXPECT_TRUE(KindsOf(VectorOption()) == (Kinds{false, false, true, false}));
  EXPECT_TRUE(KindsOf(SubmenuOption()) == (Kinds{false, false, false, true}));
}

TEST(OptionRowsTest, APickerMovesItsIndexAndItsShownValueTogether) {
  struct Case {
    const char* what;
    std::vector<std::string> values;
    // An index out of range is refused and not clamped: 3 with three values leaves the picker on
    // 1, where clamping would give 2.
    std::int32_t moveTo;
    std::int32_t index;  // afterwards, with the value shown
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"to the last value", {"SUNNY", "RAIN", "SNOW"}, 2, 2, "SNOW"},
      {"back to the first", {"SUNNY", "RAIN", "SNOW"}, 0, 0, "SUNNY"},
      {"one past the last: stays", {"SUNNY", "RAIN", "SNOW"}, 3, 1, "RAIN"},
      {"below zero: stays", {"SUNNY", "RAIN", "SNOW"}, -1, 1, "RAIN"},
      {"no values at all: stays empty", {}, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Submenu page;
    VectorOption* picker = page.AddVectorOption("Weather", "", c.values, nullptr);
    // Moves away from the starting index 0, so that staying put can be told from going back to the
    // start. With no values this call is itself out of range and changes nothing.
    picker->SetValueIndex(1);  // RAIN, where there are values
    picker->SetValueIndex(c.moveTo);
    EXPECT_EQ(picker->valueIndex, c.index);
    EXPECT_EQ(picker->currentValue, c.shown);
  }
}

TEST(OptionRowsTest, NumericPickersCountFromZeroBetweenPrefixAndSuffix) {
  struct Case {
    std::int32_t count;
    std::string prefix, suffix;
    // A sample of the texts with their positions; the size is checked separately.
    std::vector<std::pair<std::size_t, std::string>> entries;  // index -> text
  };
  // The number stands between prefix and suffix with nothing added: index 2 with \"Hour \" and \"
  // h\" gives \"Hour 2 h\", spaces included.
  const std::vector<Case> cases = {
      {60, "", "", {{0, "0"}, {7, "7"}, {10, "10"}, {59, "59"}}},
      {3, "Hour ", " h", {{0, "Hour 0 h"}, {2, "Hour 2 h"}}},
      {1, "", "", {{0, "0"}}},
      {0, "x", "y", {}},
      {-5, "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("count " + std::to_string(c.count) + " prefix '" + c.prefix + "'");
    Submenu page;
    const VectorOption* picker =
        page.AddNumericVectorOption("Minute", "", c.count, c.prefix, c.suffix, nullptr);
    // Zero and negative counts both give an empty picker. The test on c.count also guards the
    // cast, since -5 would become a huge unsigned number.
    EXPECT_EQ(picker->values.size(), c.count > 0 ? static_cast<std::size_t>(c.count) : 0u);
    // The checked access throws for a missing index, which fails the test instead of reading past
    // the end.
    for (const auto& [index, text] : c.entries) EXPECT_EQ(picker->values.at(index), text);
    EXPECT_EQ(picker->valueIndex, 0);
    // The first sample is index 0 wherever there are samples, so it is also the value shown at the
    // start.
    EXPECT_EQ(picker->currentValue, c.entries.empty() ? "" : c.entries.front().second);
    EXPECT_TRUE(picker->isVector);
  }
}

TEST(OptionRowsTest, APickerKeepsItsOwnCopyOfTheValues) {
  Submenu page;
  std::vector<std::string> values = {"CLOUDS", "FOG"};
  VectorOption* picker = page.AddVectorOption("Weather", "", values, nullptr);
  // Both an overwritten element and an added one are tried after the picker was made; neither may
  // reach it.
  values[0] = "CHANGED";
  values.push_back("THIRD");
  EXPECT_EQ(picker->values, (std::vector<std::string>{"CLOUDS", "FOG"}));
  EXPECT_EQ(picker->valueIndex, 0);
  EXPECT_EQ(picker->currentValue, "CLOUDS");

  // An empty list leaves index 0 although no value has that index, so code reading values has to
  // check for emptiness first.
  VectorOption* empty = page.AddVectorOption("Nothing", "", {}, nullptr);
  EXPECT_TRUE(empty->values.empty());
  EXPECT_EQ(empty->valueIndex, 0);
  EXPECT_EQ(empty->currentValue, "");
}

TEST(OptionRowsTest, ASwitchKeepsThePointerNotTheValue) {
  Submenu page;
  bool paused = false;
  BoolOption* toggle = page.AddBoolOption("Pause clock", "", &paused, nullptr);
  BoolOption* unbound = page.AddBoolOption("Unbound", "", nullptr, nullptr);
  EXPECT_EQ(toggle->boundFlag, &paused);
  // Changed after the row was added, so a stored copy would still say false. Since the row holds
  // just the address, the flag has to live as long as the row is used.
  paused = true;
  EXPECT_TRUE(*toggle->boundFlag) << "the row sees the flag change outside the menu";
  EXPECT_EQ(unbound->boundFlag, nullptr) << "a null flag is stored like any other";
}

TEST(OptionRowsTest, ALinkRowNamesItsTargetAndHasNoAction) {
  Submenu page;
  SubmenuOption* link = page.AddSubmenuOption("Nowhere", "", 42);
  EXPECT_TRUE(link->isSubmenu);
  // The number is not looked up when the row is added, so pages can link to others that are
  // registered later.
  EXPECT_EQ(link->targetId, 42) << "kept whether or not a page 42 exists";
  // Following the link depends on targetId; code that runs an action has to check for an empty one
  // first.
  EXPECT_FALSE(static_cast<bool>(link->action));
}

TEST(OptionRowsTest, RowsKeepACopyOfTheirAction) {
  Submenu page;
  int runs = 0;
  // The lambda is a temporary that is gone after this statement, so the call below works on what
  // the row kept. Its captured reference still leads to runs.
  RegularOption* row = page.AddRegularOption("Buy", "", [&runs] { ++runs; });
  // Calling an empty action would throw, so the test stops here if none was stored.
  ASSERT_TRUE(static_cast<bool>(row->action));
  row->action();
  EXPECT_EQ(runs, 1);
}

TEST(OptionRowsTest, RowsStayWhereTheyAreWhenThePageMoves) {
  Submenu page;
  RegularOption* row = page.AddRegularOption("Stays", "", nullptr);
  // The page owns its rows through pointers, so a move hands over the pointers and leaves the rows
  // where they are. A row pointer taken earlier stays good.
  Submenu moved = std::move(page);
  EXPECT_EQ(moved.rows.at(0).get(), row);
  EXPECT_EQ(row->text, "Stays");
}

TEST(OptionRowsTest, ADefaultPageIsEmptyWithIdMinusOneAndEightVisibleRows) {
  const Submenu page;
  EXPECT_TRUE(page.rows.empty());
  // An empty callable, so code that runs populate has to check it first.
  EXPECT_FALSE(static_cast<bool>(page.populate));
  EXPECT_EQ(page.title, "");
  EXPECT_EQ(page.subtitle, "");
  // Differs from 0, the id of the main page, so a page that was not given an id is not mistaken
  // for it.
  EXPECT_EQ(page.id, -1);
  EXPECT_EQ(page.maxVisible, 8);
}

}  // namespace
