// Reading the game's text-format markup that the menu writes for every text.
#include <gtest/gtest.h>

#include "preview/drawcalls/TextMarkup.h"

namespace {

using drawcalls::ParseTextMarkup;
using drawcalls::TextAlign;

TEST(TextMarkup, TheMenuTitleReadsBackItsStyleAndText) {
  const drawcalls::StyledText title = ParseTextMarkup(
      "<TEXTFORMAT RIGHTMARGIN='0'><P ALIGN='Center'><FONT FACE='$title' LETTERSPACING='0' "
      "SIZE='45'>"
      "~s~PERIODICO</FONT></P><TEXTFORMAT>");
  EXPECT_EQ(title.rightMargin, 0);
  EXPECT_EQ(title.align, TextAlign::Center);
  EXPECT_EQ(title.font, "title");
  EXPECT_EQ(title.letterSpacing, 0);
  EXPECT_EQ(title.size, 45);
  ASSERT_EQ(title.spans.size(), 1u);
  EXPECT_EQ(title.spans[0].text, "PERIODICO");
  EXPECT_FALSE(title.spans[0].colour.has_value())
      << "after ~s~ the text takes the draw's own colour";
}

TEST(TextMarkup, TheCounterKeepsItsMarginAndNegativeSpacing) {
  const drawcalls::StyledText counter = ParseTextMarkup(
      "<TEXTFORMAT RIGHTMARGIN='1385'><P ALIGN='Right'><FONT FACE='$body' LETTERSPACING='-1' "
      "SIZE='20'>"
      "~s~1 of 3</FONT></P><TEXTFORMAT>");
  EXPECT_EQ(counter.rightMargin, 1385);
  EXPECT_EQ(counter.align, TextAlign::Right);
  EXPECT_EQ(counter.letterSpacing, -1);
  EXPECT_EQ(counter.PlainText(), "1 of 3");
}

TEST(TextMarkup, ColourTokensSwitchTheColourAndTildeSReturnsToTheDrawColour) {
  const drawcalls::StyledText text = ParseTextMarkup("~s~Bought ~COLOR_OBJECTIVE~No. 72~s~ today");
  ASSERT_EQ(text.spans.size(), 3u);
  EXPECT_EQ(text.spans[0].text, "Bought ");
  EXPECT_FALSE(text.spans[0].colour.has_value());
  EXPECT_EQ(text.spans[1].text, "No. 72");
  EXPECT_EQ(text.spans[1].colour, drawcalls::NamedTextColour("COLOR_OBJECTIVE"));
  EXPECT_TRUE(text.spans[1].colour.has_value());
  EXPECT_EQ(text.spans[2].text, " today");
  EXPECT_FALSE(text.spans[2].colour.has_value());
}

TEST(TextMarkup, AnUnknownTokenStaysVisibleAndMarked) {
  const drawcalls::StyledText text = ParseTextMarkup("~s~a ~COLOUR_TYPO~ b");
  ASSERT_EQ(text.spans.size(), 3u);
  EXPECT_EQ(text.spans[1].text, "~COLOUR_TYPO~");
  EXPECT_TRUE(text.spans[1].unknownToken);
}

TEST(TextMarkup, InlineImagesNameTheirDictionaryTextureAndSize) {
  const drawcalls::StyledText value = ParseTextMarkup(
      "~s~<img src='img://menu_textures/selection_arrow_left' height='18' width='18'/> Sunny "
      "<img src='img://menu_textures/selection_arrow_right' height='18' width='18'/>");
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
  EXPECT_EQ(text.PlainText(), "100%s big");
  EXPECT_EQ(text.size, 30);
}

}  // namespace
