#pragma once
// What the plug-in asked the game to draw in one frame, read back from the
// simulator's call log: sprites by texture dictionary and name with their
// centre, size, heading and colour (screen fractions, as the game takes them),
// and texts as the markup handed to the literal-string native, with the
// colour set just before them and their anchor fractions.
#include <cstdint>
#include <string>
#include <vector>

#include "sim/CallLog.h"

namespace preview {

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
};

struct TextDraw {
  std::string markup;
  float x = 0.0f;  // screen fractions
  float y = 0.0f;
  Rgba colour;
};

struct DrawItem {
  enum class Kind : std::uint8_t { Sprite, Text };
  Kind kind = Kind::Sprite;
  int drawOrder = 0;  // the last script draw order set before this draw
  SpriteDraw sprite;
  TextDraw text;
};

// The draws of `frame`, in the order the game layers them: by draw order,
// and within one draw order in the order they were called.
std::vector<DrawItem> ReadFrameDrawing(const std::vector<const sim::LoggedCall*>& frameCalls);
std::vector<DrawItem> ReadFrameDrawing(const sim::CallLog& log, int frame);

}  // namespace preview
