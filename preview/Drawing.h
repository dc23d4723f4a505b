#pragma once
// Draws one sprite or one text of a frame as the game puts it on the screen.
//
// Sprites: placed by their centre, sized by their width and height (screen
// fractions of a screenWidth x screenHeight screen), turned by their heading,
// and tinted: the texture's colour is multiplied by the sprite's colour.
//
// Texts: the markup's text box runs from the x fraction of the screen width
// to the screen's right edge less the right margin; the text is aligned
// inside that box (Left: from its left end, Center: about its middle, Right:
// up to its right end), with its top at the y fraction.
#include <cairo.h>

#include "preview/drawcalls/DrawCalls.h"
#include "preview/drawcalls/TextMarkup.h"

namespace preview {

struct ScreenSize {
  double width = 1920.0;
  double height = 1080.0;
  bool operator==(const ScreenSize&) const = default;
};

struct TextBox {
  double left = 0.0;
  double right = 0.0;
};

TextBox TextBoxFor(const drawcalls::StyledText& style, float xFraction, ScreenSize screen);

void DrawSprite(cairo_t* cr, const drawcalls::SpriteDraw& sprite, ScreenSize screen);
void DrawText(cairo_t* cr, const drawcalls::TextDraw& text, ScreenSize screen);

}  // namespace preview
