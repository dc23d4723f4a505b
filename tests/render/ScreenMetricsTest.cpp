// The screen as the library reads it at load, the row pitch and the layout
// scale that follow from it, and the two rules that turn layout pixels into
// screen fractions.
#include "render/ScreenMetrics.h"

#include <climits>

#include "tests/render/DrawLog.h"

namespace {

using rendertest::Screen;

// Puts a simulated screen in place with UseScreen, then reads back the globals and conversion
// functions that depend on it. One parameterised suite repeats this over a list of real screen
// sizes, another over a table of heights with the text sizes worked out by hand, and the remaining
// tests take single edge cases. Floats are compared with EXPECT_EQ, without tolerance, so a change
// in the order or precision of a calculation shows up even when the result is off by one bit.
class ScreenMetricsTest : public rendertest::ScreenTest,
                          public testing::WithParamInterface<Screen> {};

TEST_P(ScreenMetricsTest, TheLoadReadsTheScreenAndDerivesTheRowPitch) {
  const Screen screen = GetParam();
  UseScreen(screen);
  EXPECT_EQ(g_ScreenWidth, static_cast<float>(screen.width));
  EXPECT_EQ(g_ScreenHeight, static_cast<float>(screen.height));
  EXPECT_EQ(g_RowHeight, screen.rowHeight);
  // The expected row height is listed by hand in Screen and checked again by formula. A product
  // worked in double and then narrowed could differ in its last bit.
  EXPECT_EQ(g_RowHeight, static_cast<float>(screen.height) * 0.05f) << "worked in single precision";
  EXPECT_EQ(g_LayoutScale, screen.layoutScale);
  EXPECT_EQ(g_WindowWidth, screen.width) << "until the script finds the game window";
  EXPECT_EQ(g_FontReferenceWidth, -1) << "read by the first text draw, not at load";
}

// Multiplying by 1/width rounds twice and dividing rounds once, so the two results can differ in
// the last bit. Each expectation repeats the exact form its function must use; swapping one for
// the other may fail on some sizes.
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

// The generated names, such as 1920x1080, must be unique within the suite, so two screens of the
// same size cannot both be listed.
INSTANTIATE_TEST_SUITE_P(PrimaryScreens, ScreenMetricsTest,
                         testing::Values(rendertest::kFullHd, rendertest::kQuadHd,
                                         rendertest::kUltraWide, rendertest::kWideUxga,
                                         rendertest::kLaptop, rendertest::kHd, rendertest::kHdPlus,
                                         rendertest::kXga),
                         [](const testing::TestParamInfo<Screen>& screen) {
                           return std::to_string(screen.param.width) + "x" +
                                  std::to_string(screen.param.height);
                         });

// The layout shrinks on screens shorter than 1080 by their height over 1080,
// in single precision, and its text sizes are rounded to the nearest size.
struct LayoutScaleCase {
  int height;
  float scale;
  int title, label, counter, footer;  // the menu's sizes 45, 22, 20 and 18, scaled
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct.
void PrintTo(const LayoutScaleCase& c, std::ostream* out) { *out << c.height << " pixels tall"; }

// Scale stops at 1, so 2160 gives the same sizes as 1080. At 768 the scale is about 0.711: 22
// becomes 15.6 and rounds to 16, while 20 becomes 14.2 and rounds to 14.
const LayoutScaleCase kLayoutScaleCases[] = {
    {2160, 1.0f, 45, 22, 20, 18},
    {1080, 1.0f, 45, 22, 20, 18},
    {1079, 1079.0f / 1080.0f, 45, 22, 20, 18},
    {900, 900.0f / 1080.0f, 37, 18, 17, 15},  // 45 x 5/6 is 37.5, but s is just under 5/6
    {768, 768.0f / 1080.0f, 32, 16, 14, 13},
    {720, 720.0f / 1080.0f, 30, 15, 13, 12},
    {540, 0.5f, 23, 11, 10, 9},  // 22.5 rounds away from zero
    {0, 0.0f, 0, 0, 0, 0},
};

class LayoutScaleTest : public rendertest::ScreenTest,
                        public testing::WithParamInterface<LayoutScaleCase> {};

TEST_P(LayoutScaleTest, ShorterScreensShrinkTheLayoutAndRoundItsTextSizes) {
  const LayoutScaleCase c = GetParam();
  UseScreen({1920, c.height, static_cast<float>(c.height) * 0.05f});
  EXPECT_EQ(g_LayoutScale, c.scale);
  // Layout lengths keep their fraction; rounding to whole numbers applies to text sizes.
  EXPECT_EQ(ScaledLayout(977.5f), 977.5f * c.scale);
  EXPECT_EQ(ScaledTextSize(45), c.title);
  EXPECT_EQ(ScaledTextSize(22), c.label);
  EXPECT_EQ(ScaledTextSize(20), c.counter);
  EXPECT_EQ(ScaledTextSize(18), c.footer);
}

INSTANTIATE_TEST_SUITE_P(Heights, LayoutScaleTest, testing::ValuesIn(kLayoutScaleCases),
                         [](const testing::TestParamInfo<LayoutScaleCase>& test) {
                           return std::to_string(test.param.height);
                         });

TEST(ScaledTextSizeTest, AtScaleOneEverySizeIsItself) {
  g_LayoutScale = 1.0f;
  // 16777217 is 2^24 + 1, which a float cannot hold, and INT_MAX as a float becomes 2^31, beyond
  // the range of int. Both must come back unchanged, so a plain trip through single precision
  // would fail here.
  for (const int size : {0, 1, 18, 45, -1, 16777217, INT_MAX, INT_MIN}) {
    EXPECT_EQ(ScaledTextSize(size), size);
  }
}

class ScreenFractionTest : public rendertest::ScreenTest {};

TEST_F(ScreenFractionTest, TheSameLayoutCoversHalfTheFractionOnATwiceAsWideScreen) {
  UseScreen({1920, 1080, 54.0f});
  const float onFullHd = SpriteFractionX(312.5f);
  EXPECT_EQ(onFullHd, 312.5f * (1.0f / 1920.0f));
  UseScreen({3840, 2160, 108.0f});
  // Exact equality is fair: halving a float of this size changes its exponent and leaves its
  // digits alone.
  EXPECT_EQ(SpriteFractionX(312.5f), onFullHd / 2.0f);
}

TEST_F(ScreenFractionTest, ALaterChangeOfDisplayModeIsNotFollowed) {
  UseScreen(rendertest::kFullHd);
  // The simulated display changes without another UseScreen, so the values taken at load must stay
  // as they were.
  world().machine.screenWidth = 2560;
  world().machine.screenHeight = 1440;
  EXPECT_EQ(g_ScreenWidth, 1920.0f);
  EXPECT_EQ(g_RowHeight, 54.0f);
  EXPECT_EQ(SpriteFractionX(312.5f), 312.5f * (1.0f / 1920.0f));
}

// Without a guard, 1/0 would be infinity and so would every fraction made from it.
TEST_F(ScreenFractionTest, AScreenReportedAsZeroPlacesEverythingAtZeroInsteadOfDividingByIt) {
  UseScreen({0, 0, 0.0f});
  EXPECT_EQ(g_RowHeight, 0.0f);
  EXPECT_EQ(SpriteFractionX(312.5f), 0.0f);
  EXPECT_EQ(SpriteFractionY(81.25f), 0.0f);
  EXPECT_EQ(TextFractionX(312.5f), 0.0f);
  EXPECT_EQ(TextFractionY(81.25f), 0.0f);
}

}  // namespace
