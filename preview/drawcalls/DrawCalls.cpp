/*
 * Turns logged native calls back into a list of draws. DrawsCalled walks the calls once and
 * carries the draw order and text colour from the calls that set them to the draws that follow.
 * ReadFrameDrawing sorts that result into layers, and SpritesOf and TextsOf filter a list by kind.
 */
#include "preview/drawcalls/DrawCalls.h"

#include <algorithm>

namespace drawcalls {
namespace {

// Takes red, green, blue and alpha from four arguments in a row: 7 to 10 for a sprite, 0 to 3 for
// the text colour call.
Rgba ColourArgs(const sim::LoggedCall& call, std::size_t first) {
  return {call.Int(first), call.Int(first + 1), call.Int(first + 2), call.Int(first + 3)};
}

SpriteDraw ReadSprite(const sim::LoggedCall& call) {
  SpriteDraw sprite;
  sprite.dictionary = call.Text(0);
  sprite.name = call.Text(1);
  sprite.centreX = call.Float(2);
  sprite.centreY = call.Float(3);
  sprite.width = call.Float(4);
  sprite.height = call.Float(5);
  sprite.heading = call.Float(6);
  sprite.colour = ColourArgs(call, 7);
  sprite.drawn = !call.withoutEffect;
  return sprite;
}

}  // namespace

std::vector<DrawItem> DrawsCalled(const std::vector<const sim::LoggedCall*>& calls) {
  std::vector<DrawItem> items;
  // Starts at 0 again with every call of this function, so an order set before the first of
  // `calls` does not count.
  int drawOrder = 0;
  // The game's text colour stays set until the next colour call.
  Rgba textColour;
  for (const sim::LoggedCall* call : calls) {
    if (call->Is("GRAPHICS::SET_SCRIPT_GFX_DRAW_ORDER")) {
      drawOrder = call->Int(0);
    } else if (call->Is("GRAPHICS::DRAW_SPRITE")) {
      DrawItem item;
      item.kind = DrawItem::Kind::Sprite;
      item.drawOrder = drawOrder;
      item.sprite = ReadSprite(*call);
      items.push_back(std::move(item));
    } else if (call->Is("UIDEBUG::_BG_SET_TEXT_COLOR")) {
      textColour = ColourArgs(*call, 0);
    } else if (call->Is("UIDEBUG::_BG_DISPLAY_TEXT")) {
      DrawItem item;
      item.kind = DrawItem::Kind::Text;
      item.drawOrder = drawOrder;
      item.text = {call->Text(0), call->Float(1), call->Float(2), textColour};
      items.push_back(std::move(item));
    }
  }
  return items;
}

std::vector<DrawItem> ReadFrameDrawing(const sim::CallLog& log, int frame) {
  return ReadFrameDrawing(log.InFrame(frame));
}

std::vector<DrawItem> ReadFrameDrawing(const std::vector<const sim::LoggedCall*>& frameCalls) {
  std::vector<DrawItem> items = DrawsCalled(frameCalls);
  // The sort has to be stable: draws A, B, C with orders 2, 0, 2 come out as B, A, C, with A still
  // before C.
  std::stable_sort(items.begin(), items.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.drawOrder < b.drawOrder; });
  return items;
}

// Sprites whose `drawn` is false are kept too, so a caller that wants only visible ones has to
// check it.
std::vector<SpriteDraw> SpritesOf(const std::vector<DrawItem>& items) {
  std::vector<SpriteDraw> sprites;
  for (const DrawItem& item : items) {
    if (item.kind == DrawItem::Kind::Sprite) sprites.push_back(item.sprite);
  }
  return sprites;
}

std::vector<TextDraw> TextsOf(const std::vector<DrawItem>& items) {
  std::vector<TextDraw> texts;
  for (const DrawItem& item : items) {
    if (item.kind == DrawItem::Kind::Text) texts.push_back(item.text);
  }
  return texts;
}

}  // namespace drawcalls
