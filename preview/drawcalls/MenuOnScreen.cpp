/*
 * Rebuilds the menu from one frame's texts by their place on the screen, since a draw call does
 * not say what its text is for. ReadMenuOnScreen strips the markup, sorts the texts from top to
 * bottom and takes the first two as title and subtitle. The row counter divides the rest: rows
 * above it, footer below.
 */
#include "preview/drawcalls/MenuOnScreen.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "preview/drawcalls/DrawCalls.h"
#include "preview/drawcalls/MenuText.h"
#include "preview/drawcalls/TextMarkup.h"

namespace drawcalls {
namespace {

std::string Trim(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

MenuOnScreen ReadMenuOnScreen(const std::vector<const sim::LoggedCall*>& frameCalls) {
  MenuOnScreen menu;
  struct Line {
    float y;
    float x;
    std::string text;
  };
  std::vector<Line> texts;
  for (const DrawItem& item : ReadFrameDrawing(frameCalls)) {
    menu.shown = true;
    if (item.kind != DrawItem::Kind::Text) continue;
    texts.push_back(
        {item.text.y, item.text.x, Trim(ParseTextMarkup(item.text.markup).PlainText())});
  }
  if (texts.empty()) return menu;
  // Texts at one height keep their drawing order, so a value drawn after its label also follows it
  // here.
  std::stable_sort(texts.begin(), texts.end(),
                   [](const Line& a, const Line& b) { return a.y < b.y; });
  const auto counter = std::find_if(texts.begin(), texts.end(),
                                    [](const Line& line) { return IsRowCounter(line.text); });
  menu.title = texts[0].text;
  if (texts.size() > 1) menu.subtitle = texts[1].text;
  if (counter == texts.end()) return menu;
  menu.counter = counter->text;
  // The start is capped at the counter's index. With the counter at index 1, a start at 2 would
  // already be past it and the != test would miss it.
  for (auto it = texts.begin() + std::min<std::ptrdiff_t>(2, counter - texts.begin());
       it != counter; ++it) {
    // A picker's value stands on its label's line.
    if (!menu.rows.empty() && it != texts.begin() && std::fabs(std::prev(it)->y - it->y) < 1e-6f &&
        it - texts.begin() > 2) {
      menu.rows.back() += "  " + it->text;
    } else {
      menu.rows.push_back(it->text);
    }
  }
  // Each text below the counter overwrites the one before, so the lowest becomes the footer.
  for (auto it = std::next(counter); it != texts.end(); ++it) menu.footer = it->text;
  return menu;
}

}  // namespace drawcalls
