// How the preview lays out a drawn text: the box runs from the x fraction of
// the screen width to the right edge less the right margin, and the text is
// aligned inside it, its top at the y fraction.
#include <gtest/gtest.h>

#include <string>

#include "preview/Drawing.h"
#include "preview/Frame.h"
#include "tests/preview/InkBounds.h"

namespace {

constexpr preview::ScreenSize kScreen{1920.0, 1080.0};

std::string Markup(int rightMargin, const std::string& align, int letterSpacing,
                   const std::string& text, int size = 22) {
  return "<TEXTFORMAT RIGHTMARGIN='" + std::to_string(rightMargin) + "'><P ALIGN='" + align +
         "'><FONT FACE='$body' LETTERSPACING='" + std::to_string(letterSpacing) + "' SIZE='" +
         std::to_string(size) + "'>~s~" + text + "</FONT></P><TEXTFORMAT>";
}

preview::Image Draw(const std::string& markup, float xFraction, float yPixels) {
  drawcalls::DrawItem item;
  item.kind = drawcalls::DrawItem::Kind::Text;
  item.text = {markup, xFraction, yPixels / 1080.0f, {245, 245, 245, 255}};
  preview::Image image(1920, 1080);
  preview::Painter painter(image);
  preview::PaintDrawing(painter.get(), {item}, kScreen);
  return image;
}

struct AlignmentCase {
  const char* name;
  std::string align;
  float xFraction;
  int rightMargin;
  char anchor;  // which edge of the ink lands on `at`: 'L'eft, 'C'entre, 'R'ight
  double at;
};

class TextAlignment : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(TextAlignment, InkSitsWhereTheBoxAndAlignmentPutIt) {
  const AlignmentCase& c = GetParam();
  const previewtest::Bounds ink =
      previewtest::InkBounds(Draw(Markup(c.rightMargin, c.align, 0, "HIH"), c.xFraction, 253.0f));
  ASSERT_FALSE(ink.empty());
  constexpr double kSideBearing = 3.0;
  switch (c.anchor) {
    case 'L':
      EXPECT_NEAR(ink.left, c.at, kSideBearing);
      break;
    case 'C':
      EXPECT_NEAR(ink.centreX(), c.at, kSideBearing);
      break;
    case 'R':
      EXPECT_NEAR(ink.right + 1, c.at, kSideBearing);
      break;
  }
  // The top of the line is at y; the capitals start a little below it.
  EXPECT_GE(ink.top, 253);
  EXPECT_LE(ink.top, 253 + 11);
}

// The first three are how the menu draws labels, titles and values: Left from
// x 98, Center about 312.5 (x fraction 2 * 312.5 / 1920 - 1, no margin), Right
// up to 535 (x fraction 0, margin 1920 - 535).
INSTANTIATE_TEST_SUITE_P(
    Layout, TextAlignment,
    ::testing::Values(
        AlignmentCase{"LeftLabel", "Left", 98.0f / 1920.0f, 0, 'L', 98.0},
        AlignmentCase{"CentredTitle", "Center", 2.0f * 312.5f / 1920.0f - 1.0f, 0, 'C', 312.5},
        AlignmentCase{"RightValue", "Right", 0.0f, 1385, 'R', 535.0},
        AlignmentCase{"CentreOfAMarginedBox", "Center", 0.25f, 400, 'C', (480.0 + 1520.0) / 2.0},
        AlignmentCase{"LeftIgnoresTheMargin", "Left", 0.5f, 600, 'L', 960.0},
        AlignmentCase{"RightEndsAtTheMargin", "Right", 0.5f, 100, 'R', 1820.0}),
    [](const ::testing::TestParamInfo<AlignmentCase>& param) {
      return std::string(param.param.name);
    });

TEST(TextLayout, LetterSpacingWidensTheLineByItsPixelsPerCharacter) {
  const previewtest::Bounds tight =
      previewtest::InkBounds(Draw(Markup(0, "Left", 0, "HHHHH"), 0.1f, 300.0f));
  const previewtest::Bounds spaced =
      previewtest::InkBounds(Draw(Markup(0, "Left", 6, "HHHHH"), 0.1f, 300.0f));
  // Four gaps between five letters, 6 pixels each.
  EXPECT_NEAR((spaced.right - spaced.left) - (tight.right - tight.left), 4 * 6, 3);
}

TEST(TextLayout, SizeIsTheFontHeightInPixels) {
  const previewtest::Bounds small =
      previewtest::InkBounds(Draw(Markup(0, "Left", 0, "H", 20), 0.1f, 300.0f));
  const previewtest::Bounds large =
      previewtest::InkBounds(Draw(Markup(0, "Left", 0, "H", 40), 0.1f, 300.0f));
  const int smallHeight = small.bottom - small.top + 1;
  const int largeHeight = large.bottom - large.top + 1;
  EXPECT_NEAR(largeHeight, 2 * smallHeight, 2);
  // A capital stands about two thirds of the font's height.
  EXPECT_GT(largeHeight, 40 / 2);
  EXPECT_LT(largeHeight, 40);
}

TEST(TextLayout, ASelectedPickersArrowsStandEitherSideOfItsValue) {
  const std::string value =
      "<img src='img://menu_textures/selection_arrow_left' height='18' width='18'/> Sunny "
      "<img src='img://menu_textures/selection_arrow_right' height='18' width='18'/>";
  const preview::Image withArrows = Draw(Markup(1393, "Right", 0, value), 0.0f, 253.0f);
  const preview::Image valueOnly = Draw(Markup(1393, "Right", 0, "Sunny"), 0.0f, 253.0f);
  const previewtest::Bounds all = previewtest::InkBounds(withArrows);
  const previewtest::Bounds word = previewtest::InkBounds(valueOnly);
  // Right-aligned at 527 (margin 1920 - 527): the value alone ends there, and
  // with arrows the right arrow does, the value moving left of it.
  EXPECT_NEAR(word.right + 1, 527, 3);
  EXPECT_NEAR(all.right + 1, 527, 5);
  // Two arrows of 18 pixels and two spaces widen the line to the left.
  EXPECT_LT(all.left, word.left - 2 * 18);
  // The right arrow is drawn, solid, in the last 18 pixels of the line.
  bool arrowInk = false;
  for (int y = 253; y < 253 + 30; ++y) arrowInk = arrowInk || withArrows.Pixel(527 - 9, y).a == 255;
  EXPECT_TRUE(arrowInk);
}

}  // namespace
