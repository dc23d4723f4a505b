#include "wine/DrawnText.h"

#include <regex>

namespace e2e {
namespace {

void ReadMarkup(DrawnText& drawn) {
  static const std::regex kMarkup(
      "<TEXTFORMAT RIGHTMARGIN='(-?[0-9]+)'><P ALIGN='([A-Za-z]+)'><FONT FACE='\\$([A-Za-z0-9_]+)' "
      "LETTERSPACING='-?[0-9]+' SIZE='(-?[0-9]+)'>~s~(.*)</FONT></P><TEXTFORMAT>");
  std::smatch match;
  if (!std::regex_match(drawn.markup, match, kMarkup)) return;
  drawn.rightMargin = std::stoi(match[1]);
  drawn.align = match[2];
  drawn.font = match[3];
  drawn.size = std::stoi(match[4]);
  drawn.text = match[5];
}

}  // namespace

std::vector<DrawnText> TextsDrawnIn(const sim::CallLog& log, int frame) {
  std::vector<DrawnText> texts;
  for (const sim::LoggedCall* call : log.InFrame(frame)) {
    if (!call->Is("UIDEBUG::_BG_DISPLAY_TEXT")) continue;
    DrawnText drawn;
    drawn.markup = call->Text(0);
    drawn.x = call->Float(1);
    drawn.y = call->Float(2);
    ReadMarkup(drawn);
    texts.push_back(std::move(drawn));
  }
  return texts;
}

std::vector<DrawnText> LeftAligned(const std::vector<DrawnText>& texts, std::string_view font) {
  std::vector<DrawnText> left;
  for (const DrawnText& drawn : texts) {
    if (drawn.align == "Left" && drawn.font == font) left.push_back(drawn);
  }
  return left;
}

std::optional<DrawnText> Find(const std::vector<DrawnText>& texts, std::string_view text) {
  for (const DrawnText& drawn : texts) {
    if (drawn.text == text) return drawn;
  }
  return std::nullopt;
}

std::string RowCounter(const std::vector<DrawnText>& texts) {
  static const std::regex kCounter("[0-9]+ of [0-9]+");
  for (const DrawnText& drawn : texts) {
    if (std::regex_match(drawn.text, kCounter)) return drawn.text;
  }
  return "";
}

}  // namespace e2e
