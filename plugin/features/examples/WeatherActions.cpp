#include "features/examples/WeatherActions.h"

#include <cstdint>
#include <string>

#include "features/examples/TextMessage.h"
#include "host/NativeCall.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"

namespace {
// MISC::SET_WEATHER_TYPE(weather, 1, 1, 0, 0.0, 0): the weather changes to the chosen type.
constexpr std::uint64_t kSetWeatherType = 0x59174F1AFE095B5A;
void SetWeatherType(Hash weather) {
  NativeCall(kSetWeatherType, weather, true, true, false, 0.0f, 0);
}
}  // namespace

void SetWeatherAndNotify(Hash weatherHash) {
  const Option* row = g_Menu != nullptr ? g_Menu->SelectedRow() : nullptr;
  SetWeatherType(weatherHash);
  // Without a chosen row there is no name to show.
  if (row == nullptr) return;
  const std::string message = "Set weather type to ~COLOR_OBJECTIVE~" + row->text + "~s~";
  ShowTextMessage(message.c_str());
}
