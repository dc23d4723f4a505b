// Sprites as the preview draws them: placed by their centre and sized by
// their fractions of the screen, tinted by their colour; an unknown texture
// as a loud placeholder.
#include <gtest/gtest.h>

#include "preview/Frame.h"
#include "preview/drawcalls/DrawCalls.h"
#include "tests/preview/InkBounds.h"

namespace {

constexpr preview::ScreenSize kScreen{1920.0, 1080.0};

preview::Image DrawOne(const drawcalls::SpriteDraw& sprite) {
  drawcalls::DrawItem item;
  item.sprite = sprite;
  preview::Image image(1920, 1080);
  preview::Painter painter(image);
  preview::PaintDrawing(painter.get(), {item}, kScreen);
  return image;
}

// The selected row's background: 445 x 50 about (312.5, 269).
drawcalls::SpriteDraw RowBackground(drawcalls::Rgba colour) {
  return {"generic_textures",
          "selection_box_bg_1c",
          312.5f / 1920.0f,
          269.0f / 1080.0f,
          445.0f / 1920.0f,
          50.0f / 1080.0f,
          0.0f,
          colour};
}

TEST(Sprite, IsPlacedByItsCentreAndSizedByItsScreenFractions) {
  const previewtest::Bounds ink =
      previewtest::InkBounds(DrawOne(RowBackground({50, 50, 50, 110})), 1);
  EXPECT_EQ(ink.left, 90);
  EXPECT_EQ(ink.right + 1, 535);
  EXPECT_EQ(ink.top, 244);
  EXPECT_EQ(ink.bottom + 1, 294);
}

// The game left the sprite out, its texture dictionary not loaded: so does the picture.
TEST(Sprite, OneTheGameDidNotDrawIsLeftOut) {
  drawcalls::SpriteDraw undrawn = RowBackground({255, 255, 255, 255});
  undrawn.drawn = false;
  const preview::Image image = DrawOne(undrawn);
  EXPECT_EQ(image.Pixel(312, 269).a, 0) << "nothing painted where it would stand";
  EXPECT_GT(DrawOne(RowBackground({255, 255, 255, 255})).Pixel(312, 269).a, 0);
}

TEST(Sprite, TheColourTintsTheWhiteTexture) {
  const preview::Image image = DrawOne(RowBackground({50, 50, 50, 110}));
  const drawcalls::Rgba middle = image.Pixel(312, 269);
  EXPECT_NEAR(middle.a, 110, 1);
  EXPECT_NEAR(middle.r, 50, 2);
  EXPECT_NEAR(middle.g, 50, 2);
  EXPECT_NEAR(middle.b, 50, 2);
}

TEST(Sprite, TheHeadingTurnsItAboutItsCentre) {
  drawcalls::SpriteDraw turned = RowBackground({255, 255, 255, 255});
  turned.heading = 90.0f;
  const previewtest::Bounds ink = previewtest::InkBounds(DrawOne(turned), 128);
  // 445 wide and 50 high, stood on end about (312.5, 269).
  EXPECT_NEAR(ink.centreX(), 312.5, 1.0);
  EXPECT_NEAR(ink.right - ink.left + 1, 50, 2);
  EXPECT_NEAR(ink.bottom - ink.top + 1, 445, 2);
}

TEST(Sprite, AnUnknownTextureIsALoudPlaceholderWhateverItsColour) {
  const preview::Image image = DrawOne({"generic_textures",
                                        "menu_header_2b",
                                        0.5f,
                                        0.5f,
                                        200.0f / 1920.0f,
                                        100.0f / 1080.0f,
                                        0.0f,
                                        {0, 0, 0, 0}});
  // Fully opaque across its box, in magenta and black only where it is not lettered.
  int magenta = 0;
  for (int y = 490; y < 590; ++y) {
    for (int x = 860; x < 1060; ++x) {
      const drawcalls::Rgba p = image.Pixel(x, y);
      ASSERT_EQ(p.a, 255) << x << "," << y;
      if (p.r > 200 && p.g < 60 && p.b > 200) ++magenta;
    }
  }
  EXPECT_GT(magenta, 200 * 100 / 3);
}

}  // namespace
