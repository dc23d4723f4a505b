// One line of styled text: the colour, the markup in the game's text-format
// tags, the text value made from it and the draw at screen fractions.
#include "render/StyledText.h"

#include <climits>
#include <cmath>
#include <string>

#include "render/ScreenMetrics.h"
#include "tests/render/DrawLog.h"

namespace {

using rendertest::Screen;
using rendertest::TextDraw;
using simtest::CallsAre;

// Draws single lines through DrawStyledText and reads them back from the call log, either as raw
// calls or as a TextDraw split into margin, alignment, face, size and position. A test first calls
// UseScreen, then sets g_WindowWidth if it needs a window of another width, and clears the log
// before each further draw it inspects. The font size also depends on g_FontReferenceWidth, which
// the first draw fills in and later draws reuse, so the order of draws within a test matters.
class StyledTextTest : public rendertest::ScreenTest {
 protected:
  // Draws `text` in the body font, white, with the given style.
  void Draw(const std::string& text, TextAlign align, int size = 22, float x = 98.0f,
            float y = 253.0f, int letterSpacing = 0, int font = kFontBody) {
    DrawStyledText(text, font, 245, 245, 245, 255, align, size, x, y, letterSpacing);
  }
  // Expects exactly one text in the log, so a test that draws repeatedly must clear it in between.
  // With no text the failure is recorded and an empty TextDraw returned, because front() on an
  // empty vector is undefined.
  TextDraw OnlyText() {
    const auto texts = rendertest::Texts(log());
    EXPECT_EQ(texts.size(), 1u);
    return texts.empty() ? TextDraw{} : texts.front();
  }
};

class StyledTextOnScreenTest : public StyledTextTest, public testing::WithParamInterface<Screen> {};

TEST_P(StyledTextOnScreenTest, ThePageTitleIsTheFilledTemplateCentredOnTheMenu) {
  const Screen screen = GetParam();
  UseScreen(screen);
  DrawStyledText("PERIODICO", kFontTitle, 245, 245, 245, 255, TextAlign::Center, 45, 312.5f, 81.25f,
                 0);

  const std::string markup =
      "<TEXTFORMAT RIGHTMARGIN='0'><P ALIGN='Center'><FONT FACE='$title' LETTERSPACING='0' "
      "SIZE='45'>~s~PERIODICO</FONT></P><TEXTFORMAT>";
  const float width = static_cast<float>(screen.width);
  const float height = static_cast<float>(screen.height);
  // Centred text takes an x running from -1 at the left edge to 1 at the right, with 0 in the
  // middle. On a 1920-wide screen 312.5 gives 2 x 0.1628 - 1, about -0.674. The y stays a plain
  // fraction of the height.
  EXPECT_TRUE(CallsAre(
      simtest::AllOf(log()),
      {{"UIDEBUG::_BG_SET_TEXT_COLOR", {245, 245, 245, 255}},
       {"MISC::VAR_STRING", {10, "LITERAL_STRING", markup}},
       {"UIDEBUG::_BG_DISPLAY_TEXT", {markup, 2.0f * (312.5f / width) - 1.0f, 81.25f / height}}}));
  const auto& calls = log().All();
  // Stops the test before the indexing below if a call is missing.
  ASSERT_EQ(calls.size(), 3u);
  // The list above compares the text itself; this compares the raw value, tying the draw to the
  // result of the VAR_STRING call before it.
  EXPECT_EQ(calls[2].args[0].raw, calls[1].result) << "the draw takes the text value just made";
}

TEST_P(StyledTextOnScreenTest, RightAlignedTextEndsAtItsXThroughTheMargin) {
  const Screen screen = GetParam();
  UseScreen(screen);
  Draw("4 of 20", TextAlign::Right, 20, 535.0f, 243.0f, -1);
  const TextDraw text = OnlyText();
  // The margin is the distance from the wanted right end to the screen's right edge: 1920 - 535 =
  // 1385. The x passed to the draw is then 0, since the margin alone places the text.
  EXPECT_EQ(text.rightMargin, std::to_string(screen.width - 535));
  EXPECT_EQ(text.align, "Right");
  EXPECT_EQ(text.x, 0.0f);
  EXPECT_EQ(text.y, 243.0f / static_cast<float>(screen.height));
}

TEST_P(StyledTextOnScreenTest, LeftAlignedTextStartsAtItsXDividedByTheWidth) {
  const Screen screen = GetParam();
  UseScreen(screen);
  Draw("Blackwater Ledger No. 72", TextAlign::Left, 22, 98.0f, 253.0f);
  const TextDraw text = OnlyText();
  EXPECT_EQ(text.rightMargin, "0");
  EXPECT_EQ(text.align, "Left");
  EXPECT_EQ(text.x, 98.0f / static_cast<float>(screen.width));
  EXPECT_EQ(text.y, 253.0f / static_cast<float>(screen.height));
}

INSTANTIATE_TEST_SUITE_P(PrimaryScreens, StyledTextOnScreenTest,
                         testing::Values(rendertest::kFullHd, rendertest::kQuadHd,
                                         rendertest::kLaptop),
                         [](const testing::TestParamInfo<Screen>& screen) {
                           return std::to_string(screen.param.width) + "x" +
                                  std::to_string(screen.param.height);
                         });

TEST_F(StyledTextTest, RightMarginTruncatesTheScreenWidthAndTheX) {
  UseScreen(rendertest::kFullHd);
  Draw("Noon", TextAlign::Right, 22, 527.75f);
  // Both numbers are truncated before the subtraction: 1920 - 527 = 1393. Subtracting first would
  // give 1392.25 and so 1392.
  EXPECT_EQ(OnlyText().rightMargin, "1393");
}

// 7 stands for any value that is neither Left nor Right. Such a value must take the whole centred
// path, with margin 0 and the -1 to 1 x, not just the Center tag.
TEST_F(StyledTextTest, AnAlignmentOtherThanLeftOrRightCentres) {
  UseScreen(rendertest::kFullHd);
  DrawStyledText("Caption", kFontTitle, 245, 245, 245, 255, static_cast<TextAlign>(7), 22, 312.5f,
                 253.0f, 0);
  const TextDraw text = OnlyText();
  EXPECT_EQ(text.align, "Center");
  EXPECT_EQ(text.rightMargin, "0");
  EXPECT_EQ(text.x, 2.0f * (312.5f / 1920.0f) - 1.0f);
}

TEST_F(StyledTextTest, LetterSpacingIsWrittenWithItsSign) {
  UseScreen(rendertest::kFullHd);
  const struct {
    int spacing;
    const char* written;
  } cases[] = {{-1, "-1"}, {0, "0"}, {3, "3"}, {-12, "-12"}};
  for (const auto& c : cases) {
    log().Clear();
    Draw("1 of 3", TextAlign::Right, 20, 535.0f, 243.0f, c.spacing);
    EXPECT_EQ(OnlyText().letterSpacing, c.written);
  }
}

// The drawn size is the size times the window width over the reference width, which is 1920 in
// these cases.
struct SizeCase {
  int windowWidth;
  int size;
  int drawnSize;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
  *out << "size " << c.size << " in a " << c.windowWidth << "-wide window";
}

class TextSizeTest : public StyledTextTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(TextSizeTest, TheSizeFollowsTheGameWindowTruncatedTowardZero) {
  UseScreen(rendertest::kFullHd);
  // Has to follow UseScreen, because loading a screen sets g_WindowWidth to the screen's own
  // width.
  g_WindowWidth = GetParam().windowWidth;
  Draw("Weather", TextAlign::Left, GetParam().size);
  EXPECT_EQ(OnlyText().size, std::to_string(GetParam().drawnSize));
}

// 22 x 1280 / 1920 is 14.67 and is cut to 14, where rounding would give 15. The case of -22 tells
// truncation from flooring: -14.67 becomes -14, not -15.
INSTANTIATE_TEST_SUITE_P(WindowOnA1920Screen, TextSizeTest,
                         testing::Values(SizeCase{1920, 22, 22}, SizeCase{1920, 45, 45},
                                         SizeCase{1280, 22, 14}, SizeCase{1280, 45, 30},
                                         SizeCase{1280, 18, 12}, SizeCase{2560, 22, 29},
                                         SizeCase{1280, -22, -14}));

TEST_F(StyledTextTest, TheFirstDrawFixesTheReferenceWidthForGood) {
  UseScreen(rendertest::kFullHd);
  g_WindowWidth = 1280;
  Draw("Hour", TextAlign::Left, 22);
  EXPECT_EQ(g_FontReferenceWidth, 1920);

  // If the second draw read the width again, window and reference would both be 1280 and the size
  // would be 22 instead of 14.
  world().machine.screenWidth = 1280;
  log().Clear();
  Draw("Hour", TextAlign::Left, 22);
  EXPECT_EQ(g_FontReferenceWidth, 1920);
  EXPECT_EQ(OnlyText().size, "14") << "still scaled from the width read by the first draw";
}

TEST_F(StyledTextTest, EveryFontIndexNamesItsFace) {
  UseScreen(rendertest::kFullHd);
  // The game's eighteen fonts in the order of the rules' font table, written
  // here rather than read from g_FontNames, so a wrong or missing name shows.
  const char* const faces[] = {"body",        "body1",
                               "catalog1",    "catalog2",
                               "catalog3",    "catalog4",
                               "catalog5",    "chalk",
                               "Debug_BOLD",  "FixedWidthNumbers",
                               "Font5",       "gamername",
                               "handwritten", "ledger",
                               "RockstarTAG", "SOCIAL_CLUB_COND_BOLD",
                               "title",       "wantedPostersGeneric"};
  // The bound must match the number of faces listed above. Faces are compared without the $ that
  // precedes them in the markup.
  for (int font = 0; font < 18; ++font) {
    log().Clear();
    Draw("Sunny", TextAlign::Left, 22, 98.0f, 253.0f, 0, font);
    EXPECT_EQ(OnlyText().face, faces[font]) << "font " << font;
  }
}

TEST_F(StyledTextTest, AFontIndexOutsideTheTableFallsBackToTheBodyFace) {
  UseScreen(rendertest::kFullHd);
  // -1 and 18 are the nearest indexes outside the table on either side; the two int limits catch a
  // range check that does arithmetic on the index before comparing.
  for (const int font : {-1, 18, 1000, INT_MIN, INT_MAX}) {
    log().Clear();
    Draw("Sunny", TextAlign::Left, 22, 98.0f, 253.0f, 0, font);
    EXPECT_EQ(OnlyText().face, "body") << "font " << font;
  }
}

TEST_F(StyledTextTest, FormatTokensInTheTextAreDrawnAsWritten) {
  UseScreen(rendertest::kFullHd);
  std::string longLabel;
  // Gives 2400 characters, long enough to show a label cut short by a small fixed buffer.
  for (int i = 0; i < 300; ++i) longLabel += "%s%n%d%x";
  // If a label were used as a format string, %s and %n would reach for arguments that were never
  // passed. The label holding its own tags must also arrive unescaped and unchanged.
  for (const std::string& label : {std::string("%s"), std::string("%n"), std::string("%d of %d"),
                                   std::string("100%"), std::string("~s~%s</FONT>"), longLabel}) {
    log().Clear();
    Draw(label, TextAlign::Left);
    const TextDraw text = OnlyText();
    EXPECT_TRUE(text.wellFormed) << text.markup;
    EXPECT_EQ(text.markup,
              "<TEXTFORMAT RIGHTMARGIN='0'><P ALIGN='Left'><FONT FACE='$body' LETTERSPACING='0' "
              "SIZE='22'>~s~" +
                  label + "</FONT></P><TEXTFORMAT>");
  }
}

TEST_F(StyledTextTest, TheSameArgumentsTwiceMakeTheSameCalls) {
  UseScreen(rendertest::kLaptop);
  g_WindowWidth = 1280;
  Draw("Clear", TextAlign::Right, 22, 527.0f, 361.0f);
  const std::size_t first = log().size();
  Draw("Clear", TextAlign::Right, 22, 527.0f, 361.0f);
  // The log is not cleared between the draws, so the second half must mirror the first. Equal
  // counts also keep the index first + i within range.
  ASSERT_EQ(log().size(), 2 * first);
  for (std::size_t i = 0; i < first; ++i) {
    EXPECT_EQ(sim::Describe(log().All()[i]), sim::Describe(log().All()[first + i]));
  }
}

TEST_F(StyledTextTest, AScreenReportedAsZeroWidthDrawsUnscaledAtZero) {
  // A zero width threatens two divisions: the window width over the reference width for the size,
  // and the pixels over the screen width for the position.
  UseScreen({0, 0, 0.0f});
  g_WindowWidth = 1280;
  Draw("Sunny", TextAlign::Left, 22, 98.0f, 253.0f);
  const TextDraw text = OnlyText();
  EXPECT_EQ(g_FontReferenceWidth, 0);
  EXPECT_EQ(text.size, "22") << "no reference width to scale from";
  EXPECT_EQ(text.x, 0.0f);
  EXPECT_EQ(text.y, 0.0f);

  log().Clear();
  Draw("Sunny", TextAlign::Center, 22, 312.5f, 81.25f);
  // The fraction is 0, and 2 x 0 - 1 = -1, which is the left edge in centred coordinates.
  EXPECT_EQ(OnlyText().x, -1.0f) << "centred on a fraction of 0";
}

}  // namespace
