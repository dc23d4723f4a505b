#pragma once
// What the plug-in asked the game to draw, read back from the simulator's call
// log: sprites by texture dictionary and name with their centre, size, heading
// and colour (screen fractions, as the game takes them), and texts as the
// markup handed to the text draw, with the colour set before them and their
// anchor fractions. The one reader of recorded draw calls: the preview, the
// transcript and the tests all read the drawing through it. No cairo here.
#include <cstdint>
#include <string>
#include <vector>

#include "sim/CallLog.h"

namespace drawcalls {

struct Rgba {
  int r = 255;
  int g = 255;
  int b = 255;
  int a = 255;
  bool operator==(const Rgba&) const = default;
};

struct SpriteDraw {
  std::string dictionary;
  std::string name;
  float centreX = 0.0f;  // screen fractions
  float centreY = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float heading = 0.0f;  // degrees
  Rgba colour;
  bool drawn = true;  // false: the game left it out (its texture dictionary was not loaded)
  bool operator==(const SpriteDraw&) const = default;
};

struct TextDraw {
  std::string markup;
  float x = 0.0f;  // screen fractions
  float y = 0.0f;
  Rgba colour;  // from the last colour call before the draw; the game's white without one
  bool operator==(const TextDraw&) const = default;
};

struct DrawItem {
  enum class Kind : std::uint8_t { Sprite, Text };
  Kind kind = Kind::Sprite;
  int drawOrder = 0;  // the last script draw order set before this draw
  SpriteDraw sprite;
  TextDraw text;
  bool operator==(const DrawItem&) const = default;
};

// The draws among `calls`, in the order they were called.
std::vector<DrawItem> DrawsCalled(const std::vector<const sim::LoggedCall*>& calls);
// The same draws in the order the game layers them: by draw order, and within
// one draw order in the order they were called.
std::vector<DrawItem> ReadFrameDrawing(const std::vector<const sim::LoggedCall*>& frameCalls);
std::vector<DrawItem> ReadFrameDrawing(const sim::CallLog& log, int frame);

// Only the sprites, or only the texts, of `items`, in their order.
std::vector<SpriteDraw> SpritesOf(const std::vector<DrawItem>& items);
std::vector<TextDraw> TextsOf(const std::vector<DrawItem>& items);

}  // namespace drawcalls
