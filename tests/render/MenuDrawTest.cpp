// Drawing the open menu: backdrop, header, scroller bars and their markers,
// the selection frame, the row counter, the window of rows of every kind and
// the selected row's footer, in the order the game layers them.
//
//   Fixture and expected sprites
//   The frame, the counter and the empty page
//   The window of rows
//   Row kinds and the footer
//   Pages and selections the menu never makes
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "menu/Submenu.h"
#include "render/MenuDraw.h"
#include "render/ScreenMetrics.h"
#include "render/Sprite.h"
#include "tests/render/DrawLog.h"
#include "tests/support/MenuFit.h"

namespace {

using rendertest::Screen;
using rendertest::SpriteDraw;
using rendertest::TextDraw;
using simtest::CallsAre;
using simtest::ExpectedCall;

// ---- Fixture and expected sprites --------------------------------------------

const std::vector<Screen> kScreens = {rendertest::kFullHd, rendertest::kQuadHd, rendertest::kLaptop,
                                      rendertest::kHd};

// Also serves as the suffix of parameterised test names, such as "1366x768", so it has to stay
// free of spaces and punctuation.
std::string ScreenName(const Screen& screen) {
  return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

using TextColour = std::tuple<int, int, int, int>;
const TextColour kTextColour{245, 245, 245, 255};
// The choice of the selected row, drawn between its arrow images, is expected in this colour; an
// unselected row's value keeps kTextColour.
const TextColour kWhite{255, 255, 255, 255};
const TextColour kCounterColour{144, 144, 144, 230};

// How a text is drawn: the menu template's font, alignment, size, right
// margin and letter spacing, its place in screen fractions and its colour.
struct TextLook {
  // Face and align are compared as the markup spells them, without the $ that precedes the face
  // there.
  const char* face;
  const char* align;
  int size;
  // Right-aligned text gets its place from this margin, in whole screen pixels from the right
  // edge, and its x is then 0. A text ending at 527 on a 1920-pixel screen has the margin 1393.
  int rightMargin;
  int letterSpacing;
  float x;
  float y;
  TextColour colour;
};

// Compares every field exactly, floats included, so an expected position must be computed with the
// same operations in the same order as the drawing. A later mismatch replaces an earlier one, so
// the message names the last field that differs.
testing::AssertionResult DrawnAs(const TextDraw& text, const TextLook& look) {
  testing::AssertionResult result = testing::AssertionSuccess();
  const auto expect = [&result](const char* field, const auto& got, const auto& wanted) {
    if (got == wanted) return;
    result = testing::AssertionFailure() << field << " " << testing::PrintToString(got) << ", not "
                                         << testing::PrintToString(wanted);
  };
  expect("face", text.face, std::string(look.face));
  expect("align", text.align, std::string(look.align));
  // The number fields of a drawn text are strings taken from its markup, so the expected numbers
  // are turned into strings before the comparison.
  expect("size", text.size, std::to_string(look.size));
  expect("right margin", text.rightMargin, std::to_string(look.rightMargin));
  expect("letter spacing", text.letterSpacing, std::to_string(look.letterSpacing));
  expect("x", text.x, look.x);
  expect("y", text.y, look.y);
  expect("colour", std::make_tuple(text.r, text.g, text.b, text.a), look.colour);
  return result;
}

// Base of the drawing tests: it owns one page, draws it into the simulated log and builds the
// calls expected for the current screen. Expected values come from screen_, while the drawing
// reads the simulated machine, so both must be changed together through UseScreen.
class MenuDrawTest : public rendertest::ScreenTest {
 protected:
  MenuDrawTest() {
    page.title = "PERIODICO";
    page.subtitle = "Blackwater Ledger";
    page.id = 0;
    UseScreen(rendertest::kFullHd);
  }

  // Hides the base version so that the expected values follow the simulated screen. Calling only
  // the base version would leave R, W, H and L at the previous screen's numbers. A later call
  // replaces an earlier one, which is how derived fixtures move on from the full HD default.
  void UseScreen(const Screen& screen) {
    rendertest::ScreenTest::UseScreen(screen);
    screen_ = screen;
  }

  // `count` plain rows "Row 0", "Row 1", ... with footers "About row 0", ...
  void AddPlainRows(int count) {
    // Numbering starts at 0 on every call and rows are appended, so a test that wants a second
    // page has to clear page.rows first or its labels would repeat.
    for (int i = 0; i < count; ++i) {
      page.AddRegularOption("Row " + std::to_string(i), "About row " + std::to_string(i), nullptr);
    }
  }

  // Draws one frame of the menu showing `page` with row `selected` selected.
  void DrawWithSelected(std::int32_t selected) {
    // The log must hold one frame only: the tests pick sprites by their index from the start and
    // expect texts to occur exactly once.
    log().Clear();
    DrawMenuPage(page, selected);
  }

  // The pitch is already in pixels of this screen, so it is never passed through L. At 1366x768 it
  // is 38.4, while a layout length of 54 would also shrink to 38.4 by L.
  float R() const { return screen_.rowHeight; }
  int W() const { return screen_.width; }
  int H() const { return screen_.height; }
  // Layout pixels and text sizes as this screen shows them: shrunk by the
  // screen's layout scale, sizes rounded to the nearest whole size.
  float L(float layoutPixels) const { return layoutPixels * screen_.layoutScale; }
  int Size(int layoutSize) const {
    // Rounds to nearest instead of cutting off: at 1366x768 the scale is about 0.711, so 22
    // becomes 15.6 and then 16, and 20 becomes 14.2 and then 14.
    return static_cast<int>(std::lround(static_cast<double>(layoutSize) * screen_.layoutScale));
  }

  // Takes pixels of the current screen, so callers apply L themselves where the screen may shrink
  // the layout. Position and size become fractions through SpriteX and SpriteY, which keeps the
  // rounding equal to that of a drawn sprite.
  ExpectedCall ByCentre(const char* dictionary, const char* texture, float x, float y, float width,
                        float height, int r, int g, int b, int a) const {
    using rendertest::SpriteX;
    using rendertest::SpriteY;
    return {"GRAPHICS::DRAW_SPRITE",
            {dictionary, texture, SpriteX(x, W()), SpriteY(y, H()), SpriteX(width, W()),
             SpriteY(height, H()), 0.0f, r, g, b, a, false}};
  }
  // For sprites whose rule gives the corner. The backdrop at left 25 and 575 wide gets its centre
  // at 312.5 pixels, but the sum is made from two fractions. Passing 312.5 to ByCentre instead
  // could differ in the last bit and fail an exact comparison.
  ExpectedCall ByTopLeft(const char* dictionary, const char* texture, float left, float top,
                         float width, float height, int r, int g, int b, int a) const {
    using rendertest::SpriteX;
    using rendertest::SpriteY;
    return {"GRAPHICS::DRAW_SPRITE",
            {dictionary, texture, rendertest::TopLeftCentreX(left, width, W()),
             rendertest::TopLeftCentreY(top, height, H()), SpriteX(width, W()),
             SpriteY(height, H()), 0.0f, r, g, b, a, false}};
  }

  // The nine frame sprites for a window of `shown` slots and the two markers.
  std::vector<ExpectedCall> Frame(int shown, const char* topMarker,
                                  const char* bottomMarker) const {
    // Height of the shown rows, which pushes the lower bar down. Three rows of 54 give 162, so the
    // bar's top lies at 162 + 244 = 406; with no rows it lies at 244.
    const float bottom = static_cast<float>(shown) * R();
    // Listed in drawing order, which other tests rely on by index: the top marker is sprite 5 and
    // the bottom marker sprite 8. Each bar is two halves with a gap from 297.5 to 327.5, and the
    // 30-pixel marker centred on 312.5 fills it exactly.
    return {
        ByTopLeft("generic_textures", "inkroller_1a", L(25), L(25), L(575), L(1025), 0, 0, 0, 230),
        ByTopLeft("generic_textures", "menu_header_1a", L(90), L(51), L(445), L(110), 255, 255, 255,
                  255),
        ByCentre("generic_textures", "menu_bar", L(312.5f), L(971.5f), L(445), L(2), 255, 255, 255,
                 175),
        ByTopLeft("menu_textures", "scroller_left_top", L(90), L(215), L(207.5f), L(25), 255, 255,
                  255, 255),
        ByTopLeft("menu_textures", "scroller_right_top", L(327.5f), L(215), L(207.5f), L(25), 255,
                  255, 255, 255),
        ByCentre("menu_textures", topMarker, L(312.5f), L(227.5f), L(30), L(25), 255, 255, 255,
                 255),
        ByTopLeft("menu_textures", "scroller_left_bottom", L(90), bottom + L(244.0f), L(207.5f),
                  L(25), 255, 255, 255, 255),
        ByTopLeft("menu_textures", "scroller_right_bottom", L(327.5f), bottom + L(244.0f),
                  L(207.5f), L(25), 255, 255, 255, 255),
        ByCentre("menu_textures", bottomMarker, L(312.5f), bottom + L(256.5f), L(30), L(25), 255,
                 255, 255, 255),
    };
  }

  // The four red pieces of the selection frame around `slot`.
  std::vector<ExpectedCall> SelectionFrame(int slot) const {
    // `slot` counts from the top of the window, not of the page: with rows 5 to 12 shown, selected
    // row 12 is in slot 7. The pieces surround the row background, which is centred at 269 below
    // the slot's offset, with the top and bottom pieces 22 pixels to either side.
    const float top = static_cast<float>(slot) * R();
    return {
        ByCentre("menu_textures", "crafting_highlight_l", L(87), top + L(269.0f), L(19), L(54), 204,
                 0, 0, 255),
        ByCentre("menu_textures", "crafting_highlight_r", L(538), top + L(269.0f), L(19), L(54),
                 204, 0, 0, 255),
        ByCentre("menu_textures", "crafting_highlight_t", L(312.5f), top + L(247.0f), L(453), L(22),
                 204, 0, 0, 255),
        ByCentre("menu_textures", "crafting_highlight_b", L(312.5f), top + L(291.0f), L(453), L(22),
                 204, 0, 0, 255),
    };
  }

  // These are pointers to logged calls, so read them before the next DrawWithSelected clears the
  // log.
  std::vector<const sim::LoggedCall*> SpriteCalls() const {
    return host.log().Named("GRAPHICS::DRAW_SPRITE");
  }
  // Cuts the range to what was drawn, so a frame with too few sprites yields a short or empty list
  // and a failed comparison, not a read past the end. Check the size before indexing the result.
  std::vector<const sim::LoggedCall*> SpriteCalls(std::size_t from, std::size_t count) const {
    const auto all = SpriteCalls();
    if (from >= all.size()) return {};
    return {all.begin() + static_cast<std::ptrdiff_t>(from),
            all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), from + count))};
  }

  std::vector<const sim::LoggedCall*> SpriteCallsOf(const std::string& texture) const {
    std::vector<const sim::LoggedCall*> found;
    for (const sim::LoggedCall* call : SpriteCalls()) {
      // Argument 0 of a sprite call is the dictionary and argument 1 the texture, the order in
      // which ByCentre and ByTopLeft list them.
      if (call->Text(1) == texture) found.push_back(call);
    }
    return found;
  }

  // The y fraction of a text drawn `offset` layout pixels below the top of `slot`.
  float TextY(int slot, float offset) const {
    // Texts divide by the screen height once, at the end, whereas sprites multiply by a
    // reciprocal. Swapping in SpriteY could change the last bit and break the exact comparisons.
    // Slot 2 with offset 253 at full HD gives (108 + 253) / 1080.
    return (static_cast<float>(slot) * R() + L(offset)) / static_cast<float>(H());
  }
  // Centred text takes its x on a scale from -1 at the left edge to 1 at the right, with 0 in the
  // middle. The menu's centre line at 312.5 of 1920 pixels is the fraction 0.1628, which becomes
  // about -0.674.
  float CentredX() const { return 2.0f * (L(312.5f) / static_cast<float>(W())) - 1.0f; }

  // The labels of the drawn rows ("Row ..." texts), in order.
  std::vector<TextDraw> RowLabels() const {
    std::vector<TextDraw> labels;
    for (const TextDraw& text : rendertest::Texts(host.log())) {
      // Tests for the prefix only. Footers begin with "About row", so they are left out, and so
      // are captions or options that a test names differently.
      if (text.text.rfind("Row ", 0) == 0) labels.push_back(text);
    }
    return labels;
  }

  // Kept for the whole test, so rows and maxVisible carry over from one DrawWithSelected to the
  // next unless the test changes them.
  Submenu page;

 private:
  // All zero until the constructor calls UseScreen. The helpers divide by its width and height, so
  // they can't be used before that.
  Screen screen_{};
};

