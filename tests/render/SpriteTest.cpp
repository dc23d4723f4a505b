// Sprites: every image is drawn in the script's draw order 0, at screen
// fractions computed from layout pixels.
#include "render/Sprite.h"

#include "render/ScreenMetrics.h"
#include "tests/render/DrawLog.h"

namespace {

using rendertest::SpriteX;
using rendertest::SpriteY;
using rendertest::TopLeftCentreX;
using rendertest::TopLeftCentreY;
using simtest::CallsAre;

// Checks the sprite functions by comparing the native calls they leave in the log with the
// expected lists. DrawSprite takes fractions that are ready to use, while DrawSpriteByCentre and
// DrawSpriteByTopLeft take layout pixels and convert them with the screen set by UseScreen, which
// therefore has to come first.
class SpriteTest : public rendertest::ScreenTest {};

// Two draws in a row must each bring their own order call, so the order is not set once and then
// assumed. The 0.0f before the colour and the closing false are not passed by the caller.
TEST_F(SpriteTest, EverySpriteFollowsTheDrawOrderCall) {
  DrawSprite("generic_textures", "tick", 0.25f, 0.5f, 0.0156f, 0.0278f, 255, 255, 255, 255);
  DrawSprite("menu_textures", "crafting_highlight_l", 0.04f, 0.2f, 0.01f, 0.05f, 204, 0, 0, 255);
  EXPECT_TRUE(
      CallsAre(simtest::AllOf(log()), {{"GRAPHICS::SET_SCRIPT_GFX_DRAW_ORDER", {0}},
                                       {"GRAPHICS::DRAW_SPRITE",
                                        {"generic_textures", "tick", 0.25f, 0.5f, 0.0156f, 0.0278f,
                                         0.0f, 255, 255, 255, 255, false}},
                                       {"GRAPHICS::SET_SCRIPT_GFX_DRAW_ORDER", {0}},
                                       {"GRAPHICS::DRAW_SPRITE",
                                        {"menu_textures", "crafting_highlight_l", 0.04f, 0.2f,
                                         0.01f, 0.05f, 0.0f, 204, 0, 0, 255, false}}}));
}

TEST_F(SpriteTest, PixelsBecomeFractionsByTheReciprocalOfTheScreen) {
  for (const rendertest::Screen& screen :
       {rendertest::kFullHd, rendertest::kQuadHd, rendertest::kLaptop}) {
    UseScreen(screen);
    // Clearing after UseScreen leaves just the calls of the two draws below in the log.
    log().Clear();
    DrawSpriteByCentre("generic_textures", "menu_bar", 312.5f, 971.5f, 445.0f, 2.0f,
                       {255, 255, 255, 175});
    // The native takes a centre, so half the size is added to the corner: 25 + 575/2 = 312.5
    // across and 25 + 1025/2 = 537.5 down. Width and height are converted as they are.
    DrawSpriteByTopLeft("generic_textures", "inkroller_1a", 25.0f, 25.0f, 575.0f, 1025.0f,
                        {0, 0, 0, 230});
    const int w = screen.width;
    const int h = screen.height;
    // Filtering by name leaves out the draw order calls, which the test above covers.
    EXPECT_TRUE(CallsAre(log().Named("GRAPHICS::DRAW_SPRITE"),
                         {{"GRAPHICS::DRAW_SPRITE",
                           {"generic_textures", "menu_bar", SpriteX(312.5f, w), SpriteY(971.5f, h),
                            SpriteX(445.0f, w), SpriteY(2.0f, h), 0.0f, 255, 255, 255, 175, false}},
                          {"GRAPHICS::DRAW_SPRITE",
                           {"generic_textures", "inkroller_1a", TopLeftCentreX(25.0f, 575.0f, w),
                            TopLeftCentreY(25.0f, 1025.0f, h), SpriteX(575.0f, w),
                            SpriteY(1025.0f, h), 0.0f, 0, 0, 0, 230, false}}}))
        << w << "x" << h;
  }
}

}  // namespace
