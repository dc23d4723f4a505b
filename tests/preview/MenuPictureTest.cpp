// The picture of the seller's page, drawn from what the real plug-in asked
// the simulated game to draw: the page just opened after holding "Buy Paper",
// and again with the third row selected.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "sim/Host.h"
#include "sim/PluginModule.h"
#include "tools/newspaper-sim/ScenarioRunner.h"
#include "tools/newspaper-sim/Transcript.h"

namespace {

constexpr const char* kWalkUpAndOpen = R"(
complete MAR1
complete RBCH11
complete MAR8
hour 9
place 120
walk 3 10
wait 2
focus
hold-prompt "Buy Paper"
unfocus
snapshot page-opened
press INPUT_GAME_MENU_DOWN
press INPUT_GAME_MENU_DOWN
snapshot third-row
)";

constexpr int kRowPitch = 54;  // 5% of the 1080-pixel screen

class SellerPagePicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const simcmd::ParsedScript parsed = simcmd::ParseScenario(kWalkUpAndOpen, "walk-up.scenario");
    ASSERT_FALSE(parsed.error.has_value()) << parsed.error->Text();
    run_ = new simcmd::RunResult(simcmd::RunScenario(parsed.script, sim::DefaultPluginPath()));
    ASSERT_FALSE(run_->error.has_value()) << run_->error->Text();
    ASSERT_EQ(run_->snapshots.size(), 2u);
    opened_ = drawcalls::ReadMenuOnScreen(sim::Host::Get().log().InFrame(run_->snapshots[0].frame));
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }

  static const preview::Image& Opened() { return *run_->snapshots[0].image; }
  static const preview::Image& ThirdRow() { return *run_->snapshots[1].image; }

  static bool IsFrameRed(drawcalls::Rgba pixel) {
    return pixel.r > 190 && pixel.r < 215 && pixel.g < 12 && pixel.b < 12 && pixel.a == 255;
  }

  // The leftmost, rightmost and middle column of the pixels in a box that pass `test`.
  struct Columns {
    int left = 1 << 30;
    int right = -1;
    double middle() const { return (left + right + 1) / 2.0; }
  };
  static Columns Find(const preview::Image& image, int x0, int y0, int x1, int y1,
                      const std::function<bool(drawcalls::Rgba)>& test) {
    Columns found;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (!test(image.Pixel(x, y))) continue;
        found.left = std::min(found.left, x);
        found.right = std::max(found.right, x);
      }
    }
    return found;
  }
  static bool NearWhite(drawcalls::Rgba p) { return p.r > 230 && p.g > 230 && p.b > 230; }

  static simcmd::RunResult* run_;
  static drawcalls::MenuOnScreen opened_;
};

simcmd::RunResult* SellerPagePicture::run_ = nullptr;
drawcalls::MenuOnScreen SellerPagePicture::opened_;

TEST_F(SellerPagePicture, IsTakenAtTheSimulatedScreenSize) {
  EXPECT_EQ(Opened().width(), 1920);
  EXPECT_EQ(Opened().height(), 1080);
}

TEST_F(SellerPagePicture, ShowsTheSellersPageWithTheUnlockedEditions) {
  EXPECT_EQ(opened_.title, "PERIODICO");
  EXPECT_EQ(opened_.subtitle, "All");
  EXPECT_EQ(opened_.rows,
            (std::vector<std::string>{"Blackwater Ledger No. 72", "Blackwater Ledger No. 73",
                                      "Blackwater Ledger No. 74"}));
  EXPECT_EQ(opened_.counter, "1 of 3");
}

// The frame's lines run just outside the selected row's box (x 90 to 535,
// y 244 to 294 in slot 0): the side pieces are centred at x 87 and 538, the
// top piece at y 247 and the bottom one at y 291, each 22 high.
TEST_F(SellerPagePicture, TheSelectionFrameIsRedAroundTheFirstRow) {
  EXPECT_TRUE(IsFrameRed(Opened().Pixel(87, 269)));
  EXPECT_TRUE(IsFrameRed(Opened().Pixel(538, 269)));
  EXPECT_TRUE(IsFrameRed(Opened().Pixel(312, 241)));
  EXPECT_TRUE(IsFrameRed(Opened().Pixel(312, 297)));
  EXPECT_FALSE(IsFrameRed(Opened().Pixel(87, 269 + 2 * kRowPitch)));
}

