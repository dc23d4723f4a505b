#pragma once
// The texts the plug-in drew, as the tests look at them: each text draw read
// back from the call log (drawcalls), with its markup split into the menu
// template's fields as the plug-in wrote them, and the colour set before it.
#include <string>
#include <vector>

#include "preview/drawcalls/MenuText.h"
#include "sim/CallLog.h"

namespace simtest {

// The template's fields (rightMargin, align, face, letterSpacing, size, text)
// stay empty when the markup is not the filled template.
struct DrawnText : drawcalls::MenuTemplateFields {
  std::string markup;              // as the draw call received it
  bool wellFormed = false;         // the markup is the menu's filled template
  int r = 0, g = 0, b = 0, a = 0;  // the colour the text was drawn in
  float x = 0.0f;                  // screen fractions, as drawn
  float y = 0.0f;
};

// The texts drawn among `calls`, in the order they were drawn.
std::vector<DrawnText> TextsDrawn(const std::vector<const sim::LoggedCall*>& calls);

}  // namespace simtest
