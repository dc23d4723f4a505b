#pragma once
// The texts the plug-in drew, read back from the call log: each text draw
// hands over a text value made from the game's text-format markup (the log
// kept a copy), after a colour call; the markup is split into its fields.
#include <string>
#include <vector>

#include "sim/CallLog.h"

namespace simtest {

struct DrawnText {
  std::string markup;       // as the draw call received it
  bool wellFormed = false;  // the markup is the menu's filled template
  std::string rightMargin;
  std::string align;
  std::string face;
  std::string letterSpacing;
  std::string size;
  std::string text;  // what follows the "~s~"
  int r = 0, g = 0, b = 0, a = 0;  // from the colour call before the draw
  float x = 0.0f;                  // screen fractions, as drawn
  float y = 0.0f;
};

// Splits `drawn.markup` into its fields; leaves them empty when the markup is
// not the template.
void ReadMarkup(DrawnText& drawn);

// The texts drawn among `calls`, in draw order.
std::vector<DrawnText> TextsDrawn(const std::vector<const sim::LoggedCall*>& calls);

}  // namespace simtest