class MenuDrawOnScreenTest : public MenuDrawTest, public testing::WithParamInterface<Screen> {
 protected:
  // The parameter is already set when the fixture is constructed. MenuDrawTest's constructor has
  // chosen full HD by now, and this call replaces it with the screen under test.
  MenuDrawOnScreenTest() { UseScreen(GetParam()); }
};

// ---- The frame, the counter and the empty page ----------------------------------

TEST_P(MenuDrawOnScreenTest, AShortPageHasItsBottomBarRightUnderItsRowsAndBothMarkersAreLines) {
  AddPlainRows(3);
  DrawWithSelected(0);
  // With all three rows visible nothing is hidden on either side, so both markers are lines. At
  // full HD the lower bar starts at 406, not at the place it would have under a full window.
  EXPECT_TRUE(CallsAre(SpriteCalls(0, 9), Frame(3, "scroller_line_up", "scroller_line_down")));

  const auto counter = rendertest::TextsReading(log(), "1 of 3");
  ASSERT_EQ(counter.size(), 1u);
  // The margin cuts the scaled edge down to a whole pixel: at 1280x720, 535 shrinks to 356.67,
  // then 356, which leaves 924. The y at full HD is (162 + 243) / 1080, one pixel above the lower
  // bar.
  EXPECT_TRUE(
      DrawnAs(counter[0], {"body", "Right", Size(20), W() - static_cast<int>(L(535)), -1, 0.0f,
                           (3.0f * R() + L(243.0f)) / static_cast<float>(H()), kCounterColour}));
}

