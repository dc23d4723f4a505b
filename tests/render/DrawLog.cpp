/*
 * Turns a simulated call log into sprites, texts and draw-order strings that tests can compare,
 * and computes the expected sprite fractions. Sprites and Texts read the whole log afresh, and
 * SpritesOf and TextsReading filter their results. UseScreen must set the machine's size before
 * InitializeScreenMetrics runs, as that call takes its reading then.
 */
#include "tests/render/DrawLog.h"

#include "preview/drawcalls/MenuText.h"
#include "render/ScreenMetrics.h"

namespace rendertest {

void ScreenTest::UseScreen(const Screen& screen) {
  world().machine.screenWidth = screen.width;
  world().machine.screenHeight = screen.height;
  InitializeScreenMetrics();
}

// Multiplying by the reciprocal can round differently from a plain division, and tests compare
// these floats exactly.
float SpriteX(float pixels, int screenWidth) {
  return pixels * (1.0f / static_cast<float>(screenWidth));
}
float SpriteY(float pixels, int screenHeight) {
  return pixels * (1.0f / static_cast<float>(screenHeight));
}
float TopLeftCentreX(float left, float width, int screenWidth) {
  return SpriteX(left, screenWidth) + SpriteX(width, screenWidth) * 0.5f;
}
float TopLeftCentreY(float top, float height, int screenHeight) {
  return SpriteY(top, screenHeight) + SpriteY(height, screenHeight) * 0.5f;
}

std::vector<SpriteDraw> Sprites(const sim::CallLog& log) {
  return drawcalls::SpritesOf(drawcalls::DrawsCalled(simtest::AllOf(log)));
}

std::vector<TextDraw> Texts(const sim::CallLog& log) {
  return simtest::TextsDrawn(simtest::AllOf(log));
}

std::vector<std::string> DrawOrder(const sim::CallLog& log) {
  std::vector<std::string> order;
  for (const drawcalls::DrawItem& item : drawcalls::DrawsCalled(simtest::AllOf(log))) {
    if (item.kind == drawcalls::DrawItem::Kind::Sprite) {
      order.push_back("sprite " + item.sprite.name);
    } else {
      // Markup that can't be read gives an empty text, so the item still keeps its place in the
      // order.
      const auto fields = drawcalls::ReadMenuTemplate(item.text.markup);
      order.push_back("text " + (fields ? fields->text : std::string()));
    }
  }
  return order;
}

std::vector<TextDraw> TextsReading(const sim::CallLog& log, const std::string& text) {
  std::vector<TextDraw> found;
  // Texts returns a new vector, so moving from its elements leaves the log untouched.
  for (TextDraw& draw : Texts(log)) {
    if (draw.text == text) found.push_back(std::move(draw));
  }
  return found;
}

std::vector<SpriteDraw> SpritesOf(const sim::CallLog& log, const std::string& texture) {
  std::vector<SpriteDraw> found;
  for (SpriteDraw& sprite : Sprites(log)) {
    if (sprite.name == texture) found.push_back(std::move(sprite));
  }
  return found;
}

}  // namespace rendertest
