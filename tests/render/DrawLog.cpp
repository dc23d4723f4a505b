#include "tests/render/DrawLog.h"

#include "render/ScreenMetrics.h"

namespace rendertest {

void ScreenTest::UseScreen(const Screen& screen) {
  world().machine.screenWidth = screen.width;
  world().machine.screenHeight = screen.height;
  InitializeScreenMetrics();
}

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
  std::vector<SpriteDraw> sprites;
  for (const sim::LoggedCall* call : log.Named("GRAPHICS::DRAW_SPRITE")) {
    sprites.push_back({call->Text(0), call->Text(1), call->Float(2), call->Float(3),
                       call->Float(4), call->Float(5), call->Int(7), call->Int(8), call->Int(9),
                       call->Int(10)});
  }
  return sprites;
}

std::vector<TextDraw> Texts(const sim::CallLog& log) { return simtest::TextsDrawn(simtest::AllOf(log)); }

std::vector<std::string> DrawOrder(const sim::CallLog& log) {
  std::vector<std::string> order;
  for (const sim::LoggedCall& call : log.All()) {
    if (call.Is("GRAPHICS::DRAW_SPRITE")) order.push_back("sprite " + call.Text(1));
    if (call.Is("UIDEBUG::_BG_DISPLAY_TEXT")) {
      TextDraw draw;
      draw.markup = call.Text(0);
      simtest::ReadMarkup(draw);
      order.push_back("text " + draw.text);
    }
  }
  return order;
}

std::vector<TextDraw> TextsReading(const sim::CallLog& log, const std::string& text) {
  std::vector<TextDraw> found;
  for (TextDraw& draw : Texts(log)) {
    if (draw.text == text) found.push_back(std::move(draw));
  }
  return found;
}

std::vector<SpriteDraw> SpritesOf(const sim::CallLog& log, const std::string& texture) {
  std::vector<SpriteDraw> found;
  for (SpriteDraw& sprite : Sprites(log)) {
    if (sprite.texture == texture) found.push_back(std::move(sprite));
  }
  return found;
}

}  // namespace rendertest
