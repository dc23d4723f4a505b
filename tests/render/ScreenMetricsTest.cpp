// The screen as the library reads it at load, the row pitch, and the two
// rules that turn layout pixels into screen fractions.
#include "render/ScreenMetrics.h"

#include "tests/render/DrawLog.h"

namespace {

using rendertest::Screen;

class ScreenMetricsTest : public rendertest::ScreenTest,
                          public testing::WithParamInterface<Screen> {};

TEST_P(ScreenMetricsTest, TheLoadReadsTheScreenAndDerivesTheRowPitch) {
  const Screen screen = GetParam();
  UseScreen(screen);
  EXPECT_EQ(g_ScreenWidth, static_cast<float>(screen.width));
  EXPECT_EQ(g_ScreenHeight, static_cast<float>(screen.height));
  EXPECT_EQ(g_RowHeight, screen.rowHeight);
  EXPECT_EQ(g_RowHeight, static_cast<float>(screen.height) * 0.05f) << "worked in single precision";
  EXPECT_EQ(g_WindowWidth, screen.width) << "until the script finds the game window";
  EXPECT_EQ(g_FontReferenceWidth, -1) << "read by the first text draw, not at load";
}

TEST_P(ScreenMetricsTest, SpritesMultiplyByTheReciprocalAndTextDivides) {
  const Screen screen = GetParam();
  UseScreen(screen);
  const float width = static_cast<float>(screen.width);
  const float height = static_cast<float>(screen.height);
  for (const float pixels : {98.0f, 312.5f, 535.0f, 977.5f}) {
    EXPECT_EQ(SpriteFractionX(pixels), pixels * (1.0f / width)) << pixels;
    EXPECT_EQ(SpriteFractionY(pixels), pixels * (1.0f / height)) << pixels;
    EXPECT_EQ(TextFractionX(pixels), pixels / width) << pixels;
    EXPECT_EQ(TextFractionY(pixels), pixels / height) << pixels;
  }
}

INSTANTIATE_TEST_SUITE_P(PrimaryScreens, ScreenMetricsTest,
                         testing::Values(rendertest::kFullHd, rendertest::kQuadHd,
                                         rendertest::kLaptop),
                         [](const testing::TestParamInfo<Screen>& screen) {
                           return std::to_string(screen.param.width) + "x" +
                                  std::to_string(screen.param.height);
                         });

class ScreenFractionTest : public rendertest::ScreenTest {};

TEST_F(ScreenFractionTest, TheSameLayoutCoversHalfTheFractionOnATwiceAsWideScreen) {
  UseScreen({1920, 1080, 54.0f});
  const float onFullHd = SpriteFractionX(312.5f);
  EXPECT_EQ(onFullHd, 312.5f * (1.0f / 1920.0f));
  UseScreen({3840, 2160, 108.0f});
  EXPECT_EQ(SpriteFractionX(312.5f), onFullHd / 2.0f);
}

TEST_F(ScreenFractionTest, ALaterChangeOfDisplayModeIsNotFollowed) {
  UseScreen(rendertest::kFullHd);
  world().machine.screenWidth = 2560;
  world().machine.screenHeight = 1440;
  EXPECT_EQ(g_ScreenWidth, 1920.0f);
  EXPECT_EQ(g_RowHeight, 54.0f);
  EXPECT_EQ(SpriteFractionX(312.5f), 312.5f * (1.0f / 1920.0f));
}

TEST_F(ScreenFractionTest, AScreenReportedAsZeroPlacesEverythingAtZeroInsteadOfDividingByIt) {
  UseScreen({0, 0, 0.0f});
  EXPECT_EQ(g_RowHeight, 0.0f);
  EXPECT_EQ(SpriteFractionX(312.5f), 0.0f);
  EXPECT_EQ(SpriteFractionY(81.25f), 0.0f);
  EXPECT_EQ(TextFractionX(312.5f), 0.0f);
  EXPECT_EQ(TextFractionY(81.25f), 0.0f);
}

}  // namespace
