/*
 * Rebuilds one frame's menu from its draw calls and checks its geometry. DrawnMenu turns sprites
 * into edge boxes and texts into anchors, all in screen fractions with y growing downwards. The
 * separate checks then find their pieces by texture name, or by alignment and typeface, and
 * compare edges. MenuFitsTheScreen builds the menu once and reports the first check that fails.
 */
#include "tests/support/MenuFit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "preview/drawcalls/DrawCalls.h"

namespace simtest {
namespace {

constexpr std::string_view kRowBackground = "selection_box_bg_1c";
constexpr const char* kFramePieces[] = {"crafting_highlight_l", "crafting_highlight_r",
                                        "crafting_highlight_t", "crafting_highlight_b"};

std::string Describe(const Box& box) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.4f, %.4f)-(%.4f, %.4f)", static_cast<double>(box.left),
                static_cast<double>(box.top), static_cast<double>(box.right),
                static_cast<double>(box.bottom));
  return buffer;
}

// A NaN fails both comparisons and so counts as off the screen.
bool InUnitRange(float fraction) { return fraction >= 0.0f && fraction <= 1.0f; }

// Where the game anchors a text horizontally: a centred text's x is drawn in
// the game's centred coordinate, 2x - 1; a right-aligned text is drawn at 0
// with its right end a margin of pixels before the screen's right edge.
float AnchorX(const DrawnText& text, int screenWidth) {
  // Undoes 2x - 1: a drawn x of 0 is the middle of the screen, 0.5.
  if (text.align == "Center") return (text.x + 1.0f) / 2.0f;
  if (text.align == "Right") {
    // A margin of 48 on a screen 1920 wide gives 1872 / 1920 = 0.975. An empty margin reads as 0
    // and puts the anchor at 1, the right edge.
    const float margin = std::strtof(text.rightMargin.c_str(), nullptr);
    return (static_cast<float>(screenWidth) - margin) / static_cast<float>(screenWidth);
  }
  return text.x;
}

// The smallest box around all the sprites. The list must not be empty, since the first box seeds
// the result; callers check their counts first.
Box UnionOf(const std::vector<const DrawnSprite*>& sprites) {
  Box all = sprites.front()->box;
  for (const DrawnSprite* sprite : sprites) {
    all.left = std::min(all.left, sprite->box.left);
    all.top = std::min(all.top, sprite->box.top);
    all.right = std::max(all.right, sprite->box.right);
    all.bottom = std::max(all.bottom, sprite->box.bottom);
  }
  return all;
}

// The footer: the selected row's description, the one centred text in the body font.
std::vector<const AnchoredText*> Footers(const DrawnMenu& menu) {
  std::vector<const AnchoredText*> found;
  for (const AnchoredText& text : menu.texts) {
    if (text.text.align == "Center" && text.text.face == "body") found.push_back(&text);
  }
  return found;
}

}  // namespace

DrawnMenu::DrawnMenu(const std::vector<const sim::LoggedCall*>& frameCalls, int screenWidth) {
  for (const drawcalls::SpriteDraw& sprite :
       drawcalls::SpritesOf(drawcalls::DrawsCalled(frameCalls))) {
    // Draws give centre and size, the checks need edges: a centre of 0.5 with a width of 0.2 spans
    // 0.4 to 0.6.
    const float halfWidth = sprite.width / 2.0f;
    const float halfHeight = sprite.height / 2.0f;
    sprites.push_back({sprite.name,
                       {sprite.centreX - halfWidth, sprite.centreY - halfHeight,
                        sprite.centreX + halfWidth, sprite.centreY + halfHeight}});
  }
  for (DrawnText& text : TextsDrawn(frameCalls)) {
    // The anchor and y are taken before the text is moved into the list, because AnchorX reads its
    // strings.
    const float anchorX = AnchorX(text, screenWidth);
    const float y = text.y;
    texts.push_back({std::move(text), anchorX, y});
  }
}

// The pointers lead into this menu's sprites, so they hold only while the menu lives and that list
// is unchanged.
std::vector<const DrawnSprite*> DrawnMenu::SpritesOf(const std::string& texture) const {
  std::vector<const DrawnSprite*> found;
  for (const DrawnSprite& sprite : sprites) {
    if (sprite.texture == texture) found.push_back(&sprite);
  }
  return found;
}

testing::AssertionResult EverythingOnTheScreen(const DrawnMenu& menu) {
  // Without this, a frame that drew nothing would pass, as the loops below would find nothing
  // outside.
  if (menu.sprites.empty() || menu.texts.empty()) {
    return testing::AssertionFailure() << "no menu drawn";
  }
  // Gathers every piece that is outside, so one failure names them all.
  std::string outside;
  const Box screen{0.0f, 0.0f, 1.0f, 1.0f};
  for (const DrawnSprite& sprite : menu.sprites) {
    if (!screen.Contains(sprite.box)) {
      outside += "sprite " + sprite.texture + " at " + Describe(sprite.box) + "; ";
    }
  }
  for (const AnchoredText& text : menu.texts) {
    if (!InUnitRange(text.anchorX) || !InUnitRange(text.y)) {
      outside += "text \"" + text.text.text + "\" anchored at (" + std::to_string(text.anchorX) +
                 ", " + std::to_string(text.y) + "); ";
    }
  }
  if (!outside.empty()) return testing::AssertionFailure() << "off the screen: " << outside;
  return testing::AssertionSuccess()
         << menu.sprites.size() << " sprites and " << menu.texts.size() << " texts on the screen";
}