TEST_P(MenuDrawOnScreenTest, TheTitleAndSubtitleAreCentredInTheHeader) {
  AddPlainRows(1);
  DrawWithSelected(0);
  const auto title = rendertest::TextsReading(log(), "PERIODICO");
  const auto subtitle = rendertest::TextsReading(log(), "Blackwater Ledger");
  ASSERT_EQ(title.size(), 1u);
  ASSERT_EQ(subtitle.size(), 1u);
  // The whole markup is compared here, because a check of the parsed fields alone would miss a
  // change in the text around them, such as the ~s~ before the title.
  EXPECT_EQ(title[0].markup,
            "<TEXTFORMAT RIGHTMARGIN='0'><P ALIGN='Center'><FONT FACE='$title' LETTERSPACING='0' "
            "SIZE='" +
                std::to_string(Size(45)) + "'>~s~PERIODICO</FONT></P><TEXTFORMAT>");
  EXPECT_TRUE(DrawnAs(title[0], {"title", "Center", Size(45), 0, 0, CentredX(),
                                 L(81.25f) / static_cast<float>(H()), kTextColour}));
  EXPECT_TRUE(DrawnAs(subtitle[0], {"title", "Center", Size(22), 0, 0, CentredX(),
                                    L(172.0f) / static_cast<float>(H()), kTextColour}));
}

TEST_P(MenuDrawOnScreenTest, APageWithoutRowsShowsItsFrameHeaderAndOneOfZero) {
  DrawWithSelected(0);
  // With no slots the lower bar moves up to 244, while the selection frame is still drawn around
  // the empty slot 0.
  std::vector<ExpectedCall> sprites = Frame(0, "scroller_line_up", "scroller_line_down");
  for (ExpectedCall& piece : SelectionFrame(0)) sprites.push_back(piece);
  EXPECT_TRUE(CallsAre(SpriteCalls(), sprites))
      << "the bottom bar sits at 244, the frame in slot 0";
  // Sprites and texts are counted together: nine frame pieces, four selection pieces, then title,
  // subtitle and counter. A stray row background, label or even an empty footer would raise the
  // total above 16.
  EXPECT_EQ(rendertest::DrawOrder(log()).size(), 9u + 4u + 3u);
  EXPECT_EQ(rendertest::TextsReading(log(), "PERIODICO").size(), 1u);
  EXPECT_EQ(rendertest::TextsReading(log(), "Blackwater Ledger").size(), 1u);
  // The counter shows the selected index plus one beside the row count, so index 0 on an empty
  // page reads "1 of 0".
  const auto counter = rendertest::TextsReading(log(), "1 of 0");
  ASSERT_EQ(counter.size(), 1u);
  EXPECT_EQ(counter[0].y, L(243.0f) / static_cast<float>(H()));
}

TEST_P(MenuDrawOnScreenTest, EverySpriteIsDirectlyPrecededByDrawOrderZero) {
  AddPlainRows(5);
  bool pause = true;
  // A switch that is on adds the tick and its box to the sprites checked, beside the frame pieces
  // and row backgrounds.
  page.AddBoolOption("Pause clock", "", &pause, nullptr);
  DrawWithSelected(2);
  const auto& calls = log().All();
  std::size_t sprites = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (!calls[i].Is("GRAPHICS::DRAW_SPRITE")) continue;
    ++sprites;
    // Stops the test before calls[i - 1] is read if a sprite were the very first call.
    ASSERT_GT(i, 0u);
    EXPECT_TRUE(simtest::IsCall(&calls[i - 1], {"GRAPHICS::SET_SCRIPT_GFX_DRAW_ORDER", {0}}))
        << "before sprite " << calls[i].Text(1);
  }
  // Each sprite was found to have its own order call right before it, so equal totals mean that
  // nothing else sets the draw order, texts included.
  EXPECT_EQ(log().Count("GRAPHICS::SET_SCRIPT_GFX_DRAW_ORDER"), sprites);
}

TEST_P(MenuDrawOnScreenTest, TheSameMenuDrawnTwiceMakesTheSameCalls) {
  AddPlainRows(10);
  page.AddVectorOption("Weather", "Change the weather", {"Sunny", "Rain"}, nullptr);
  // Index 10 is the weather row after ten plain ones, so the repeated frame includes a selected
  // row with a choice, arrows and a footer.
  DrawWithSelected(10);
  std::vector<std::string> first;
  // Stored as strings because the second DrawWithSelected clears the log that these calls live in.
  for (const sim::LoggedCall& call : log().All()) first.push_back(sim::Describe(call));
  DrawWithSelected(10);
  std::vector<std::string> second;
  for (const sim::LoggedCall& call : log().All()) second.push_back(sim::Describe(call));
  EXPECT_EQ(first, second);
}

INSTANTIATE_TEST_SUITE_P(PrimaryScreens, MenuDrawOnScreenTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& screen) {
                           return ScreenName(screen.param);
                         });

// ---- The window of rows -----------------------------------------------------------

struct WindowCase {
  // Zero-based, as DrawMenuPage takes it; the counter text shows it plus one.
  int selected;
  // Zero until the selection passes the window's last slot, then selected - 8 + 1. Row 12 gives 5,
  // so rows 5 to 12 are shown.
  int firstShownRow;
  // Equals selected - firstShownRow. It stays at 7 once the page scrolls, because the selected row
  // is then the last one shown.
  int frameSlot;
  const char* topMarker;
  const char* bottomMarker;
  const char* counter;
};

// GoogleTest finds this by argument type and prints it in failure messages in place of the
// struct's raw bytes.
void PrintTo(const WindowCase& c, std::ostream* out) { *out << "selected " << c.selected; }

// Twenty rows, eight shown at once.
const WindowCase kWindowCases[] = {
    {3, 0, 3, "scroller_line_up", "scroller_arrow_bottom", "4 of 20"},
    {0, 0, 0, "scroller_line_up", "scroller_arrow_bottom", "1 of 20"},
    {7, 0, 7, "scroller_line_up", "scroller_arrow_bottom", "8 of 20"},
    {8, 1, 7, "scroller_arrow_top", "scroller_arrow_bottom", "9 of 20"},
    {12, 5, 7, "scroller_arrow_top", "scroller_arrow_bottom", "13 of 20"},
    {19, 12, 7, "scroller_arrow_top", "scroller_line_down", "20 of 20"},
};

