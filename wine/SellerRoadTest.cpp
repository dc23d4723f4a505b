// The road of one purchase, through the game build's .asi in a Windows
// process: walk up to the seller, hold "Buy Paper", move through his page with
// Shift held (sent from another thread), buy a paper and back out with Esc.
// Texts, sizes and positions are read back from the draw calls, as the game
// got them. The simulated game is the unkind one, as by default: it lacks the
// seller's named model and has none of the menu's texture dictionaries
// resident, and Esc opens its pause menu unless the script keeps it shut.
#include <string>
#include <vector>

#include "Win32.h"
#include "seller-driver/SellerDriver.h"
#include "sim/NameHash.h"
#include "tests/support/MenuFit.h"
#include "tests/support/SimTest.h"
#include "wine/DrawnText.h"
#include "wine/GameWindow.h"
#include "wine/KeyboardThread.h"

namespace {

constexpr unsigned long kShiftKey = 16;
constexpr const char* kGameWindowTitle = "Red Dead Redemption 2";

const std::vector<std::string> kUnlockedEditions{
    "Blackwater Ledger No. 72", "Blackwater Ledger No. 74", "Blackwater Ledger No. 75"};

std::vector<std::string> TextsOf(const std::vector<e2e::DrawnText>& drawn) {
  std::vector<std::string> texts;
  for (const e2e::DrawnText& text : drawn) texts.push_back(text.text);
  return texts;
}

class SellerOnTheRealAsi : public simtest::SimTest {
 protected:
  SellerOnTheRealAsi() {
    EXPECT_FALSE(world().streaming.IsModelInImage(sim::NameHash("a_m_m_NvoTownfolk01")));
    EXPECT_FALSE(world().streaming.texturesResident);
    // Three editions unlocked; the mission of No. 73 is still ahead.
    world().story.Complete("MAR1");
    world().story.Complete("MAR8");
    world().story.Complete("FIN2");
  }

  int lastFrame() const { return host.frame() - 1; }
  std::vector<e2e::DrawnText> DrawnLastFrame() const {
    return e2e::TextsDrawnIn(host.log(), lastFrame());
  }
  bool SoundPlayedLastFrame(const std::string& name) const {
    for (const sim::PlayedSound& sound : host.world().audio.sounds()) {
      if (sound.frame == lastFrame() && sound.name == name) return true;
    }
    return false;
  }
  const sim::SpokenLine* LineSpokenLastFrame(const std::string& line) const {
    for (const sim::SpokenLine& spoken : host.world().audio.lines()) {
      if (spoken.frame == lastFrame() && spoken.line == line) return &spoken;
    }
    return nullptr;
  }

  // From 100 away up to the seller, then the "Buy Paper" hold; the menu opens
  // in the frame run last.
  void WalkUpAndHoldBuyPaper() {
    ASSERT_TRUE(plugin.ready());
    driver.PlacePlayer(100.0f);
    driver.RunFrames(3);
    ASSERT_EQ(driver.Seller(), nullptr) << "the seller is there at 100 from his spot";
    driver.WalkTo(80.0f, 2.0f);
    driver.RunFrames(5);  // his model streams in
    const sim::PedState* seller = driver.Seller();
    ASSERT_NE(seller, nullptr) << "no seller at 80 from his spot";
    EXPECT_EQ(seller->model, sim::NameHash("a_m_m_valtownfolk_01"))
        << "the game lacks his named model: he is made of the Valentine townsman";
    sellerPed = seller->handle;

    driver.WalkTo(3.0f, 2.0f);
    driver.RunFrames(2);
    EXPECT_EQ(world().audio.TimesHeard("HOWS_IT_GOING"), 1) << "the greeting plays once";

    // His prompt is in his target group: on screen only while the player locks on to him.
    const sim::PromptState* buy = world().prompts.FindByText("Buy Paper");
    ASSERT_NE(buy, nullptr) << "no \"Buy Paper\" prompt at the seller";
    EXPECT_FALSE(world().prompts.OnScreen(*buy)) << "the prompt shows before the player locks on";
    EXPECT_EQ(driver.HoldPrompt("Buy Paper"), -1) << "the hold completed without the lock-on";
    driver.Focus();
    driver.RunFrames(1);
    EXPECT_TRUE(world().prompts.OnScreen(*buy)) << "locked on, the prompt is not on screen";
    ASSERT_GT(driver.HoldPrompt("Buy Paper"), 0) << "the \"Buy Paper\" hold never completed";
    driver.Unfocus();
  }

