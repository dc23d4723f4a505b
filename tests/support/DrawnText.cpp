#include "tests/support/DrawnText.h"

#include <regex>

namespace simtest {

void ReadMarkup(DrawnText& drawn) {
  static const std::regex kTemplate(
      "<TEXTFORMAT RIGHTMARGIN='([^']*)'><P ALIGN='([^']*)'><FONT FACE='\\$([^']*)' "
      "LETTERSPACING='([^']*)' SIZE='([^']*)'>~s~([\\s\\S]*)</FONT></P><TEXTFORMAT>");
  std::smatch match;
  if (!std::regex_match(drawn.markup, match, kTemplate)) return;
  drawn.wellFormed = true;
  drawn.rightMargin = match[1];
  drawn.align = match[2];
  drawn.face = match[3];
  drawn.letterSpacing = match[4];
  drawn.size = match[5];
  drawn.text = match[6];
}

std::vector<DrawnText> TextsDrawn(const std::vector<const sim::LoggedCall*>& calls) {
  std::vector<DrawnText> texts;
  const sim::LoggedCall* colour = nullptr;
  for (const sim::LoggedCall* call : calls) {
    if (call->Is("UIDEBUG::_BG_SET_TEXT_COLOR")) colour = call;
    if (!call->Is("UIDEBUG::_BG_DISPLAY_TEXT")) continue;
    DrawnText drawn;
    drawn.markup = call->Text(0);
    ReadMarkup(drawn);
    if (colour != nullptr) {
      drawn.r = colour->Int(0);
      drawn.g = colour->Int(1);
      drawn.b = colour->Int(2);
      drawn.a = colour->Int(3);
    }
    drawn.x = call->Float(1);
    drawn.y = call->Float(2);
    texts.push_back(std::move(drawn));
  }
  return texts;
}

}  // namespace simtest