// Runs every window case on every screen, 4 times 6 tests, so a scrolling error that shows only
// with a fractional pitch such as 38.4 is also caught.
class MenuWindowTest : public MenuDrawTest,
                       public testing::WithParamInterface<std::tuple<Screen, WindowCase>> {
 protected:
  MenuWindowTest() { UseScreen(std::get<0>(GetParam())); }
};

TEST_P(MenuWindowTest, EightOfTwentyRowsShowAroundTheSelection) {
  const WindowCase c = std::get<1>(GetParam());
  AddPlainRows(20);
  // Set here because the expected slots and markers in kWindowCases hold only for a window of
  // eight.
  page.maxVisible = 8;
  DrawWithSelected(c.selected);

  const auto labels = RowLabels();
  // Both size checks have to stop the test, since the loop below indexes the two lists up to 7.
  ASSERT_EQ(labels.size(), 8u);
  const auto backgrounds = rendertest::SpritesOf(log(), "selection_box_bg_1c");
  ASSERT_EQ(backgrounds.size(), 8u);
  for (int slot = 0; slot < 8; ++slot) {
    // Slot and row differ once the page scrolls: with row 8 selected, slot 0 shows "Row 1" and
    // slot 7 shows "Row 8", while the y positions stay those of the slots.
    EXPECT_EQ(labels[slot].text, "Row " + std::to_string(c.firstShownRow + slot));
    EXPECT_EQ(labels[slot].y, TextY(slot, 253.0f)) << "slot " << slot;
    EXPECT_EQ(backgrounds[slot].centreY,
              rendertest::SpriteY(static_cast<float>(slot) * R() + L(269.0f), H()))
        << "slot " << slot;
  }
  EXPECT_TRUE(CallsAre(SpriteCalls(0, 9), Frame(8, c.topMarker, c.bottomMarker)));
  // The selection frame follows the nine frame sprites directly, so it starts at index 9, before
  // any row background.
  EXPECT_TRUE(CallsAre(SpriteCalls(9, 4), SelectionFrame(c.frameSlot)));
  EXPECT_EQ(rendertest::TextsReading(log(), c.counter).size(), 1u);
  EXPECT_EQ(rendertest::TextsReading(log(), "About row " + std::to_string(c.selected)).size(), 1u)
      << "the selected row's footer";
}

INSTANTIATE_TEST_SUITE_P(TwentyRowsEightShown, MenuWindowTest,
                         testing::Combine(testing::ValuesIn(kScreens),
                                          testing::ValuesIn(kWindowCases)),
                         [](const testing::TestParamInfo<std::tuple<Screen, WindowCase>>& test) {
                           // Joins both parameters so that each name is unique, for example
                           // "1366x768_selected12".
                           return ScreenName(std::get<0>(test.param)) + "_selected" +
                                  std::to_string(std::get<1>(test.param).selected);
                         });

TEST_F(MenuDrawTest, TheMarkersTellOfHiddenRowsAtEverySelection) {
  struct Case {
    int rows;
    int visible;
  };
  // The cases cover a long page, the taller window, a page one row longer than its window, one
  // that fits exactly and one that leaves slots free.
  for (const Case c : {Case{20, 8}, Case{21, 12}, Case{9, 8}, Case{8, 8}, Case{3, 8}}) {
    // AddPlainRows appends, so without this the rows of the previous case would still be on the
    // page and the counts below would be wrong.
    page.rows.clear();
    AddPlainRows(c.rows);
    page.maxVisible = c.visible;
    for (int selected = 0; selected < c.rows; ++selected) {
      SCOPED_TRACE("row " + std::to_string(selected) + " of " + std::to_string(c.rows) + ", " +
                   std::to_string(c.visible) + " shown");
      DrawWithSelected(selected);
      const auto frame = SpriteCalls(0, 9);
      ASSERT_EQ(frame.size(), 9u);
      // Below: an arrow on a page longer than its window, except on its last row.
      const bool longerPage = c.rows > c.visible;
      // With nine rows and eight visible, selecting row 7 shows rows 0 to 7 and hides row 8, hence
      // an arrow. Selecting row 8 shows rows 1 to 8, hence a line.
      EXPECT_EQ(frame[8]->Text(1), longerPage && selected != c.rows - 1 ? "scroller_arrow_bottom"
                                                                        : "scroller_line_down");
      // The window starts at row 0 while the selection is below `visible`. From there on it starts
      // at selected - visible + 1, which is at least 1, so a row is hidden above.
      EXPECT_EQ(frame[5]->Text(1),
                selected >= c.visible ? "scroller_arrow_top" : "scroller_line_up");
    }
  }
}

TEST_F(MenuDrawTest, SlotTwosBackgroundIsCentredAt377PixelsOnAFullHdScreen) {
  AddPlainRows(4);
  DrawWithSelected(0);
  const auto backgrounds = rendertest::SpritesOf(log(), "selection_box_bg_1c");
  ASSERT_EQ(backgrounds.size(), 4u);
  // Written with plain numbers instead of the fixture's helpers, so a mistake shared by R, L and
  // ByCentre would show up here. Slot 2 is 2 * 54 = 108 pixels down, and 108 + 269 = 377.
  EXPECT_EQ(backgrounds[2].centreY, 377.0f * (1.0f / 1080.0f));
  EXPECT_EQ(backgrounds[2].centreX, 312.5f * (1.0f / 1920.0f));
  EXPECT_EQ(backgrounds[2].width, 445.0f * (1.0f / 1920.0f));
  EXPECT_EQ(backgrounds[2].height, 50.0f * (1.0f / 1080.0f));
  EXPECT_EQ(backgrounds[2].colour, (drawcalls::Rgba{50, 50, 50, 110}));
}

TEST_F(MenuDrawTest, ALongerPageShowsTwelveRowsWhenItsWindowHoldsTwelve) {
  AddPlainRows(24);
  page.maxVisible = 12;
  // The window ends at the selection: 15 - 12 + 1 = 4, so rows 4 to 15 are shown and the frame is
  // in slot 11. Rows 0 to 3 and 16 to 23 stay hidden, which is why both markers are arrows.
  DrawWithSelected(15);
  const auto labels = RowLabels();
  ASSERT_EQ(labels.size(), 12u);
  EXPECT_EQ(labels.front().text, "Row 4");
  EXPECT_EQ(labels.back().text, "Row 15");
  EXPECT_TRUE(
      CallsAre(SpriteCalls(0, 9), Frame(12, "scroller_arrow_top", "scroller_arrow_bottom")));
  EXPECT_TRUE(CallsAre(SpriteCalls(9, 4), SelectionFrame(11)));
}

// ---- Row kinds and the footer -------------------------------------------------------