  sim::LoadedPlugin plugin;
  seller::Driver driver{world(), [this] { plugin.RunFrames(1); }};
  std::int32_t sellerPed = 0;
};

TEST_F(SellerOnTheRealAsi, WalkUpHoldBuyAPaperAndBackOut) {
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
  ASSERT_NO_FATAL_FAILURE(WalkUpAndHoldBuyPaper());

  // The hold completed: second greeting, the menu opens and is drawn in the same pass.
  const sim::SpokenLine* greeting = LineSpokenLastFrame("GREET_GENERAL_STRANGER");
  ASSERT_NE(greeting, nullptr);
  EXPECT_EQ(greeting->speaker, sellerPed);
  EXPECT_TRUE(SoundPlayedLastFrame("MENU_ENTER"));
  EXPECT_EQ(log().Count("CAM::CREATE_CAMERA"), 1u);
  {
    const std::vector<e2e::DrawnText> drawn = DrawnLastFrame();
    const auto title = e2e::Find(drawn, "PERIODICO");
    ASSERT_TRUE(title.has_value()) << "no title drawn";
    EXPECT_EQ(title->markup,
              "<TEXTFORMAT RIGHTMARGIN='0'><P ALIGN='Center'><FONT FACE='$title' LETTERSPACING='0' "
              "SIZE='45'>~s~PERIODICO</FONT></P><TEXTFORMAT>");
    const auto subtitle = e2e::Find(drawn, "All");
    ASSERT_TRUE(subtitle.has_value()) << "no subtitle drawn";
    EXPECT_EQ(subtitle->size, "22");

    const std::vector<e2e::DrawnText> labels = e2e::LeftAligned(drawn, "body");
    EXPECT_EQ(TextsOf(labels), kUnlockedEditions);
    ASSERT_EQ(labels.size(), 3u);
    for (std::size_t slot = 0; slot < labels.size(); ++slot) {
      EXPECT_EQ(labels[slot].size, "22");
      // Slot k sits k row pitches (54 on a 1080-high screen) below the first, at 253.
      EXPECT_NEAR(labels[slot].y * 1080.0f, 253.0f + 54.0f * static_cast<float>(slot), 1e-3f);
      EXPECT_FLOAT_EQ(labels[slot].x, 98.0f / 1920.0f);
    }
    EXPECT_EQ(e2e::RowCounter(drawn), "1 of 3");
  }

  // Shift, pressed on another thread: down takes the ten-row step, which stops at the last row.
  EXPECT_NE(e2e::SendKeyFromOtherThread(kShiftKey, false), GetCurrentThreadId());
  driver.Tap("INPUT_GAME_MENU_DOWN");
  EXPECT_EQ(e2e::RowCounter(DrawnLastFrame()), "3 of 3");
  EXPECT_TRUE(e2e::Find(DrawnLastFrame(), "Blackwater Ledger 1907 Volume CVI No. 75.").has_value())
      << "the selected row's footer is not drawn";
  // From the pass after the opening one, the player is held still.
  EXPECT_TRUE(world().peds.player().frozen)
      << "the player is not held still while the menu is open";
  driver.Tap("INPUT_GAME_MENU_UP");
  EXPECT_EQ(e2e::RowCounter(DrawnLastFrame()), "1 of 3")
      << "the ten-row step up does not stop at row 0";
  // Shift released, on another thread: one row at a time again.
  EXPECT_NE(e2e::SendKeyFromOtherThread(kShiftKey, true), GetCurrentThreadId());
  driver.Tap("INPUT_GAME_MENU_DOWN");
  EXPECT_EQ(e2e::RowCounter(DrawnLastFrame()), "2 of 3");
  driver.Tap("INPUT_GAME_MENU_DOWN");
  EXPECT_EQ(e2e::RowCounter(DrawnLastFrame()), "3 of 3");

  // Select on No. 75: the buying line, the item, the notification, the select sound.
  driver.Tap("INPUT_GAME_MENU_ACCEPT");
  const sim::SpokenLine* buying = LineSpokenLastFrame("PLAYER_BUY_NEWSPAPER");
  ASSERT_NE(buying, nullptr) << "the player did not say the buying line";
  EXPECT_EQ(buying->voice, "ARTHUR");
  EXPECT_EQ(world().inventory.Count(sim::NameHash("DOCUMENT_NEWSPAPER_ED_14")), 1);
  ASSERT_EQ(world().notifications.toasts().size(), 1u);
  const sim::Toast& toast = world().notifications.toasts()[0];
  EXPECT_EQ(toast.frame, lastFrame());
  EXPECT_EQ(toast.text, "Blackwater Ledger No. 75");
  EXPECT_EQ(toast.textureDict, "inventory_items");
  EXPECT_EQ(toast.icon, sim::NameHash("document_newspaper"));
  EXPECT_TRUE(SoundPlayedLastFrame("SELECT"));
  EXPECT_EQ(e2e::RowCounter(DrawnLastFrame()), "3 of 3")
      << "the menu did not stay on the bought row";

  // Every sprite of the menu was drawn: its dictionaries were asked for in time.
  EXPECT_GT(world().sprites.Drawn("generic_textures"), 0);
  EXPECT_GT(world().sprites.Drawn("menu_textures"), 0);
  EXPECT_EQ(world().sprites.NotDrawnInAll(), 0) << "sprites of a dictionary not loaded";

  // Esc, Back on the seller's page, closes the menu and nothing else; the view
  // leaves the seller's camera; he thanks.
  world().controls.Tap(sim::kFrontendPauseAlternate);
  driver.Tap("INPUT_GAME_MENU_CANCEL");
  EXPECT_TRUE(SoundPlayedLastFrame("BACK"));
  EXPECT_TRUE(SoundPlayedLastFrame("MENU_CLOSE"));
  const sim::SpokenLine* thanks = LineSpokenLastFrame("GENERIC_THANKS");
  ASSERT_NE(thanks, nullptr) << "the seller did not thank the player";
  EXPECT_EQ(thanks->speaker, sellerPed);
  bool viewBack = false;
  for (const sim::LoggedCall* call : log().InFrame(lastFrame())) {
    if (call->Is("CAM::RENDER_SCRIPT_CAMS") && !call->Bool(0)) viewBack = true;
  }
  EXPECT_TRUE(viewBack) << "the view stayed on the scripted camera";
  driver.RunFrames(1);
  EXPECT_FALSE(world().pauseMenu.open) << "Esc opened the game's pause menu too";
  EXPECT_TRUE(DrawnLastFrame().empty()) << "the closed menu is still drawn";
  EXPECT_FALSE(world().peds.player().frozen) << "the player is still held after the menu closed";
}

TEST_F(SellerOnTheRealAsi, AGameWindow1280WideScalesTheMenuTexts) {
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  // The window exists before the script starts, as the game's does.
  e2e::GameWindow window(1280, 720);
  ASSERT_NE(window.handle(), nullptr) << "CreateWindowExA failed: " << window.error();
  ASSERT_EQ(FindWindowA(nullptr, kGameWindowTitle), window.handle());
  RECT rect{};
  ASSERT_TRUE(GetWindowRect(window.handle(), &rect));
  ASSERT_EQ(rect.right - rect.left, 1280);

  ASSERT_NO_FATAL_FAILURE(WalkUpAndHoldBuyPaper());
  const std::vector<e2e::DrawnText> drawn = DrawnLastFrame();
  const std::vector<e2e::DrawnText> labels = e2e::LeftAligned(drawn, "body");
  ASSERT_EQ(TextsOf(labels), kUnlockedEditions);
  for (const e2e::DrawnText& label : labels)
    EXPECT_EQ(label.size, "14") << label.markup;  // 22 x 1280 / 1920
  const auto title = e2e::Find(drawn, "PERIODICO");
  ASSERT_TRUE(title.has_value());
  EXPECT_EQ(title->size, "30");  // 45 x 1280 / 1920
  // Only the sizes follow the window; positions stay on the screen's pixels.
  EXPECT_NEAR(labels[1].y * 1080.0f, 253.0f + 54.0f, 1e-3f);
}

TEST_F(SellerOnTheRealAsi, RowPitchFollowsTheScreenHeight_Screen2560x1440) {
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 2560) << "this test runs on a 2560 x 1440 screen";
  ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 1440) << "this test runs on a 2560 x 1440 screen";
  ASSERT_NO_FATAL_FAILURE(WalkUpAndHoldBuyPaper());
  const std::vector<e2e::DrawnText> labels = e2e::LeftAligned(DrawnLastFrame(), "body");
  ASSERT_EQ(TextsOf(labels), kUnlockedEditions);
  for (std::size_t slot = 0; slot < labels.size(); ++slot) {
    // 1440 x 0.05 = 72 pixels from slot to slot; the first slot stays at 253.
    EXPECT_NEAR(labels[slot].y * 1440.0f, 253.0f + 72.0f * static_cast<float>(slot), 1e-3f);
    EXPECT_FLOAT_EQ(labels[slot].x, 98.0f / 2560.0f);
    EXPECT_EQ(labels[slot].size, "22") << "no game window: the text keeps its size";
  }
}

