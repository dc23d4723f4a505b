#pragma once
// Reading the menu's drawing back from the call log: the sprites and texts of
// a frame in the order the game draws them, and the screen fractions the
// drawing rules demand for a layout in pixels.
#include <ostream>
#include <string>
#include <vector>

#include "preview/drawcalls/DrawCalls.h"
#include "sim/CallLog.h"
#include "tests/support/DrawnText.h"
#include "tests/support/SimTest.h"

namespace rendertest {

// A primary screen, as the library reads it at load.
struct Screen {
  int width;
  int height;
  float rowHeight;           // the row pitch this screen gives
  float layoutScale = 1.0f;  // how much the layout shrinks to fit it
};
inline void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.width << "x" << screen.height;
}
inline const Screen kFullHd{1920, 1080, 54.0f};
inline const Screen kQuadHd{2560, 1440, 72.0f};
inline const Screen kLaptop{1366, 768, 38.4f, 768.0f / 1080.0f};
// Screens from 1080 pixels tall up, where the layout keeps its pixels.
inline const Screen kUltraWide{3440, 1440, 72.0f};
inline const Screen kWideUxga{1920, 1200, 60.0f};
// Laptop screens shorter than 1080 pixels, where the layout shrinks.
inline const Screen kHd{1280, 720, 36.0f, 720.0f / 1080.0f};
inline const Screen kHdPlus{1600, 900, 45.0f, 900.0f / 1080.0f};
inline const Screen kXga{1024, 768, 38.4f, 768.0f / 1080.0f};

// A fresh simulated game whose primary screen is `screen`, with the library's
// load-time reading of the screen run against it.
class ScreenTest : public simtest::SimTest {
 protected:
  void UseScreen(const Screen& screen);
};

// Screen fractions of layout pixels as sprites compute them: the
// single-precision reciprocal of the screen size, then the product.
float SpriteX(float pixels, int screenWidth);
float SpriteY(float pixels, int screenHeight);
// The centre fraction of a sprite placed by its top-left corner.
float TopLeftCentreX(float left, float width, int screenWidth);
float TopLeftCentreY(float top, float height, int screenHeight);

// One drawn sprite: its dictionary and texture name, centre, size and colour.
using SpriteDraw = drawcalls::SpriteDraw;

// One drawn text: its markup's fields, its colour and its position fractions.
using TextDraw = simtest::DrawnText;

std::vector<SpriteDraw> Sprites(const sim::CallLog& log);
std::vector<TextDraw> Texts(const sim::CallLog& log);
// Everything drawn, in order: "sprite <texture>" or "text <text>".
std::vector<std::string> DrawOrder(const sim::CallLog& log);
// The drawn texts whose content is `text`.
std::vector<TextDraw> TextsReading(const sim::CallLog& log, const std::string& text);
std::vector<SpriteDraw> SpritesOf(const sim::CallLog& log, const std::string& texture);

}  // namespace rendertest
