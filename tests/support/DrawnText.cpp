/*
 * Converts each logged text draw into a DrawnText, in draw order, splitting its markup into
 * template fields where it parses.
 */
#include "tests/support/DrawnText.h"

#include "preview/drawcalls/DrawCalls.h"

namespace simtest {

std::vector<DrawnText> TextsDrawn(const std::vector<const sim::LoggedCall*>& calls) {
  std::vector<DrawnText> texts;
  for (const drawcalls::TextDraw& draw : drawcalls::TextsOf(drawcalls::DrawsCalled(calls))) {
    DrawnText drawn;
    drawn.markup = draw.markup;
    if (const auto fields = drawcalls::ReadMenuTemplate(draw.markup)) {
      // Assigns only the inherited template fields; markup and the rest of drawn stay untouched.
      static_cast<drawcalls::MenuTemplateFields&>(drawn) = *fields;
      drawn.wellFormed = true;
    }
    drawn.r = draw.colour.r;
    drawn.g = draw.colour.g;
    drawn.b = draw.colour.b;
    drawn.a = draw.colour.a;
    drawn.x = draw.x;
    drawn.y = draw.y;
    texts.push_back(std::move(drawn));
  }
  return texts;
}

}  // namespace simtest
