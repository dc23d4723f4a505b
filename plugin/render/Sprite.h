#pragma once
// Images of the game's texture dictionaries, drawn at screen fractions or
// placed in layout pixels.

struct Colour {
  int r = 255;
  int g = 255;
  int b = 255;
  int a = 255;
};

// Draws the texture `name` of `dictionary` centred at (centreX, centreY) with
// the given size, all in screen fractions. Every sprite is drawn in the
// script's draw order 0.
void DrawSprite(const char* dictionary, const char* name, float centreX, float centreY, float width,
                float height, int r, int g, int b, int a);

// A sprite in layout pixels, placed by its centre.
void DrawSpriteByCentre(const char* dictionary, const char* name, float centreX, float centreY,
                        float width, float height, Colour colour);
// A sprite in layout pixels, placed by its top-left corner.
void DrawSpriteByTopLeft(const char* dictionary, const char* name, float left, float top,
                         float width, float height, Colour colour);
