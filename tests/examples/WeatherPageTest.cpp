// The weather page: each row sets its weather type and names itself.
#include "features/examples/WeatherActions.h"
#include "sim/NameHash.h"
#include "tests/examples/ExamplesFixture.h"

namespace {

using examplestest::ExamplesTest;
using examplestest::kNoSelectedRow;
using examplestest::NoRowOfItsOwn;
using simtest::CallsAre;
using simtest::HashOf;

// Id by which these tests reach the page through Page, Show and EnterSubmenu.
constexpr std::int32_t kWeatherPage = 3;

// The weather page's rows, in order, with the game's name of each weather
// type: the rule's own table, written here from the rules rather than read from
// the page's, so a wrong or missing row of the page shows.
struct WeatherRow {
  const char* text;
  const char* weather;
};
// Order matters: entry i is checked against row i of the page, and a later test picks Snow Light
// by its place, 13 counting from 0. The two columns are not always the same text in capitals: a
// space in the label is dropped from the game's name, as in "Ground Blizzard" and GROUNDBLIZZARD.
const WeatherRow kRows[] = {
    {"High Pressure", "HIGHPRESSURE"},
    {"Rain", "RAIN"},
    {"Snow", "SNOW"},
    {"Misty", "MISTY"},
    {"Fog", "FOG"},
    {"Sunny", "SUNNY"},
    {"Clouds", "CLOUDS"},
    {"Overcast", "OVERCAST"},
    {"Thunderstorm", "THUNDERSTORM"},
    {"Hurricane", "HURRICANE"},
    {"Thunder", "THUNDER"},
    {"Shower", "SHOWER"},
    {"Blizzard", "BLIZZARD"},
    {"Snow Light", "SNOWLIGHT"},
    {"Whiteout", "WHITEOUT"},
    {"Hail", "HAIL"},
    {"Sleet", "SLEET"},
    {"Drizzle", "DRIZZLE"},
    {"Sandstorm", "SANDSTORM"},
    {"Overcast Dark", "OVERCASTDARK"},
    {"Ground Blizzard", "GROUNDBLIZZARD"},
};

TEST_F(ExamplesTest, EveryWeatherRowSetsItsWeatherAndNamesItsRow) {
  const Submenu& page = Page(kWeatherPage);
  // Must stop the test on a mismatch, because the loop indexes page.rows by this table's size and
  // would read past a shorter page.
  ASSERT_EQ(page.rows.size(), std::size(kRows));
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kRows)); ++i) {
    SCOPED_TRACE(kRows[i].text);
    const Option& row = *page.rows[i];
    EXPECT_TRUE(row.isRegular);
    EXPECT_EQ(row.text, kRows[i].text);
    EXPECT_EQ(row.footer, "");
    EXPECT_EQ(row.rowIndex, i);

    Show(kWeatherPage, i);
    inside().Select();
    EXPECT_EQ(world().weather.current, sim::NameHash(kRows[i].weather));
    // back() needs at least one message, so an empty list ends the test here. Rows chosen earlier
    // in the loop may have left messages too, hence the check of the last one.
    ASSERT_FALSE(MessagesShown().empty());
    EXPECT_EQ(MessagesShown().back(),
              std::string("Set weather type to ~COLOR_OBJECTIVE~") + kRows[i].text + "~s~");
  }
}

TEST_F(ExamplesTest, SnowLightIsHashedWhenChosenAndNamedWithItsSpace) {
  EXPECT_EQ(log().Count("MISC::SET_WEATHER_TYPE"), 0u);
  // Building the page may hash other names, so each logged hash is looked at rather than expecting
  // none.
  for (const sim::LoggedCall* hash : log().Named("MISC::GET_HASH_KEY")) {
    EXPECT_NE(hash->Text(0), "SNOWLIGHT") << "not hashed while the page is built";
  }
  Show(kWeatherPage, 13);
  // Drops what building and showing the page logged, so that the calls compared below come from
  // Select alone.
  log().Clear();

  inside().Select();

  // The hash has to come first because its result is the first argument of the weather call. The
  // name is hashed without a space, while the message keeps the row's label.
  EXPECT_TRUE(
      CallsAre(simtest::Only(log(), {"MISC::GET_HASH_KEY", "MISC::SET_WEATHER_TYPE",
                                     "UILOG::_UILOG_SET_CACHED_OBJECTIVE"}),
               {{"MISC::GET_HASH_KEY", {"SNOWLIGHT"}},
                {"MISC::SET_WEATHER_TYPE", {HashOf("SNOWLIGHT"), true, true, false, 0.0f, 0}},
                {"UILOG::_UILOG_SET_CACHED_OBJECTIVE",
                 {"Set weather type to ~COLOR_OBJECTIVE~Snow Light~s~"}}}));
}

TEST_F(ExamplesTest, WithoutAChosenRowTheWeatherChangesButNoRowIsNamed) {
  for (const NoRowOfItsOwn& s : kNoSelectedRow) {
    SCOPED_TRACE(s.story);
    // Each case starts from a reset host and a rebuilt menu, so FOG or a message left by the case
    // before cannot decide this one.
    sim::Host::Reset();
    BuildMenu();
    inside().EnterSubmenu(kWeatherPage);
    s.arrange();

    // Called directly rather than through Select, as these cases have no chosen row for Select to
    // act on.
    SetWeatherAndNotify(sim::NameHash("FOG"));

    EXPECT_EQ(world().weather.current, sim::NameHash("FOG"));
    EXPECT_TRUE(MessagesShown().empty());
  }
}

}  // namespace
