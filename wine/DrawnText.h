#pragma once
// The texts the plug-in drew in a frame, read back from its draw calls: each
// draw hands over a text value made from the game's text-format markup, and
// the simulator's log kept a copy of that markup.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/CallLog.h"

namespace e2e {

struct DrawnText {
  std::string markup;  // as the draw call received it
  // The markup's fields; empty and -1 when the markup is not the menu's.
  std::string align;
  std::string font;
  int size = -1;
  int rightMargin = -1;
  std::string text;  // what follows the "~s~"
  float x = 0.0f;    // screen fractions, as drawn
  float y = 0.0f;
};

// Every text drawn in `frame`, in draw order.
std::vector<DrawnText> TextsDrawnIn(const sim::CallLog& log, int frame);

// The texts of `frame` drawn left-aligned in `font` (row labels: "body").
std::vector<DrawnText> LeftAligned(const std::vector<DrawnText>& texts, std::string_view font);
// The first text of `frame` whose text is exactly `text`.
std::optional<DrawnText> Find(const std::vector<DrawnText>& texts, std::string_view text);
// The row counter's text ("2 of 3") among the texts, or "" when none was drawn.
std::string RowCounter(const std::vector<DrawnText>& texts);

}  // namespace e2e