TEST_F(MenuDrawTest, RowsAreLayeredAfterTheHeaderEachWithItsFooterRightAfterItWhenSelected) {
  page.AddRegularOption("Blackwater Ledger No. 72", "Buy this edition", nullptr);
  Option* caption = page.AddRegularOption("Editions", "never shown", nullptr);
  // A caption loses its background and its footer but still takes up a slot and counts in "1 of
  // 5".
  caption->isUnselectable = true;
  page.AddVectorOption("Weather", "Change the weather", {"Sunny", "Rain"}, nullptr);
  bool paused = true;
  page.AddBoolOption("Pause clock", "Stop the clock", &paused, nullptr);
  page.AddSubmenuOption("Time", "Set the clock", 3);
  DrawWithSelected(0);

  // The footer text follows the selected row's own label and comes before the next row, even
  // though it is placed at the bottom of the menu. The unselected weather row shows its bare
  // choice, and the tick is drawn before its box.
  const std::vector<std::string> expected = {"sprite inkroller_1a",
                                             "sprite menu_header_1a",
                                             "sprite menu_bar",
                                             "sprite scroller_left_top",
                                             "sprite scroller_right_top",
                                             "sprite scroller_line_up",
                                             "sprite scroller_left_bottom",
                                             "sprite scroller_right_bottom",
                                             "sprite scroller_line_down",
                                             "sprite crafting_highlight_l",
                                             "sprite crafting_highlight_r",
                                             "sprite crafting_highlight_t",
                                             "sprite crafting_highlight_b",
                                             "text PERIODICO",
                                             "text Blackwater Ledger",
                                             "text 1 of 5",
                                             "sprite selection_box_bg_1c",
                                             "text Blackwater Ledger No. 72",
                                             "text Buy this edition",
                                             "text Editions",
                                             "sprite selection_box_bg_1c",
                                             "text Weather",
                                             "text Sunny",
                                             "sprite selection_box_bg_1c",
                                             "text Pause clock",
                                             "sprite tick",
                                             "sprite tick_box",
                                             "sprite selection_box_bg_1c",
                                             "text Time"};
  EXPECT_EQ(rendertest::DrawOrder(log()), expected);
}

TEST_F(MenuDrawTest, ASelectableRowHasABackgroundAndALeftLabelAndACaptionIsCentredWithout) {
  page.AddSubmenuOption("Time", "Set the clock", 3);
  Option* caption = page.AddRegularOption("Editions", "", nullptr);
  caption->isUnselectable = true;
  DrawWithSelected(0);

  // The comparison covers all backgrounds of the frame, so a second one behind the caption would
  // fail it.
  EXPECT_TRUE(CallsAre(SpriteCallsOf("selection_box_bg_1c"),
                       {ByCentre("generic_textures", "selection_box_bg_1c", 312.5f, 269.0f, 445, 50,
                                 50, 50, 50, 110)}))
      << "one background, in slot 0: the caption in slot 1 has none";
}

TEST_F(MenuDrawTest, EachKindOfTextHasItsFontAlignmentSizePlaceAndColour) {
  page.AddVectorOption("Weather", "Change the weather", {"Sunny", "Rain"}, nullptr);
  page.AddRegularOption("Editions", "", nullptr)->isUnselectable = true;
  page.AddNumericVectorOption("Hour", "", 24, "", "", nullptr);
  page.AddSubmenuOption("Time", "Set the clock", 3);
  DrawWithSelected(0);

  // Left-aligned text takes a plain fraction of the screen width, unlike the centred texts, which
  // use the -1 to 1 scale of CentredX.
  const float left = 98.0f / 1920.0f;
  // The arrow images are part of the value's text, which is why the selected weather row has to be
  // looked up by this whole string. "Hour" isn't selected and its value reads just "0".
  const std::string arrows =
      "<img src='img://menu_textures/selection_arrow_left' height='18' width='18'/> Sunny "
      "<img src='img://menu_textures/selection_arrow_right' height='18' width='18'/>";
  // Positions follow the order of adding: Weather in slot 0, Editions in 1, Hour in 2 and Time in
  // 3. With four rows the counter's y is (4 * 54 + 243) / 1080 = 459 / 1080.
  const std::vector<std::pair<std::string, TextLook>> texts = {
      {"PERIODICO", {"title", "Center", 45, 0, 0, CentredX(), 81.25f / 1080.0f, kTextColour}},
      {"Blackwater Ledger",
       {"title", "Center", 22, 0, 0, CentredX(), 172.0f / 1080.0f, kTextColour}},
      {"1 of 4",
       {"body", "Right", 20, 1920 - 535, -1, 0.0f, (4.0f * R() + 243.0f) / 1080.0f,
        kCounterColour}},
      {"Weather", {"body", "Left", 22, 0, 0, left, TextY(0, 253.0f), kTextColour}},
      {arrows, {"body", "Right", 22, 1920 - 527, 0, 0.0f, TextY(0, 253.0f), kWhite}},
      {"Change the weather",
       {"body", "Center", 18, 0, 0, CentredX(), 977.5f / 1080.0f, kTextColour}},
      {"Editions", {"title", "Center", 22, 0, 0, CentredX(), TextY(1, 253.0f), kTextColour}},
      {"Hour", {"body", "Left", 22, 0, 0, left, TextY(2, 253.0f), kTextColour}},
      {"0", {"body", "Right", 22, 1920 - 527, 0, 0.0f, TextY(2, 253.0f), kTextColour}},
      {"Time", {"body", "Left", 22, 0, 0, left, TextY(3, 253.0f), kTextColour}},
  };
  for (const auto& [text, look] : texts) {
    SCOPED_TRACE(text);
    const auto drawn = rendertest::TextsReading(log(), text);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(DrawnAs(drawn[0], look));
  }
  // The listed texts all differ and each was found exactly once, so an equal total proves that the
  // frame contains no further text, not even an empty one.
  EXPECT_EQ(rendertest::Texts(log()).size(), texts.size()) << "and no other text";
}