TEST_F(SellerPagePicture, TheSelectionFrameFollowsTheSelectionDown) {
  EXPECT_TRUE(IsFrameRed(ThirdRow().Pixel(87, 269 + 2 * kRowPitch)));
  EXPECT_TRUE(IsFrameRed(ThirdRow().Pixel(312, 241 + 2 * kRowPitch)));
  EXPECT_FALSE(IsFrameRed(ThirdRow().Pixel(87, 269)));
}

TEST_F(SellerPagePicture, TheBackdropDarkensTheViewBy230Of255) {
  // Left of the header and rows, inside the backdrop; the same row of the view
  // beside the menu shows what lies behind it.
  for (int y : {600, 900}) {
    const drawcalls::Rgba view = Opened().Pixel(700, y);
    const drawcalls::Rgba under = Opened().Pixel(45, y);
    EXPECT_NEAR(under.r, view.r * 25.0 / 255.0, 2.0) << "y " << y;
    EXPECT_NEAR(under.g, view.g * 25.0 / 255.0, 2.0) << "y " << y;
    EXPECT_NEAR(under.b, view.b * 25.0 / 255.0, 2.0) << "y " << y;
  }
}

TEST_F(SellerPagePicture, UnselectedRowsLieOnTheGreyRowBackground) {
  // Slot 1's background is centred at y 54 + 269; right of its label.
  const int y = kRowPitch + 269;
  const drawcalls::Rgba view = Opened().Pixel(700, y);
  const drawcalls::Rgba row = Opened().Pixel(480, y);
  const double backdrop = view.r * 25.0 / 255.0;
  EXPECT_NEAR(row.r, 50.0 * 110.0 / 255.0 + backdrop * 145.0 / 255.0, 3.0);
  // Between two rows the backdrop shows again (slots 1 and 2 meet at 348).
  EXPECT_NEAR(Opened().Pixel(480, 2 * kRowPitch + 244 - 1).r,
              Opened().Pixel(700, 2 * kRowPitch + 243).r * 25.0 / 255.0, 3.0);
}

TEST_F(SellerPagePicture, TitleAndSubtitleAreCentredOnTheMenu) {
  const Columns title = Find(Opened(), 90, 81, 535, 81 + 45, NearWhite);
  const Columns subtitle = Find(Opened(), 90, 172, 535, 172 + 22, NearWhite);
  ASSERT_GE(title.right, 0);
  ASSERT_GE(subtitle.right, 0);
  EXPECT_NEAR(title.middle(), 312.5, 4.0);
  EXPECT_NEAR(subtitle.middle(), 312.5, 4.0);
  EXPECT_GT(title.right - title.left, 150) << "PERIODICO in the title font, size 45";
}

TEST_F(SellerPagePicture, RowLabelsStartAt98AndTheCounterEndsAt535) {
  const Columns label = Find(Opened(), 90, 253, 535, 253 + 22, NearWhite);
  EXPECT_NEAR(label.left, 98, 3);
  // The counter, grey, on the bottom scroller bar under the third row
  // (y 3 x 54 + 243), above the bar's line at 3 x 54 + 256.5.
  const int counterTop = 3 * kRowPitch + 243;
  const Columns counter =
      Find(Opened(), 400, counterTop, 560, counterTop + 12, [](drawcalls::Rgba p) {
        return p.r > 100 && p.r < 160 && std::abs(p.r - p.g) < 6 && std::abs(p.g - p.b) < 6;
      });
  ASSERT_GE(counter.right, 0);
  EXPECT_NEAR(counter.right + 1, 535, 3);
}

}  // namespace
