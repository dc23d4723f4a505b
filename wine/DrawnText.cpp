/*
 * Gets a frame's texts from the call log and answers questions about them by scanning the list
 * from the front, so the first match in draw order wins. Results are copies and stay valid after
 * the list is gone.
 */
#include "wine/DrawnText.h"

#include "preview/drawcalls/MenuText.h"

namespace e2e {

std::vector<DrawnText> TextsDrawnIn(const sim::CallLog& log, int frame) {
  return simtest::TextsDrawn(log.InFrame(frame));
}

std::vector<DrawnText> LeftAligned(const std::vector<DrawnText>& texts, std::string_view font) {
  std::vector<DrawnText> left;
  for (const DrawnText& drawn : texts) {
    // Both comparisons are exact, including upper and lower case.
    if (drawn.align == "Left" && drawn.face == font) left.push_back(drawn);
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
  for (const DrawnText& drawn : texts) {
    if (drawcalls::IsRowCounter(drawn.text)) return drawn.text;
  }
  return "";
}

}  // namespace e2e