struct SwitchCase {
  const char* name;
  // When false, the option is given a null pointer and `byte` plays no part.
  bool bound;
  // Held as a raw byte, not a bool, so that a value other than 0 and 1 can be tried.
  unsigned char byte;
  bool ticked;
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class MenuSwitchTest : public MenuDrawTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(MenuSwitchTest, TheTickShowsOnlyWhileTheBoundByteIsOne) {
  const SwitchCase c = GetParam();
  bool flag = false;
  // Assigning 2 to a bool would store 1, and the OtherByte case would turn into the On case.
  // Copying the byte keeps its value.
  std::memcpy(&flag, &c.byte, 1);  // the byte as the game may have left it
  // Puts the switch in slot 1, so its tick must follow the row: 54 + 269 = 323 pixels, not the 269
  // of slot 0.
  page.AddRegularOption("Clock", "", nullptr);
  page.AddBoolOption("Pause clock", "", c.bound ? &flag : nullptr, nullptr);
  DrawWithSelected(0);

  std::vector<ExpectedCall> expected;
  const float tickY = 1.0f * R() + 269.0f;
  if (c.ticked) {
    expected.push_back(
        ByCentre("generic_textures", "tick", 510, tickY, 30, 30, 255, 255, 255, 255));
  }
  expected.push_back(
      ByCentre("generic_textures", "tick_box", 510, tickY, 30, 30, 255, 255, 255, 255));
  // The switch is the last row, so its sprites end the list. Only as many sprites as expected are
  // taken from the end, hence an unwanted tick just before the box would not be seen here; the
  // count below catches it.
  EXPECT_TRUE(
      CallsAre(SpriteCalls(SpriteCalls().size() - expected.size(), expected.size()), expected));
  EXPECT_EQ(rendertest::SpritesOf(log(), "tick").size(), c.ticked ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(BoundFlags, MenuSwitchTest,
                         testing::Values(SwitchCase{"On", true, 1, true},
                                         SwitchCase{"Off", true, 0, false},
                                         SwitchCase{"OtherByte", true, 2, false},
                                         SwitchCase{"NullFlag", false, 0, false}),
                         [](const testing::TestParamInfo<SwitchCase>& test) {
                           return std::string(test.param.name);
                         });

TEST_F(MenuDrawTest, TheFooterIsTheSelectedRowsDescriptionCentredUnderTheSeparator) {
  AddPlainRows(3);
  DrawWithSelected(1);
  const auto footer = rendertest::TextsReading(log(), "About row 1");
  ASSERT_EQ(footer.size(), 1u);
  // The separator is centred at 971.5 and 2 pixels high, so it ends at 972.5, five pixels above
  // this text.
  EXPECT_TRUE(
      DrawnAs(footer[0], {"body", "Center", 18, 0, 0, CentredX(), 977.5f / 1080.0f, kTextColour}));
  EXPECT_TRUE(rendertest::TextsReading(log(), "About row 0").empty());
  EXPECT_TRUE(rendertest::TextsReading(log(), "About row 2").empty());
}

TEST_F(MenuDrawTest, ASelectedCaptionGetsNoFooter) {
  AddPlainRows(2);
  // The row keeps the description that AddPlainRows gave it, so its footer is missing because the
  // row is a caption and not because there is nothing to show.
  page.rows[1]->isUnselectable = true;
  DrawWithSelected(1);
  EXPECT_TRUE(rendertest::TextsReading(log(), "About row 1").empty());
  // The total also rules out an empty footer text, which the search for "About row 1" would not
  // notice.
  EXPECT_EQ(rendertest::Texts(log()).size(), 3u + 2u) << "title, subtitle, counter and two labels";
}

TEST_F(MenuDrawTest, ASelectedRowWithoutFooterDrawsAnEmptyFooter) {
  page.AddRegularOption("Blackwater Ledger No. 73", "", nullptr);
  DrawWithSelected(0);
  // A selectable row always gets its footer draw, even with nothing to say, whereas a selected
  // caption gets none. The one match also shows that no other text of the frame is empty.
  const auto empty = rendertest::TextsReading(log(), "");
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_TRUE(
      DrawnAs(empty[0], {"body", "Center", 18, 0, 0, CentredX(), 977.5f / 1080.0f, kTextColour}));
}

TEST_F(MenuDrawTest, ALabelWithFormatTokensIsDrawnAsWritten) {
  // Both label and footer carry printf-style tokens. If either were used as a format string, the
  // tokens would be replaced or would read arguments that don't exist, so the texts must come out
  // character for character.
  page.AddRegularOption("100% %s %n %d", "%s%s%s%s%n", nullptr);
  DrawWithSelected(0);
  EXPECT_EQ(rendertest::TextsReading(log(), "100% %s %n %d").size(), 1u);
  EXPECT_EQ(rendertest::TextsReading(log(), "%s%s%s%s%n").size(), 1u);
}

TEST_F(MenuDrawTest, AGameWindowNarrowerThanTheScreenShrinksEveryText) {
  // Changed after the fixture has set up the 1920-pixel screen, so only the game window is
  // narrower. Text sizes then shrink by 1280 / 1920, two thirds.
  g_WindowWidth = 1280;
  AddPlainRows(1);
  DrawWithSelected(0);
  EXPECT_EQ(rendertest::TextsReading(log(), "PERIODICO").at(0).size, "30");
  // Shows that the size is cut down and not rounded: 22 * 1280 / 1920 is 14.67 and gives 14. The
  // counter's 20 gives 13.33 and then 13, while 45 and 18 divide evenly into 30 and 12.
  EXPECT_EQ(rendertest::TextsReading(log(), "Row 0").at(0).size, "14");
  EXPECT_EQ(rendertest::TextsReading(log(), "1 of 1").at(0).size, "13");
  EXPECT_EQ(rendertest::TextsReading(log(), "About row 0").at(0).size, "12");
}

// ---- Screens of every height ---------------------------------------------------------

// From 1080 pixels tall up, every call of an open page is the layout in its own
// pixels: written here from the drawing rules with the layout's numbers.
class TallScreenTest : public MenuDrawOnScreenTest {
 protected:
  // Adds the order call with each sprite, because the test compares the complete log and not only
  // the sprites.
  static void AddSprite(std::vector<ExpectedCall>& calls, ExpectedCall sprite) {
    calls.push_back({"GRAPHICS::SET_SCRIPT_GFX_DRAW_ORDER", {0}});
    calls.push_back(std::move(sprite));
  }
  // A text as the text rule draws it with the game window as wide as the screen:
  // its colour, the text value of the filled markup, the draw at its fractions.
  void AddText(std::vector<ExpectedCall>& calls, const std::string& text, const char* face,
               const char* align, int size, float x, float y, Colour colour,
               int letterSpacing = 0) const {
    // The pixels are used without L, which holds only on screens whose layout scale is 1.
    const float w = static_cast<float>(W());
    const bool right = std::string(align) == "Right";
    const bool centre = std::string(align) == "Center";
    const std::string markup = "<TEXTFORMAT RIGHTMARGIN='" +
                               std::to_string(right ? W() - static_cast<int>(x) : 0) +
                               "'><P ALIGN='" + align + "'><FONT FACE='$" + face +
                               "' LETTERSPACING='" + std::to_string(letterSpacing) + "' SIZE='" +
                               std::to_string(size) + "'>~s~" + text + "</FONT></P><TEXTFORMAT>";
    // Each alignment has its own x: right-aligned text uses 0 and relies on its margin, centred
    // text uses the -1 to 1 scale, and left-aligned text a plain fraction. At 1920 wide, 98 gives
    // 0.051 for left and 312.5 gives -0.674 for centre.
    const float xFraction = right ? 0.0f : centre ? 2.0f * (x / w) - 1.0f : x / w;
    // Three calls per text, and their order counts: the colour is set first, then the markup is
    // made into a text value, then that value is drawn. The log shows the drawn value as the
    // markup itself.
    calls.push_back({"UIDEBUG::_BG_SET_TEXT_COLOR", {colour.r, colour.g, colour.b, colour.a}});
    calls.push_back({"MISC::VAR_STRING", {10, "LITERAL_STRING", markup}});
    calls.push_back(
        {"UIDEBUG::_BG_DISPLAY_TEXT", {markup, xFraction, y / static_cast<float>(H())}});
  }
};

TEST_P(TallScreenTest, EveryCallOfAnOpenPageIsTheLayoutInItsOwnPixels) {
  page.AddRegularOption("Blackwater Ledger No. 72", "Buy this edition", nullptr);
  page.AddRegularOption("Editions", "", nullptr)->isUnselectable = true;
  page.AddVectorOption("Weather", "Change the weather", {"Sunny", "Rain"}, nullptr);
  bool paused = true;
  page.AddBoolOption("Pause clock", "", &paused, nullptr);
  page.AddSubmenuOption("Time", "", 3);
  // Selects the weather row, so the frame contains arrows, a footer and the selection pieces in
  // slot 2, with a caption above it and plain rows below.
  DrawWithSelected(2);

  const Colour white{255, 255, 255, 255};
  const Colour text{245, 245, 245, 255};
  const Colour frame{204, 0, 0, 255};
  const Colour row{50, 50, 50, 110};
  // Only the pitch depends on the screen here: slot(5) is 270 at 1080 pixels tall, 300 at 1200 and
  // 360 at 1440, while the offsets added to it stay the same.
  const auto slot = [this](int k) { return static_cast<float>(k) * R(); };
  // Neither of the menu's texture dictionaries is loaded yet: each is asked for again first.
  std::vector<ExpectedCall> calls = {
      {"TXD::HAS_STREAMED_TEXTURE_DICT_LOADED", {"generic_textures"}},
      {"TXD::REQUEST_STREAMED_TEXTURE_DICT", {"generic_textures", false}},
      {"TXD::HAS_STREAMED_TEXTURE_DICT_LOADED", {"menu_textures"}},
      {"TXD::REQUEST_STREAMED_TEXTURE_DICT", {"menu_textures", false}}};
  // From here on the expected calls are appended in drawing order, since the comparison at the end
  // goes through the whole log. A new drawing step in the menu has to be added at its exact place.
  AddSprite(calls, ByTopLeft("generic_textures", "inkroller_1a", 25, 25, 575, 1025, 0, 0, 0, 230));
  AddSprite(calls,
            ByTopLeft("generic_textures", "menu_header_1a", 90, 51, 445, 110, 255, 255, 255, 255));
  AddSprite(calls,
            ByCentre("generic_textures", "menu_bar", 312.5f, 971.5f, 445, 2, 255, 255, 255, 175));
  AddSprite(calls, ByTopLeft("menu_textures", "scroller_left_top", 90, 215, 207.5f, 25, 255, 255,
                             255, 255));
  AddSprite(calls, ByTopLeft("menu_textures", "scroller_right_top", 327.5f, 215, 207.5f, 25, 255,
                             255, 255, 255));
  AddSprite(calls, ByCentre("menu_textures", "scroller_line_up", 312.5f, 227.5f, 30, 25, 255, 255,
                            255, 255));
  AddSprite(calls, ByTopLeft("menu_textures", "scroller_left_bottom", 90, slot(5) + 244.0f, 207.5f,
                             25, 255, 255, 255, 255));
  AddSprite(calls, ByTopLeft("menu_textures", "scroller_right_bottom", 327.5f, slot(5) + 244.0f,
                             207.5f, 25, 255, 255, 255, 255));
  AddSprite(calls, ByCentre("menu_textures", "scroller_line_down", 312.5f, slot(5) + 256.5f, 30, 25,
                            255, 255, 255, 255));
  AddSprite(calls, ByCentre("menu_textures", "crafting_highlight_l", 87, slot(2) + 269.0f, 19, 54,
                            frame.r, frame.g, frame.b, frame.a));
  AddSprite(calls, ByCentre("menu_textures", "crafting_highlight_r", 538, slot(2) + 269.0f, 19, 54,
                            frame.r, frame.g, frame.b, frame.a));
  AddSprite(calls, ByCentre("menu_textures", "crafting_highlight_t", 312.5f, slot(2) + 247.0f, 453,
                            22, frame.r, frame.g, frame.b, frame.a));
  AddSprite(calls, ByCentre("menu_textures", "crafting_highlight_b", 312.5f, slot(2) + 291.0f, 453,
                            22, frame.r, frame.g, frame.b, frame.a));
  AddText(calls, "PERIODICO", "title", "Center", 45, 312.5f, 81.25f, text);
  AddText(calls, "Blackwater Ledger", "title", "Center", 22, 312.5f, 172.0f, text);
  // The -1 is the letter spacing, which only the counter uses; the other texts keep the default 0.
  AddText(calls, "3 of 5", "body", "Right", 20, 535.0f, slot(5) + 243.0f, {144, 144, 144, 230}, -1);
  // Appends to `calls` at once, so each use must stand right before the label of its row. Row 1 is
  // a caption and has no such call.
  const auto rowBackground = [&](int k) {
    AddSprite(calls, ByCentre("generic_textures", "selection_box_bg_1c", 312.5f, slot(k) + 269.0f,
                              445, 50, row.r, row.g, row.b, row.a));
  };
  rowBackground(0);
  AddText(calls, "Blackwater Ledger No. 72", "body", "Left", 22, 98.0f, slot(0) + 253.0f, text);
  AddText(calls, "Editions", "title", "Center", 22, 312.5f, slot(1) + 253.0f, text);
  rowBackground(2);
  AddText(calls, "Weather", "body", "Left", 22, 98.0f, slot(2) + 253.0f, text);
  AddText(calls,
          "<img src='img://menu_textures/selection_arrow_left' height='18' width='18'/> Sunny "
          "<img src='img://menu_textures/selection_arrow_right' height='18' width='18'/>",
          "body", "Right", 22, 527.0f, slot(2) + 253.0f, white);
  // The footer belongs to the selected row, so it comes before the background of row 3.
  AddText(calls, "Change the weather", "body", "Center", 18, 312.5f, 977.5f, text);
  rowBackground(3);
  AddText(calls, "Pause clock", "body", "Left", 22, 98.0f, slot(3) + 253.0f, text);
  AddSprite(calls, ByCentre("generic_textures", "tick", 510, slot(3) + 269.0f, 30, 30, 255, 255,
                            255, 255));
  AddSprite(calls, ByCentre("generic_textures", "tick_box", 510, slot(3) + 269.0f, 30, 30, 255, 255,
                            255, 255));
  rowBackground(4);
  AddText(calls, "Time", "body", "Left", 22, 98.0f, slot(4) + 253.0f, text);

  // Takes in every logged call, so an extra one fails as surely as a missing or misplaced one.
  EXPECT_TRUE(CallsAre(simtest::AllOf(log()), calls));
}

// These screens all have a layout scale of 1, as the unscaled numbers in the test require. They
// differ in width and pitch, which separates what follows the screen from what stays fixed.
INSTANTIATE_TEST_SUITE_P(FromTenEightyUp, TallScreenTest,
                         testing::Values(rendertest::kFullHd, rendertest::kQuadHd,
                                         rendertest::kUltraWide, rendertest::kWideUxga),
                         [](const testing::TestParamInfo<Screen>& screen) {
                           return ScreenName(screen.param);
                         });

// Below 1080 pixels the whole layout shrinks with the screen, so the menu
// stays on it and keeps its shape; the row pitch follows the screen as ever.
class ShortScreenTest : public MenuDrawOnScreenTest {
 protected:
  // Every selection of a long page, down to its last row.
  void ExpectEverySelectionFits(int rows, int shown) {
    AddPlainRows(rows);
    page.maxVisible = shown;
    // Covers both phases of the window: the frame first moves down through the slots, then stays
    // in the last one while the rows scroll. Failures don't stop the loop, so every selection that
    // doesn't fit is reported.
    for (int selected = 0; selected < rows; ++selected) {
      DrawWithSelected(selected);
      EXPECT_TRUE(
          simtest::MenuFitsTheScreen(simtest::AllOf(log()), W(), "Row " + std::to_string(selected)))
          << "row " << selected << " of " << rows << " selected";
    }
  }
};

TEST_P(ShortScreenTest, ATwentyRowPageFitsAtEverySelectionDownToItsEnd) {
  ExpectEverySelectionFits(20, 8);
}

TEST_P(ShortScreenTest, ThePageWithTheTallestWindowFitsAtEverySelectionDownToItsEnd) {
  // The tightest case in height. At 1366x768 twelve rows take 460.8 pixels and the lower bar ends
  // near 652, which still leaves room above the separator at about 691.
  ExpectEverySelectionFits(21, 12);  // as the weather page
}

TEST_P(ShortScreenTest, WithANarrowerGameWindowTheTextShrinksWithTheScreenAndThenTheWindow) {
  // Half the screen's width, so the text shrinks twice: once with the layout and once with the
  // window.
  g_WindowWidth = W() / 2;
  AddPlainRows(1);
  DrawWithSelected(0);
  const auto title = rendertest::TextsReading(log(), "PERIODICO");
  ASSERT_EQ(title.size(), 1u);
  // The order of the two steps matters, as the first rounds to a whole size and the second cuts
  // down. At 1280x720 the 45 becomes 30, and 30 * 640 / 1280 gives 15.
  EXPECT_EQ(title[0].size, std::to_string(Size(45) * (W() / 2) / W()));
  EXPECT_EQ(title[0].y, L(81.25f) / static_cast<float>(H())) << "positions follow the screen only";
}

// Each of these is shorter than 1080 pixels and has a scale of its height over 1080. The
// 1024-pixel screen is the narrowest, so it tests the fit in width most.
INSTANTIATE_TEST_SUITE_P(ShorterThanTenEighty, ShortScreenTest,
                         testing::Values(rendertest::kHd, rendertest::kLaptop, rendertest::kHdPlus,
                                         rendertest::kXga),
                         [](const testing::TestParamInfo<Screen>& screen) {
                           return ScreenName(screen.param);
                         });

TEST_F(MenuDrawTest, UnscaledOnAShortScreenTheMenuWouldFallOffItAndItsRowsOverlap) {
  UseScreen(rendertest::kLaptop);
  // Has to come after UseScreen, which runs the reading of the screen again. The pitch stays at
  // the 38.4 of this screen, so only the lengths and text sizes are unscaled.
  g_LayoutScale = 1.0f;  // the layout as it is made for 1080
  AddPlainRows(20);
  DrawWithSelected(19);
  const simtest::DrawnMenu drawn(simtest::AllOf(log()), W());
  // The counterpart of ShortScreenTest: it shows that shrinking the layout is what keeps the menu
  // in place, as the same page at full size fails both checks.
  EXPECT_FALSE(simtest::EverythingOnTheScreen(drawn)) << "the backdrop reaches y 1050 of 768";
  EXPECT_FALSE(simtest::RowBackgroundsKeepApart(drawn)) << "50-pixel rows at a pitch of 38.4";
}

// ---- Pages and selections the menu never makes --------------------------------------

TEST_F(MenuDrawTest, APageShowingFewerThanOneRowShowsTheSelectedRowAlone) {
  AddPlainRows(5);
  // Zero, a small negative and the lowest int all have to act as a window of one row. INT_MIN is
  // included because subtracting it from a selection would overflow an int.
  for (const int maxVisible : {0, -3, INT_MIN}) {
    page.maxVisible = maxVisible;
    DrawWithSelected(2);
    const auto labels = RowLabels();
    ASSERT_EQ(labels.size(), 1u) << "maxVisible " << maxVisible;
    EXPECT_EQ(labels[0].text, "Row 2");
    EXPECT_EQ(labels[0].y, TextY(0, 253.0f));
    // The window is row 2 alone, with rows 0 and 1 hidden above and 3 and 4 below, so both markers
    // are arrows and the frame is sized for one slot.
    EXPECT_TRUE(
        CallsAre(SpriteCalls(0, 9), Frame(1, "scroller_arrow_top", "scroller_arrow_bottom")));
    EXPECT_TRUE(CallsAre(SpriteCalls(9, 4), SelectionFrame(0)));
  }
}

TEST_F(MenuDrawTest, ASelectionOutsideThePageDrawsOnlyRowsThatExistInTheWindow) {
  AddPlainRows(20);
  // Just before the first row, just past the last, further past, and both int limits, where adding
  // or subtracting one can overflow. No number of rows is demanded, only that those drawn exist.
  for (const int selected : {-1, 20, 25, INT_MAX, INT_MIN}) {
    DrawWithSelected(selected);
    for (const TextDraw& label : RowLabels()) {
      // Skips the four characters of "Row ", which RowLabels guarantees at the start of each
      // label.
      const int row = std::stoi(label.text.substr(4));
      EXPECT_GE(row, 0);
      EXPECT_LT(row, 20);
    }
    for (const SpriteDraw& box : rendertest::SpritesOf(log(), "selection_box_bg_1c")) {
      // Backgrounds must stay within slots 0 to 7, with centres from 269 to 7 * 54 + 269 = 647
      // pixels. The bounds use SpriteY, so a box exactly on a bound compares equal.
      EXPECT_GE(box.centreY, rendertest::SpriteY(269.0f, 1080)) << "selected " << selected;
      EXPECT_LE(box.centreY, rendertest::SpriteY(7.0f * 54.0f + 269.0f, 1080))
          << "selected " << selected;
    }
    EXPECT_TRUE(rendertest::TextsReading(log(), "About row " + std::to_string(selected)).empty());
  }
  // Drawn again because the loop left the frame of INT_MIN in the log. The counter adds one to the
  // index, and 2147483647 + 1 doesn't fit in 32 signed bits, so the sum has to be made in a wider
  // type.
  DrawWithSelected(INT_MAX);
  EXPECT_EQ(rendertest::TextsReading(log(), "2147483648 of 20").size(), 1u)
      << "the counter does not wrap";
}

}  // namespace
