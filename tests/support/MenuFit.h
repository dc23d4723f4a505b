#pragma once
// Whether the menu one frame drew fits its screen, read back from the draw
// calls as the game got them: every piece on the screen, row backgrounds that
// keep apart, the red frame around the selected row and the footer under the
// bottom scroller bar. The same checks serve the simulator's tests and the
// game build's under Wine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/CallLog.h"
#include "tests/support/DrawnText.h"

namespace simtest {

// A rectangle in screen fractions: 0 is the left or top edge, 1 the right or bottom.
struct Box {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  bool Contains(const Box& inner) const {
    return left <= inner.left && top <= inner.top && inner.right <= right && inner.bottom <= bottom;
  }
};

struct DrawnSprite {
  std::string texture;
  Box box;  // from its centre and size
};

// A text and where it is anchored, in fractions of the screen: its left end
// when left-aligned, its centre when centred, its right end when right-aligned.
struct AnchoredText {
  DrawnText text;
  float anchorX = 0.0f;
  float y = 0.0f;
};

// The sprites and texts one frame drew, in draw order, on a screen
// `screenWidth` pixels wide (right-aligned text is placed by its margin in pixels).
struct DrawnMenu {
  DrawnMenu(const std::vector<const sim::LoggedCall*>& frameCalls, int screenWidth);

  std::vector<const DrawnSprite*> SpritesOf(const std::string& texture) const;

  std::vector<DrawnSprite> sprites;
  std::vector<AnchoredText> texts;
};

// Every sprite's box and every text's anchor lies within the screen.
testing::AssertionResult EverythingOnTheScreen(const DrawnMenu& menu);
// No two row backgrounds overlap.
testing::AssertionResult RowBackgroundsKeepApart(const DrawnMenu& menu);
// The four pieces of the selection frame enclose exactly one row background,
// and the row label `selectedLabel` sits on it.
testing::AssertionResult SelectionFrameSurrounds(const DrawnMenu& menu,
                                                 const std::string& selectedLabel);
// The footer is drawn below the bottom scroller bar, with the separator line
// between the two.
testing::AssertionResult FooterBelowBottomBar(const DrawnMenu& menu);

// All of the above, for a frame of an open page whose selected row is a
// selectable row labelled `selectedLabel`.
testing::AssertionResult MenuFitsTheScreen(const std::vector<const sim::LoggedCall*>& frameCalls,
                                           int screenWidth, const std::string& selectedLabel);

}  // namespace simtest
