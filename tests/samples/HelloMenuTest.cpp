// The second plug-in, samples/hello-menu, built on the menu library alone and
// loaded into the simulated game as the game's host loads an .asi: F7 opens
// its page, the menu controls move through it, select flips its switch and
// steps its picker, Back closes it; and a frame of it makes a picture.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "preview/Frame.h"
#include "preview/Image.h"
#include "preview/drawcalls/DrawCalls.h"
#include "preview/drawcalls/MenuOnScreen.h"
#include "sim/LoadedPlugin.h"
#include "sim/NameHash.h"
#include "tests/support/FileText.h"
#include "tests/support/SimTest.h"
#include "tools/newspaper-sim/ScenarioRunner.h"
#include "tools/scenario/ScenarioScript.h"

namespace {

using simtest::CallsAre;
using simtest::Only;

constexpr unsigned long kF7 = 0x76;

// The pixel's 32-bit word as the image surface holds it.
std::uint32_t PixelWord(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  const unsigned char* row =
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  std::uint32_t word = 0;
  std::memcpy(&word, row + 4 * x, sizeof word);
  return word;
}

class HelloMenuTest : public simtest::SimTest {
 protected:
  // The script starts in the first frame; a key pressed before it opens nothing.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Load());
    firstFrame = RunFrame();
  }
  void Load() {
    plugin = std::make_unique<sim::LoadedPlugin>(HELLO_MENU_MODULE_PATH);
    ASSERT_TRUE(plugin->ready()) << plugin->error();
  }

  // F7 goes down before a frame and comes up after it, as a quick press does.
  int PressF7() {
    host.SendKeyboardMessage(kF7, /*isUpNow=*/false, /*wasDownBefore=*/false);
    const int frame = RunFrame();
    host.SendKeyboardMessage(kF7, /*isUpNow=*/true, /*wasDownBefore=*/true);
    return frame;
  }
  // One frame with the control pressed.
  int Press(const char* control) {
    world().controls.Tap(control);
    return RunFrame();
  }
  int RunFrame() {
    const int frame = host.frame();
    plugin->RunFrame();
    return frame;
  }

  std::vector<const sim::LoggedCall*> Frame(int frame) const { return host.log().InFrame(frame); }
  drawcalls::MenuOnScreen MenuIn(int frame) const {
    return drawcalls::ReadMenuOnScreen(Frame(frame));
  }
  bool TickDrawnIn(int frame) const {
    for (const drawcalls::SpriteDraw& sprite :
         drawcalls::SpritesOf(drawcalls::DrawsCalled(Frame(frame)))) {
      if (sprite.name == "tick") return true;
    }
    return false;
  }
  std::vector<std::string> SoundsIn(int frame) const {
    std::vector<std::string> names;
    for (const sim::LoggedCall* call : Only(Frame(frame), {"AUDIO::PLAY_SOUND_FRONTEND"}))
      names.push_back(call->Text(0));
    return names;
  }

  std::unique_ptr<sim::LoadedPlugin> plugin;
  int firstFrame = -1;
};

// The same, with the module loaded by the test itself.
class HelloMenuLoadTest : public HelloMenuTest {
 protected:
  void SetUp() override {}
};

// The game has no texture dictionary resident until asked: the sample asks
// for the menu's two at start-up, so its page is whole from the first frame.
TEST_F(HelloMenuTest, ThePageIsDrawnWholeInTheFrameF7OpensIt) {
  RunFrame();
  RunFrame();  // the dictionaries arrive two frames after they are asked for
  ASSERT_TRUE(MenuIn(PressF7()).shown);
  EXPECT_GT(world().sprites.Drawn("generic_textures"), 0);
  EXPECT_GT(world().sprites.Drawn("menu_textures"), 0);
  EXPECT_EQ(world().sprites.NotDrawnInAll(), 0) << "sprites of a dictionary not loaded";
}

