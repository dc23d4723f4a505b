/*
 * Registers three linked pages on the global menu and fills them with rows that change the weather
 * or the clock. Init hands each page its populate function; the rows then carry the actions that
 * run when the player uses them. Links between pages go by id, so a link and its registration must
 * share the same constant.
 */
#include "features/examples/ExamplesSubmenu.h"

#include <cstdint>

#include "features/examples/TimeActions.h"
#include "features/examples/WeatherActions.h"
#include "host/Natives.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"

namespace {

constexpr std::int32_t kExamplesPageId = 1;
constexpr std::int32_t kWeatherPageId = 3;
constexpr std::int32_t kExamplesPageRows = 8;
// The number of rows visible at once, not a limit: the weather page has 21 rows and shows 12.
constexpr std::int32_t kWeatherPageRows = 12;
constexpr std::int32_t kTimePageRows = 8;

constexpr std::int32_t kHoursInDay = 24;
constexpr std::int32_t kMinutesInHour = 60;
constexpr std::int32_t kSecondsInMinute = 60;

// A weather row: its label and the game's name of the weather type.
struct WeatherRow {
  const char* text;
  const char* weatherName;
};

// In row order.
constexpr WeatherRow kWeatherRows[] = {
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

}  // namespace

// Needs `g_Menu` to exist already, as it is used without a null check.
void CExamplesSubmenu::Init() {
  g_Menu->AddSubmenu("EXAMPLES", "Function Examples", kExamplesPageId, kExamplesPageRows,
                     PopulateExamplesPage);
  g_Menu->AddSubmenu("EXAMPLES", "Change Weather", kWeatherPageId, kWeatherPageRows,
                     PopulateWeatherPage);
  g_Menu->AddSubmenu("EXAMPLES", "Change Time", kTimePageId, kTimePageRows, PopulateTimePage);
}

void PopulateExamplesPage(Submenu* page) {
  page->AddSubmenuOption("Change Weather", "", kWeatherPageId);
  page->AddSubmenuOption("Change Time", "", kTimePageId);
}

void PopulateWeatherPage(Submenu* page) {
  // The action keeps only a pointer to the name, which stays valid because the table holds string
  // literals.
  for (const WeatherRow& row : kWeatherRows) {
    // The weather is hashed when the row is chosen, not when the page is built.
    page->AddRegularOption(row.text, "", [weatherName = row.weatherName] {
      SetWeatherAndNotify(GetHashKey(weatherName));
    });
  }
}

void PopulateTimePage(Submenu* page) {
  // The three pickers must stay rows 0, 1 and 2, since SetClockFromRow tells them apart by row
  // index. Values start at 0, so index 17 in the first row means hour 17, while minute and second
  // are read back from the game clock.
  page->AddNumericVectorOption("Hour", "", kHoursInDay, "", "", SetClockFromRow);
  page->AddNumericVectorOption("Minute", "", kMinutesInHour, "", "", SetClockFromRow);
  page->AddNumericVectorOption("Second", "", kSecondsInMinute, "", "", SetClockFromRow);
  // The row flips the global through this pointer, and its action then passes the new value to the
  // game.
  page->AddBoolOption("Pause Time", "", &g_TimePaused, OnPauseTimeToggled);
}
