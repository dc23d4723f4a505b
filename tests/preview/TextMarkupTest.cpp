// Reading the game's text-format markup that the menu writes for every text.
#include <gtest/gtest.h>

#include <string>

#include "preview/drawcalls/TextMarkup.h"

namespace {

using drawcalls::ParseTextMarkup;
using drawcalls::TextAlign;

// The game's format wrapper around a text, in the form the menu's styled text writes it.
std::string Formatted(int rightMargin, const char* align, const char* face, int letterSpacing,
                      int size, const char* text) {
  // Writes the $ before the face and the ~s~ before the text itself, so callers pass both without
  // them and can compare what is read with what they passed.
  return "<TEXTFORMAT RIGHTMARGIN='" + std::to_string(rightMargin) + "'><P ALIGN='" + align +
         "'><FONT FACE='$" + face + "' LETTERSPACING='" + std::to_string(letterSpacing) +
         "' SIZE='" + std::to_string(size) + "'>~s~" + text + "</FONT></P><TEXTFORMAT>";
}

TEST(TextMarkup, TheFormatWrapperReadsBackItsStyleAndText) {
  // The alignment is given twice, as the word written in the markup and as the value it must be
  // read as.
  struct Case {
    const char* what;
    int rightMargin;
    const char* align;
    TextAlign expectedAlign;
    const char* face;
    int letterSpacing;
    int size;
    const char* text;
  };
  const Case cases[] = {
      {"the page title", 0, "Center", TextAlign::Center, "title", 0, 45, "PERIODICO"},
      {"the row counter, with its margin and negative spacing", 1385, "Right", TextAlign::Right,
       "body", -1, 20, "1 of 3"},
      {"a row label", 0, "Left", TextAlign::Left, "body", 0, 22, "Blackwater Ledger No. 72"},
  };
  for (const Case& c : cases) {
    // Adds the case's name to each failure in this turn of the loop, since the checks below are
    // the same lines for all the cases.
    SCOPED_TRACE(c.what);
    const drawcalls::StyledText read =
        ParseTextMarkup(Formatted(c.rightMargin, c.align, c.face, c.letterSpacing, c.size, c.text));
    EXPECT_EQ(read.rightMargin, c.rightMargin);
    EXPECT_EQ(read.align, c.expectedAlign);
    EXPECT_EQ(read.font, c.face);
    EXPECT_EQ(read.letterSpacing, c.letterSpacing);
    EXPECT_EQ(read.size, c.size);
    // The ~s~ is used up as a token and must not leave an empty span of its own. A failure here
    // ends the whole test, the remaining cases included, because the span is indexed next.
    ASSERT_EQ(read.spans.size(), 1u);
    EXPECT_EQ(read.spans[0].text, c.text);
    EXPECT_FALSE(read.spans[0].colour.has_value())
        << "after ~s~ the text takes the draw's own colour";
  }
}

TEST(TextMarkup, ColourTokensSwitchTheColourAndTildeSReturnsToTheDrawColour) {
  const drawcalls::StyledText text = ParseTextMarkup("~s~Bought ~COLOR_OBJECTIVE~No. 72~s~ today");
  // The text splits where the colour changes: "Bought " before the token, "No. 72" in the named
  // colour, " today" after the second ~s~. The leading ~s~ adds no span, and the spaces stay with
  // their words.
  ASSERT_EQ(text.spans.size(), 3u);
  EXPECT_EQ(text.spans[0].text, "Bought ");
  EXPECT_FALSE(text.spans[0].colour.has_value());
  EXPECT_EQ(text.spans[1].text, "No. 72");
  EXPECT_EQ(text.spans[1].colour, drawcalls::NamedTextColour("COLOR_OBJECTIVE"));
  // Checked on its own because two empty optionals compare equal, so the line above would not show
  // that a colour was found.
  EXPECT_TRUE(text.spans[1].colour.has_value());
  EXPECT_EQ(text.spans[2].text, " today");
  EXPECT_FALSE(text.spans[2].colour.has_value());
}

TEST(TextMarkup, AnUnknownTokenStaysVisibleAndMarked) {
  const drawcalls::StyledText text = ParseTextMarkup("~s~a ~COLOUR_TYPO~ b");
  // The token takes a span to itself, between the text before it and the text after it, and keeps
  // both its tildes.
  ASSERT_EQ(text.spans.size(), 3u);
  EXPECT_EQ(text.spans[1].text, "~COLOUR_TYPO~");
  EXPECT_TRUE(text.spans[1].unknownToken);
}

TEST(TextMarkup, InlineImagesNameTheirDictionaryTextureAndSize) {
  const drawcalls::StyledText value = ParseTextMarkup(
      "~s~<img src='img://menu_textures/selection_arrow_left' height='18' width='18'/> Sunny "
      "<img src='img://menu_textures/selection_arrow_right' height='18' width='18'/>");
  // Each image is a span of its own among the text spans, in reading order, and the spaces beside
  // the value stay in the middle span.
  ASSERT_EQ(value.spans.size(), 3u);
  EXPECT_TRUE(value.spans[0].isImage);
  EXPECT_EQ(value.spans[0].imageDictionary, "menu_textures");
  EXPECT_EQ(value.spans[0].imageName, "selection_arrow_left");
  EXPECT_EQ(value.spans[0].imageWidth, 18);
  EXPECT_EQ(value.spans[0].imageHeight, 18);
  EXPECT_EQ(value.spans[1].text, " Sunny ");
  EXPECT_EQ(value.spans[2].imageName, "selection_arrow_right");
}

TEST(TextMarkup, MarkupInsideTheTextReachesTheLayoutAsTheGameWouldReadIt) {
  // The menu does not escape its texts: a "%s" stays, a tag is read as a tag.
  const drawcalls::StyledText text = ParseTextMarkup("~s~100%s <FONT SIZE='30'>big");
  // PlainText joins the text without the tag. The size belongs to the whole styled text, not to a
  // span, so a FONT tag that comes after "100%s " and is never closed still sets it to 30.
  EXPECT_EQ(text.PlainText(), "100%s big");
  EXPECT_EQ(text.size, 30);
}

}  // namespace