TEST_F(HelloMenuTest, F7OpensThePageWithItsActionSwitchAndPicker) {
  EXPECT_FALSE(MenuIn(firstFrame).shown) << "nothing is drawn before F7";
  EXPECT_FALSE(MenuIn(RunFrame()).shown);

  const int opened = PressF7();
  EXPECT_EQ(SoundsIn(opened), std::vector<std::string>{"MENU_ENTER"});
  const drawcalls::MenuOnScreen menu = MenuIn(opened);
  ASSERT_TRUE(menu.shown);
  EXPECT_EQ(menu.title, "HELLO");
  EXPECT_EQ(menu.subtitle, "The Menu Library");
  EXPECT_EQ(menu.rows,
            (std::vector<std::string>{"Say Hello", "Pause the Clock", "Weather  Sunny"}));
  EXPECT_EQ(menu.counter, "1 of 3");
  EXPECT_EQ(menu.footer, "Greets you in the objective log.");
  EXPECT_FALSE(TickDrawnIn(opened)) << "the switch starts off";

  const int held = RunFrame();
  EXPECT_TRUE(MenuIn(held).shown) << "it stays open once F7 is up";
}

TEST_F(HelloMenuTest, TheSwitchFlipsItsFlagOnEachSelectAndTheGameClockFollowsIt) {
  PressF7();
  const int moved = Press("INPUT_GAME_MENU_DOWN");
  EXPECT_EQ(MenuIn(moved).counter, "2 of 3");
  EXPECT_EQ(MenuIn(moved).footer, "Stops the game clock while ticked.");

  const int on = Press("INPUT_GAME_MENU_ACCEPT");
  EXPECT_TRUE(
      CallsAre(Only(Frame(on), {"CLOCK::PAUSE_CLOCK"}), {{"CLOCK::PAUSE_CLOCK", {true, 0}}}))
      << "the flag went on before the switch's action read it";
  EXPECT_TRUE(world().clock.paused);
  EXPECT_TRUE(TickDrawnIn(on)) << "the tick box shows the flag";

  const int off = Press("INPUT_GAME_MENU_ACCEPT");
  EXPECT_TRUE(
      CallsAre(Only(Frame(off), {"CLOCK::PAUSE_CLOCK"}), {{"CLOCK::PAUSE_CLOCK", {false, 0}}}));
  EXPECT_FALSE(world().clock.paused);
  EXPECT_FALSE(TickDrawnIn(off));
}

TEST_F(HelloMenuTest, ThePickerStepsThroughItsWeathersBothWays) {
  PressF7();
  Press("INPUT_GAME_MENU_UP");  // from the first row up wraps to the last, the picker
  const int rain = Press("INPUT_GAME_MENU_RIGHT");
  EXPECT_EQ(world().weather.current, sim::NameHash("RAIN"));
  ASSERT_EQ(MenuIn(rain).rows.size(), 3u);
  EXPECT_NE(MenuIn(rain).rows[2].find("Rain"), std::string::npos) << MenuIn(rain).rows[2];
  Press("INPUT_GAME_MENU_LEFT");
  const int snow = Press("INPUT_GAME_MENU_LEFT");  // Sunny, then round to the last
  EXPECT_EQ(world().weather.current, sim::NameHash("SNOW"));
  EXPECT_NE(MenuIn(snow).rows[2].find("Snow"), std::string::npos) << MenuIn(snow).rows[2];
}

TEST_F(HelloMenuLoadTest, F7HeldFromBeforeTheStartOrRepeatedByTheKeyboardOpensNothing) {
  host.SendKeyboardMessage(kF7, /*isUpNow=*/false, /*wasDownBefore=*/false);
  ASSERT_NO_FATAL_FAILURE(Load());
  EXPECT_FALSE(MenuIn(RunFrame()).shown) << "pressed before the script started";
  host.SendKeyboardMessage(kF7, /*isUpNow=*/false, /*wasDownBefore=*/true);
  EXPECT_FALSE(MenuIn(RunFrame()).shown) << "the keyboard's repeat of the held key";
  host.SendKeyboardMessage(kF7, /*isUpNow=*/true, /*wasDownBefore=*/true);
  RunFrame();
  host.SendKeyboardMessage(kF7, /*isUpNow=*/false, /*wasDownBefore=*/false);
  EXPECT_TRUE(MenuIn(RunFrame()).shown) << "a new press";
}