// All four editions unlocked, on a laptop's screen shorter than the 1080 the
// menu is laid out for: the game build shrinks the whole menu to fit it.
class FourEditionsOnTheRealAsi : public SellerOnTheRealAsi {
 protected:
  FourEditionsOnTheRealAsi() { world().story.Complete("RBCH11"); }
};

TEST_F(FourEditionsOnTheRealAsi, TheWholePageFitsALaptopScreen_Screen1366x768) {
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1366) << "this test runs on a 1366 x 768 screen";
  ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768) << "this test runs on a 1366 x 768 screen";
  ASSERT_NO_FATAL_FAILURE(WalkUpAndHoldBuyPaper());
  const std::vector<std::string> editions{"Blackwater Ledger No. 72", "Blackwater Ledger No. 73",
                                          "Blackwater Ledger No. 74", "Blackwater Ledger No. 75"};
  const std::vector<e2e::DrawnText> labels = e2e::LeftAligned(DrawnLastFrame(), "body");
  ASSERT_EQ(TextsOf(labels), editions);
  // 768 / 1080 of the layout: slot 1's label at 253 x 768 / 1080, one pitch of 38.4 below the
  // first.
  EXPECT_NEAR(labels[1].y * 768.0f, 253.0f * 768.0f / 1080.0f + 38.4f, 1e-3f);
  EXPECT_EQ(labels[1].size, "16") << "22 x 768 / 1080 is 15.6";

  for (const std::string& edition : editions) {
    EXPECT_TRUE(simtest::MenuFitsTheScreen(log().InFrame(lastFrame()), 1366, edition))
        << edition << " selected";
    driver.Tap("INPUT_GAME_MENU_DOWN");
  }
}

}  // namespace
