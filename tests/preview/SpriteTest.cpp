// Sprites as the preview draws them: placed by their centre and sized by
// their fractions of the screen, tinted by their colour; an unknown texture
// as a loud placeholder; and the frame's draws read back from the call log in
// the game's layering.
#include <gtest/gtest.h>

#include "host/GameTypes.h"
#include "host/NativeCall.h"
#include "preview/DrawList.h"
#include "preview/Frame.h"
#include "sim/NativeCatalog.h"
#include "tests/preview/InkBounds.h"
#include "tests/support/SimTest.h"

namespace {

constexpr preview::ScreenSize kScreen{1920.0, 1080.0};

preview::Image DrawOne(const preview::SpriteDraw& sprite) {
  preview::DrawItem item;
  item.sprite = sprite;
  preview::Image image(1920, 1080);
  preview::Painter painter(image);
  preview::PaintDrawing(painter.get(), {item}, kScreen);
  return image;
}

// The selected row's background: 445 x 50 about (312.5, 269).
preview::SpriteDraw RowBackground(preview::Rgba colour) {
  return {"generic_textures", "selection_box_bg_1c", 312.5f / 1920.0f, 269.0f / 1080.0f,
          445.0f / 1920.0f, 50.0f / 1080.0f, 0.0f, colour};
}

TEST(Sprite, IsPlacedByItsCentreAndSizedByItsScreenFractions) {
  const previewtest::Bounds ink = previewtest::InkBounds(DrawOne(RowBackground({50, 50, 50, 110})), 1);
  EXPECT_EQ(ink.left, 90);
  EXPECT_EQ(ink.right + 1, 535);
  EXPECT_EQ(ink.top, 244);
  EXPECT_EQ(ink.bottom + 1, 294);
}

TEST(Sprite, TheColourTintsTheWhiteTexture) {
  const preview::Image image = DrawOne(RowBackground({50, 50, 50, 110}));
  const preview::Rgba middle = image.Pixel(312, 269);
  EXPECT_NEAR(middle.a, 110, 1);
  EXPECT_NEAR(middle.r, 50, 2);
  EXPECT_NEAR(middle.g, 50, 2);
  EXPECT_NEAR(middle.b, 50, 2);
}

TEST(Sprite, TheHeadingTurnsItAboutItsCentre) {
  preview::SpriteDraw turned = RowBackground({255, 255, 255, 255});
  turned.heading = 90.0f;
  const previewtest::Bounds ink = previewtest::InkBounds(DrawOne(turned), 128);
  // 445 wide and 50 high, stood on end about (312.5, 269).
  EXPECT_NEAR(ink.centreX(), 312.5, 1.0);
  EXPECT_NEAR(ink.right - ink.left + 1, 50, 2);
  EXPECT_NEAR(ink.bottom - ink.top + 1, 445, 2);
}

TEST(Sprite, AnUnknownTextureIsALoudPlaceholderWhateverItsColour) {
  const preview::Image image = DrawOne({"generic_textures", "menu_header_2b", 0.5f, 0.5f, 200.0f / 1920.0f,
                                        100.0f / 1080.0f, 0.0f, {0, 0, 0, 0}});
  // Fully opaque across its box, in magenta and black only where it is not lettered.
  int magenta = 0;
  for (int y = 490; y < 590; ++y) {
    for (int x = 860; x < 1060; ++x) {
      const preview::Rgba p = image.Pixel(x, y);
      ASSERT_EQ(p.a, 255) << x << "," << y;
      if (p.r > 200 && p.g < 60 && p.b > 200) ++magenta;
    }
  }
  EXPECT_GT(magenta, 200 * 100 / 3);
}

// The draw calls of a frame, made through the native-call layer as the plug-in makes them.
class FrameDrawing : public simtest::SimTest {
 protected:
  void DrawOrder(int order) { NativeCall(sim::NativeHashOf("GRAPHICS::SET_SCRIPT_GFX_DRAW_ORDER"), order); }
  void Sprite(const char* name, float x) {
    NativeCall(sim::NativeHashOf("GRAPHICS::DRAW_SPRITE"), "menu_textures", name, x, 0.5f, 0.1f, 0.1f, 0.0f, 204,
               0, 0, 255, false);
  }
  void Text(const char* text, int r, float x) {
    NativeCall(sim::NativeHashOf("UIDEBUG::_BG_SET_TEXT_COLOR"), r, 20, 30, 40);
    const auto value = NativeCall<TextRef>(sim::NativeHashOf("MISC::VAR_STRING"), 10, "LITERAL_STRING", text);
    NativeCall(sim::NativeHashOf("UIDEBUG::_BG_DISPLAY_TEXT"), value, x, 0.25f);
  }
};

TEST_F(FrameDrawing, ReadsSpritesAndTextsWithTheirColoursInTheGamesLayering) {
  DrawOrder(1);
  Sprite("crafting_highlight_l", 0.1f);
  Text("~s~first", 245, 0.2f);
  DrawOrder(0);
  Sprite("crafting_highlight_r", 0.3f);
  host.EndFrame();
  Sprite("not this frame", 0.9f);

  const std::vector<preview::DrawItem> drawing = preview::ReadFrameDrawing(log(), 0);
  ASSERT_EQ(drawing.size(), 3u);
  // Draw order 0 goes under draw order 1; within one order, calls keep their order.
  EXPECT_EQ(drawing[0].sprite.name, "crafting_highlight_r");
  EXPECT_EQ(drawing[1].sprite.name, "crafting_highlight_l");
  EXPECT_EQ(drawing[1].sprite.dictionary, "menu_textures");
  EXPECT_FLOAT_EQ(drawing[1].sprite.centreX, 0.1f);
  EXPECT_EQ(drawing[1].sprite.colour, (preview::Rgba{204, 0, 0, 255}));
  ASSERT_EQ(drawing[2].kind, preview::DrawItem::Kind::Text);
  EXPECT_EQ(drawing[2].text.markup, "~s~first");
  EXPECT_FLOAT_EQ(drawing[2].text.x, 0.2f);
  EXPECT_EQ(drawing[2].text.colour, (preview::Rgba{245, 20, 30, 40}));
}

}  // namespace