testing::AssertionResult RowBackgroundsKeepApart(const DrawnMenu& menu) {
  std::vector<const DrawnSprite*> rows = menu.SpritesOf(std::string(kRowBackground));
  // Once sorted by top edge, comparing neighbours is enough: if each row ends before the next
  // begins, no later row can reach back.
  std::sort(rows.begin(), rows.end(),
            [](const DrawnSprite* a, const DrawnSprite* b) { return a->box.top < b->box.top; });
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // Touching edges are allowed: rows at 0.20-0.25 and 0.25-0.30 pass, while 0.20-0.26 and
    // 0.25-0.31 fail. Only the vertical extent counts, and fewer than two rows pass.
    if (rows[i - 1]->box.bottom > rows[i]->box.top) {
      return testing::AssertionFailure() << "row background " << Describe(rows[i - 1]->box)
                                         << " overlaps the next one, " << Describe(rows[i]->box);
    }
  }
  return testing::AssertionSuccess() << rows.size() << " row backgrounds apart";
}

testing::AssertionResult SelectionFrameSurrounds(const DrawnMenu& menu,
                                                 const std::string& selectedLabel) {
  std::vector<const DrawnSprite*> pieces;
  for (const char* texture : kFramePieces) {
    const auto found = menu.SpritesOf(texture);
    // Each piece must be drawn exactly once; a second copy elsewhere would stretch the union and
    // could make it enclose other rows.
    if (found.size() != 1) {
      return testing::AssertionFailure() << found.size() << " sprites " << texture << " drawn";
    }
    pieces.push_back(found.front());
  }
  const Box frame = UnionOf(pieces);

  std::vector<const DrawnSprite*> enclosed;
  for (const DrawnSprite* row : menu.SpritesOf(std::string(kRowBackground))) {
    // Contains accepts shared edges, so a row exactly as large as the frame still counts as
    // enclosed.
    if (frame.Contains(row->box)) enclosed.push_back(row);
  }
  if (enclosed.size() != 1) {
    return testing::AssertionFailure() << "the selection frame " << Describe(frame) << " encloses "
                                       << enclosed.size() << " row backgrounds";
  }
  const Box& row = enclosed.front()->box;
  for (const AnchoredText& text : menu.texts) {
    // The first left-aligned text with this label decides the result, so the label should be
    // unique among them. The same words drawn centred or right-aligned, such as a footer, are
    // passed over.
    if (text.text.text != selectedLabel || text.text.align != "Left") continue;
    if (text.y < row.top || text.y > row.bottom || text.anchorX < row.left ||
        text.anchorX > row.right) {
      return testing::AssertionFailure()
             << "the label \"" << selectedLabel << "\" at (" << text.anchorX << ", " << text.y
             << ") is not on the framed row " << Describe(row);
    }
    return testing::AssertionSuccess()
           << "the frame " << Describe(frame) << " surrounds " << Describe(row);
  }
  return testing::AssertionFailure() << "no row label \"" << selectedLabel << "\" drawn";
}

testing::AssertionResult FooterBelowBottomBar(const DrawnMenu& menu) {
  const auto footers = Footers(menu);
  if (footers.size() != 1) return testing::AssertionFailure() << footers.size() << " footers drawn";
  std::vector<const DrawnSprite*> bar = menu.SpritesOf("scroller_left_bottom");
  // The bar is drawn as two sprites, a left and a right half; they are joined so that its lower
  // edge is the lower of the two.
  for (const DrawnSprite* half : menu.SpritesOf("scroller_right_bottom")) bar.push_back(half);
  const auto separator = menu.SpritesOf("menu_bar");
  if (bar.size() != 2 || separator.size() != 1) {
    return testing::AssertionFailure() << "the bottom bar or the separator line is not drawn once";
  }
  const float barBottom = UnionOf(bar).bottom;
  const float footerY = footers.front()->y;
  const Box& line = separator.front()->box;
  // From top to bottom the order is bar, separator, footer, and touching is allowed: a bar ending
  // at 0.80, a line at 0.82-0.83 and a footer at 0.85 pass. Negating the whole condition makes a
  // NaN fail.
  if (!(barBottom <= line.top && line.bottom <= footerY)) {
    return testing::AssertionFailure() << "bottom bar ends at " << barBottom << ", separator "
                                       << Describe(line) << ", footer at " << footerY;
  }
  return testing::AssertionSuccess()
         << "bottom bar ends at " << barBottom << ", footer at " << footerY;
}

testing::AssertionResult MenuFitsTheScreen(const std::vector<const sim::LoggedCall*>& frameCalls,
                                           int screenWidth, const std::string& selectedLabel) {
  const DrawnMenu menu(frameCalls, screenWidth);
  // All four checks run before the loop starts, so each must cope with a menu that another one
  // rejects. Their order sets which failure is reported: an empty frame says that no menu was
  // drawn, not that frame pieces are missing.
  for (const testing::AssertionResult& check :
       {EverythingOnTheScreen(menu), RowBackgroundsKeepApart(menu),
        SelectionFrameSurrounds(menu, selectedLabel), FooterBelowBottomBar(menu)}) {
    if (!check) return check;
  }
  return testing::AssertionSuccess();
}

}  // namespace simtest
