// A frame's draws read back from the call log: sprites with their arguments,
// texts with the colour set before them, in the order called and in the
// game's layering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTypes.h"
#include "host/NativeCall.h"
#include "preview/drawcalls/DrawCalls.h"
#include "sim/NativeCatalog.h"
#include "tests/support/SimTest.h"

namespace {

using drawcalls::DrawItem;
using drawcalls::Rgba;

// The draw calls of a frame, made through the native-call layer as the plug-in makes them.
class FrameDrawing : public simtest::SimTest {
 protected:
  // The order stays in force for every draw that follows until the next call, so one DrawOrder can
  // cover a sprite and a text alike.
  void DrawOrder(int order) {
    NativeCall(sim::NativeHashOf("GRAPHICS::SET_SCRIPT_GFX_DRAW_ORDER"), order);
  }
  // Only the name and x vary. The centre y of 0.5, the size 0.1 by 0.2, the heading 90 and the
  // colour 204, 0, 0, 255 are fixed here and expected again, number for number, in the layering
  // test, so change both together.
  void Sprite(const char* name, float x) {
    NativeCall(sim::NativeHashOf("GRAPHICS::DRAW_SPRITE"), "menu_textures", name, x, 0.5f, 0.1f,
               0.2f, 90.0f, 204, 0, 0, 255, false);
  }
  // Only red varies between calls, so the red of a text read back tells which Colour call it took:
  // Colour(245) reads back as 245, 20, 30, 40.
  void Colour(int r) {
    NativeCall(sim::NativeHashOf("UIDEBUG::_BG_SET_TEXT_COLOR"), r, 20, 30, 40);
  }
  void Text(const char* text, float x) {
    // The text goes through two calls: VAR_STRING turns it into a reference, and the display call
    // is given only that reference. Reading the draw back must therefore find the string again to
    // fill in the item's markup.
    const auto value =
        NativeCall<TextRef>(sim::NativeHashOf("MISC::VAR_STRING"), 10, "LITERAL_STRING", text);
    NativeCall(sim::NativeHashOf("UIDEBUG::_BG_DISPLAY_TEXT"), value, x, 0.25f);
  }
  // "sprite <name>" or "text <markup>" for each item.
  static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items) {
      // Any item that is not a sprite is named as a text.
      names.push_back(item.kind == DrawItem::Kind::Sprite ? "sprite " + item.sprite.name
                                                          : "text " + item.text.markup);
    }
    return names;
  }
};

// A sprite of a dictionary not loaded: the plug-in asked for it, the game drew nothing.
TEST_F(FrameDrawing, ASpriteTheGameLeftWithoutEffectReadsAsNotDrawn) {
  Sprite("menu_bar", 0.5f);
  NativeCall(sim::NativeHashOf("TXD::REQUEST_STREAMED_TEXTURE_DICT"), "menu_textures", false);
  // Ends frames 0 and 1, so the second sprite falls in frame 2, the frame read into `after` below.
  // A different number of turns here needs a different frame number there.
  for (int frame = 0; frame < 2; ++frame) host.EndFrame();
  Sprite("menu_bar", 0.5f);
  const std::vector<DrawItem> before = drawcalls::ReadFrameDrawing(log(), 0);
  const std::vector<DrawItem> after = drawcalls::ReadFrameDrawing(log(), 2);
  // A sprite without effect must still be listed, with its drawn flag false, rather than be
  // dropped. The assertion also guards the indexing below.
  ASSERT_EQ(before.size(), 1u);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_FALSE(before[0].sprite.drawn) << "asked for before its dictionary was loaded";
  EXPECT_TRUE(after[0].sprite.drawn);
}

TEST_F(FrameDrawing, ReadsSpritesAndTextsWithTheirColoursInTheGamesLayering) {
  DrawOrder(1);
  Sprite("crafting_highlight_l", 0.1f);
  Colour(245);
  Text("~s~first", 0.2f);
  DrawOrder(0);
  Sprite("crafting_highlight_r", 0.3f);
  // Closes frame 0. The sprite after it belongs to frame 1 and must be missing from the drawing
  // read for frame 0.
  host.EndFrame();
  Sprite("not this frame", 0.9f);

  const std::vector<DrawItem> drawing = drawcalls::ReadFrameDrawing(log(), 0);
  // Draw order 0 goes under draw order 1; within one order, calls keep their order.
  EXPECT_EQ(Names(drawing),
            (std::vector<std::string>{"sprite crafting_highlight_r", "sprite crafting_highlight_l",
                                      "text ~s~first"}));
  // The comparison of names above does not stop the test when it fails, so the count is asserted
  // before items 1 and 2 are indexed. Item 1 is the first sprite called, moved behind the one of
  // draw order 0.
  ASSERT_EQ(drawing.size(), 3u);
  const drawcalls::SpriteDraw& sprite = drawing[1].sprite;
  EXPECT_EQ(drawing[1].drawOrder, 1);
  EXPECT_EQ(sprite.dictionary, "menu_textures");
  EXPECT_FLOAT_EQ(sprite.centreX, 0.1f);
  EXPECT_FLOAT_EQ(sprite.centreY, 0.5f);
  EXPECT_FLOAT_EQ(sprite.width, 0.1f);
  EXPECT_FLOAT_EQ(sprite.height, 0.2f);
  EXPECT_FLOAT_EQ(sprite.heading, 90.0f);
  EXPECT_EQ(sprite.colour, (Rgba{204, 0, 0, 255}));
  EXPECT_FLOAT_EQ(drawing[2].text.x, 0.2f);
  EXPECT_FLOAT_EQ(drawing[2].text.y, 0.25f);
  EXPECT_EQ(drawing[2].text.colour, (Rgba{245, 20, 30, 40}));
}

TEST_F(FrameDrawing, CalledOrderKeepsTheCallsOrderAcrossDrawOrders) {
  DrawOrder(1);
  Sprite("over", 0.1f);
  DrawOrder(0);
  Sprite("under", 0.1f);
  // No frame is ended in this test, so both readings cover the same two calls and differ only in
  // their sorting.
  EXPECT_EQ(Names(drawcalls::DrawsCalled(simtest::AllOf(log()))),
            (std::vector<std::string>{"sprite over", "sprite under"}));
  EXPECT_EQ(Names(drawcalls::ReadFrameDrawing(log(), 0)),
            (std::vector<std::string>{"sprite under", "sprite over"}));
}

TEST_F(FrameDrawing, ATextKeepsTheLastColourSetBeforeIt) {
  Text("~s~before any colour", 0.1f);
  Colour(100);
  Text("~s~one", 0.1f);
  Sprite("between", 0.1f);
  Text("~s~two", 0.1f);
  Colour(200);
  Text("~s~three", 0.1f);

  // TextsOf leaves the sprite out, so the indexes count Text calls only: texts[2] is "~s~two",
  // although a sprite was called just before it.
  const std::vector<drawcalls::TextDraw> texts =
      drawcalls::TextsOf(drawcalls::DrawsCalled(simtest::AllOf(log())));
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].colour, (Rgba{255, 255, 255, 255}))
      << "the game's white until a colour is set";
  EXPECT_EQ(texts[1].colour, (Rgba{100, 20, 30, 40}));
  EXPECT_EQ(texts[2].colour, (Rgba{100, 20, 30, 40})) << "a sprite between does not reset it";
  EXPECT_EQ(texts[3].colour, (Rgba{200, 20, 30, 40}));
  EXPECT_EQ(drawcalls::SpritesOf(drawcalls::DrawsCalled(simtest::AllOf(log()))).size(), 1u);
}

}  // namespace
