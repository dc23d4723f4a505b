/*
 * Both layout-pixel placements turn their pixels into screen fractions and end in DrawSprite,
 * which makes the two native calls of one sprite: the draw order first, then the texture. The
 * order is set again for each sprite, so none depends on what an earlier call left behind.
 */
#include "render/Sprite.h"

#include "host/NativeCall.h"
#include "render/ScreenMetrics.h"

namespace {
// GRAPHICS::SET_SCRIPT_GFX_DRAW_ORDER: puts the next sprite in the script's draw order 0.
constexpr std::uint64_t kSetScriptGfxDrawOrder = 0xCFCC78391C8B3814;
// GRAPHICS::DRAW_SPRITE: draws one texture at screen fractions for this frame.
constexpr std::uint64_t kDrawSprite = 0xC9884ECADE94CB34;

constexpr int kDrawOrder = 0;
constexpr float kUpright = 0.0f;  // heading: no rotation
}  // namespace

void DrawSprite(const char* dictionary, const char* name, float centreX, float centreY, float width,
                float height, int r, int g, int b, int a) {
  NativeCall(kSetScriptGfxDrawOrder, kDrawOrder);
  NativeCall(kDrawSprite, dictionary, name, centreX, centreY, width, height, kUpright, r, g, b, a,
             false);
}

void DrawSpriteByCentre(const char* dictionary, const char* name, float centreX, float centreY,
                        float width, float height, Colour colour) {
  DrawSprite(dictionary, name, SpriteFractionX(centreX), SpriteFractionY(centreY),
             SpriteFractionX(width), SpriteFractionY(height), colour.r, colour.g, colour.b,
             colour.a);
}

void DrawSpriteByTopLeft(const char* dictionary, const char* name, float left, float top,
                         float width, float height, Colour colour) {
  const float widthFraction = SpriteFractionX(width);
  const float heightFraction = SpriteFractionY(height);
  // The native places a sprite by its centre, so half the size is added to the corner: on a screen
  // 1920 wide, left 100 and width 400 give 0.0521 + 0.1042 = 0.1563, which is pixel 300.
  DrawSprite(dictionary, name, SpriteFractionX(left) + widthFraction * 0.5f,
             SpriteFractionY(top) + heightFraction * 0.5f, widthFraction, heightFraction, colour.r,
             colour.g, colour.b, colour.a);
}
