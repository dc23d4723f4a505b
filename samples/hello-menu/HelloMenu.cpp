// HelloMenu: a whole plug-in built on the menu library and nothing else. F7
// opens one page, and closes it again, with an action, a switch and a picker;
// the game's menu controls move through it (the arrows, Enter and Backspace;
// on a pad the d-pad, A and B). Copy it to start a plug-in of your own.
//
//   The page: its rows and what they do
//   F7, the key that opens and closes the page
//   The script: start-up, then one pass per game frame
//   The entry point
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "MenuLibrary.h"

namespace {

// ---- The page: its rows and what they do ---------------------------------------

// The main page: the menu shows it first, and Back on it closes the menu.
constexpr std::int32_t kHelloPageId = 0;
constexpr std::int32_t kRowsShown = 8;

// UILOG::_UILOG_SET_CACHED_OBJECTIVE: takes the message's text.
constexpr std::uint64_t kUilogSetCachedObjective = 0xFA233F8FE190514C;
// UILOG::_UILOG_PRINT_CACHED_OBJECTIVE: shows it.
constexpr std::uint64_t kUilogPrintCachedObjective = 0xE9990552DEC71600;
// UILOG::_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE: lets the next message show too.
constexpr std::uint64_t kUilogClearHasDisplayedCachedObjective = 0xA3108D6981A5CADB;
// UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE: drops the text again.
constexpr std::uint64_t kUilogClearCachedObjective = 0xDFF0D417277B41F8;

// A line in the objective log, at the top of the screen.
void ShowObjective(const char* text) {
  NativeCall(kUilogSetCachedObjective, text);
  NativeCall(kUilogPrintCachedObjective);
  NativeCall(kUilogClearHasDisplayedCachedObjective);
  NativeCall(kUilogClearCachedObjective);
}

// CLOCK::PAUSE_CLOCK(pause, 0): stops (true) or restarts (false) the game clock.
constexpr std::uint64_t kPauseClock = 0x4D1A590C92BF377E;

// The switch's flag: select flips it, then the switch's action runs. Off when
// the plug-in loads; a restart of the script keeps it, as the game keeps the
// clock's pause.
bool g_ClockPaused = false;

void PauseClockAsTheSwitchSays() { NativeCall(kPauseClock, g_ClockPaused, 0); }

// MISC::SET_WEATHER_TYPE(weather, 1, 1, 0, 0.0, 0): the weather changes at once.
constexpr std::uint64_t kSetWeatherType = 0x59174F1AFE095B5A;

// The picker's values, in order, with the game's name of each weather type.
struct WeatherChoice {
  const char* label;
  const char* weatherName;
};
constexpr WeatherChoice kWeatherChoices[] = {
    {"Sunny", "SUNNY"}, {"Rain", "RAIN"}, {"Fog", "FOG"}, {"Snow", "SNOW"}};

std::vector<std::string> WeatherLabels() {
  std::vector<std::string> labels;
  for (const WeatherChoice& choice : kWeatherChoices) labels.emplace_back(choice.label);
  return labels;
}

// The picker's action: it runs after left, right or select moved the picker,
// which is then the selected row.
void SetWeatherAsThePickerSays() {
  const Option* row = g_Menu->SelectedRow();
  if (row == nullptr || !row->isVector) return;
  const auto& picker = static_cast<const VectorOption&>(*row);
  const auto index = static_cast<std::size_t>(picker.valueIndex);
  if (picker.valueIndex < 0 || index >= std::size(kWeatherChoices)) return;
  const WeatherChoice& choice = kWeatherChoices[index];
  NativeCall(kSetWeatherType, GetHashKey(choice.weatherName), true, true, false, 0.0f, 0);
}

void PopulateHelloPage(Submenu* page) {
  page->AddRegularOption("Say Hello", "Greets you in the objective log.",
                         [] { ShowObjective("Hello from the menu library"); });
  page->AddBoolOption("Pause the Clock", "Stops the game clock while ticked.", &g_ClockPaused,
                      PauseClockAsTheSwitchSays);
  page->AddVectorOption("Weather", "Left and right change the weather.", WeatherLabels(),
                        SetWeatherAsThePickerSays);
}

// ---- F7, the key that opens and closes the page ---------------------------------

// A key rather than a game control: a control the game acts on would also do
// what the game does with it. None of the controls the menu reads or keeps
// from the game is bound to F7 by default.
constexpr unsigned kOpenKey = 0x76;  // VK_F7

// When the press acted on last arrived (its GetTickCount time).
std::uint32_t g_LastOpenKeyPress = 0;

// True once for each press of F7: its key-down message, not one the keyboard
// repeats while the key is held (those come with wasDownBefore set), arrived
// since the press acted on last. A press that starts and ends between two
// frames is not seen; a key held for a frame or longer is.
bool OpenKeyPressed() {
  const KeyState& key = g_KeyStates[kOpenKey];
  const bool down = key.released.load(std::memory_order_relaxed) == 0;
  const bool repeated = key.flagB.load(std::memory_order_relaxed) != 0;  // wasDownBefore
  const std::uint32_t arrived = key.time.load(std::memory_order_relaxed);
  if (!down || repeated || arrived == g_LastOpenKeyPress) return false;
  g_LastOpenKeyPress = arrived;
  return true;
}

// ---- The script: start-up, then one pass per game frame -------------------------

void StartUp() {
  // A press from before the start-up opens nothing.
  g_LastOpenKeyPress = g_KeyStates[kOpenKey].time.load(std::memory_order_relaxed);
  RequestMenuTextures();
  g_Menu = std::make_unique<Menu>();
  g_Menu->SetPageDrawing(DrawMenuPage);
  g_Menu->AddSubmenu("HELLO", "The Menu Library", kHelloPageId, kRowsShown, PopulateHelloPage);
  g_Menu->GoToMainPage();
  ReadGameWindowWidth();
}

void RunFramePass() {
  if (OpenKeyPressed()) g_Menu->SetOpen(!g_Menu->IsOpen());
  g_Menu->Update();
  scriptWait(0);
}

// Nothing that owns memory lives on this stack across scriptWait, so the host
// may drop the script's fiber at any frame.
void HelloMenuMain() {
  StartUp();
  for (;;) RunFramePass();
}

}  // namespace

// ---- The entry point ---------------------------------------------------------------

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      scriptRegister(module, HelloMenuMain);
      keyboardHandlerRegister(OnKeyboardMessage);
      break;
    case DLL_PROCESS_DETACH:
      scriptUnregister(module);
      keyboardHandlerUnregister(OnKeyboardMessage);
      break;
    default:
      break;
  }
  return TRUE;
}