TEST_F(HelloMenuTest, TheActionGreetsAndBackOrF7ClosesThePage) {
  PressF7();
  Press("INPUT_GAME_MENU_ACCEPT");
  ASSERT_EQ(world().notifications.messages().size(), 1u);
  EXPECT_EQ(world().notifications.messages()[0].text, "Hello from the menu library");

  const int back = Press("INPUT_GAME_MENU_CANCEL");
  EXPECT_EQ(SoundsIn(back), (std::vector<std::string>{"BACK", "MENU_CLOSE"}));
  EXPECT_FALSE(MenuIn(back).shown) << "Back on the main page closes it";
  const int reopened = PressF7();
  EXPECT_TRUE(MenuIn(reopened).shown);
  const int closedByF7 = PressF7();  // a second press straight after the first
  EXPECT_EQ(SoundsIn(closedByF7), std::vector<std::string>{"MENU_CLOSE"});
  EXPECT_FALSE(MenuIn(closedByF7).shown);
}

TEST_F(HelloMenuTest, AFrameWithTheSwitchOnMakesAPictureOfThePage) {
  PressF7();
  Press("INPUT_GAME_MENU_DOWN");
  const int on = Press("INPUT_GAME_MENU_ACCEPT");
  const preview::ScreenSize screen{static_cast<double>(world().machine.screenWidth),
                                   static_cast<double>(world().machine.screenHeight)};
  const preview::Image picture =
      preview::RenderFrame(drawcalls::ReadFrameDrawing(host.log(), on), preview::Scene{}, screen);
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                                     ("hello-menu-" + std::to_string(getpid()) + ".png");
  ASSERT_TRUE(picture.WritePng(file.string()));

  // The file read back holds the frame: the same size, and where the menu
  // column stands (x 90 to 535 of the 1920 layout pixels) it is not the
  // picture of a frame that drew nothing.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> read(
      cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy);
  std::filesystem::remove(file);
  ASSERT_EQ(cairo_surface_status(read.get()), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_image_surface_get_width(read.get()), picture.width());
  ASSERT_EQ(cairo_image_surface_get_height(read.get()), picture.height());
  const preview::Image nothingDrawn = preview::RenderFrame({}, preview::Scene{}, screen);
  int sampled = 0;
  int menuPixels = 0;
  for (int y = 60; y < 960; y += 10) {
    for (int x = 100; x < 530; x += 10) {
      ++sampled;
      if (PixelWord(read.get(), x, y) != PixelWord(nothingDrawn.surface(), x, y)) ++menuPixels;
    }
  }
  EXPECT_GT(menuPixels, sampled * 9 / 10) << menuPixels << " of " << sampled;
}

// The guide's way to see the sample: its scenario file through newspaper-sim's
// runner, with the sample's module for the plug-in.
TEST(HelloMenuScenario, TheSamplesScenarioRunsWithItsModuleAndPicturesThePage) {
  const simcmd::ParsedScript parsed =
      simcmd::ParseScenario(testsupport::ReadFile(HELLO_MENU_SCENARIO), "hello-menu.scenario");
  ASSERT_FALSE(parsed.error.has_value()) << parsed.error->Text();
  const simcmd::RunResult run = simcmd::RunScenario(parsed.script, HELLO_MENU_MODULE_PATH);
  ASSERT_FALSE(run.error.has_value()) << run.error->Text();
  ASSERT_EQ(run.snapshots.size(), 4u);
  const sim::CallLog& log = sim::Host::Get().log();
  const drawcalls::MenuOnScreen opened =
      drawcalls::ReadMenuOnScreen(log.InFrame(run.snapshots[0].frame));
  EXPECT_EQ(opened.title, "HELLO");
  EXPECT_EQ(opened.rows.size(), 3u);
  EXPECT_TRUE(sim::Host::Get().world().clock.paused);
  EXPECT_EQ(sim::Host::Get().world().weather.current, sim::NameHash("RAIN"));
  EXPECT_FALSE(drawcalls::ReadMenuOnScreen(log.InFrame(run.snapshots[3].frame)).shown);
  EXPECT_NE(run.transcript.find("text message \"Hello from the menu library\""), std::string::npos);
}

}  // namespace
