// DrawMenuPage: the page the menu shows, once per frame while it is open.
// Later draws cover earlier ones, so the order below is the order on the
// screen.
//
//   Layout: positions and sizes in layout pixels, colours
//   Pieces of the layout, scaled to the screen
//   The window of rows: which rows show, in which slot, and the markers
//   DrawMenuFrame, DrawSelectionHighlight, DrawPageCounter
//   The rows: DrawRow, DrawVectorRow, DrawBoolRow
//   DrawMenuPage
#include "render/MenuDraw.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "menu/Option.h"
#include "render/MenuTextures.h"
#include "render/ScreenMetrics.h"
#include "render/Sprite.h"
#include "render/StyledText.h"

namespace {

// ---- Layout: positions and sizes in layout pixels, colours -------------------

// Layout pixels are pixels of a screen 1080 pixels tall (ScreenMetrics.h).

// The menu is a 445-pixel column from x 90, centred on x 312.5.
constexpr float kMenuLeft = 90.0f;
constexpr float kMenuWidth = 445.0f;
constexpr float kMenuCentreX = 312.5f;

// The dark backdrop behind the whole menu.
constexpr float kBackdropLeft = 25.0f;
constexpr float kBackdropTop = 25.0f;
constexpr float kBackdropWidth = 575.0f;
constexpr float kBackdropHeight = 1025.0f;
// The header image carrying the title and subtitle.
constexpr float kHeaderTop = 51.0f;
constexpr float kHeaderHeight = 110.0f;
// The thin separator line above the footer.
constexpr float kSeparatorCentreY = 971.5f;
constexpr float kSeparatorHeight = 2.0f;
// A scroller bar: two halves with a 30-pixel gap for the marker on the centre line.
constexpr float kScrollerHalfWidth = 207.5f;
constexpr float kScrollerRightHalfLeft = 327.5f;
constexpr float kScrollerHeight = 25.0f;
constexpr float kMarkerWidth = 30.0f;
constexpr float kMarkerHeight = 25.0f;
constexpr float kTopScrollerTop = 215.0f;
constexpr float kTopMarkerCentreY = 227.5f;
// The bottom bar sits right under the last shown slot: these are offsets
// below the shown rows' height.
constexpr float kBottomScrollerTop = 244.0f;
constexpr float kBottomMarkerCentreY = 256.5f;

// The selection frame: four red pieces around the selected slot.
constexpr float kFrameSideLeftX = 87.0f;
constexpr float kFrameSideRightX = 538.0f;
constexpr float kFrameSideCentreY = 269.0f;
constexpr float kFrameSideWidth = 19.0f;
constexpr float kFrameSideHeight = 54.0f;
constexpr float kFrameTopCentreY = 247.0f;
constexpr float kFrameBottomCentreY = 291.0f;
constexpr float kFrameEdgeWidth = 453.0f;
constexpr float kFrameEdgeHeight = 22.0f;

// Header texts.
constexpr float kTitleY = 81.25f;
constexpr int kTitleSize = 45;
constexpr float kSubtitleY = 172.0f;
constexpr int kSubtitleSize = 22;

// The row counter, right-aligned at the menu's right edge on the bottom bar.
constexpr float kCounterRightX = 535.0f;
constexpr float kCounterTop = 243.0f;  // below the shown rows' height
constexpr int kCounterSize = 20;
constexpr int kCounterLetterSpacing = -1;

// A row slot, offsets from the slot's top.
constexpr float kRowBackgroundCentreY = 269.0f;
constexpr float kRowBackgroundHeight = 50.0f;
constexpr float kRowTextY = 253.0f;
constexpr float kRowLabelLeftX = 98.0f;
constexpr float kRowValueRightX = 527.0f;
constexpr int kRowTextSize = 22;
constexpr float kTickCentreX = 510.0f;
constexpr float kTickSize = 30.0f;

// The selected row's description under the separator.
constexpr float kFooterY = 977.5f;
constexpr int kFooterSize = 18;

constexpr int kNoLetterSpacing = 0;

constexpr std::string_view kArrowLeft =
    "<img src='img://menu_textures/selection_arrow_left' height='18' width='18'/> ";
constexpr std::string_view kArrowRight =
    " <img src='img://menu_textures/selection_arrow_right' height='18' width='18'/>";

constexpr Colour kBackdropColour{0, 0, 0, 230};
constexpr Colour kWhite{255, 255, 255, 255};
constexpr Colour kSeparatorColour{255, 255, 255, 175};
constexpr Colour kSelectionFrameColour{204, 0, 0, 255};
constexpr Colour kRowBackgroundColour{50, 50, 50, 110};
constexpr Colour kTextColour{245, 245, 245, 255};
constexpr Colour kCounterColour{144, 144, 144, 230};

// ---- Pieces of the layout, scaled to the screen ----------------------------------

// Every position and size below is layout pixels, scaled to the screen here;
// `rowsAbove` is the height of the row slots above the piece, already in screen
// pixels, since the row pitch follows the screen by itself.
void LayoutSpriteByCentre(const char* dictionary, const char* name, float x, float y, float width,
                          float height, Colour colour, float rowsAbove = 0.0f) {
  DrawSpriteByCentre(dictionary, name, ScaledLayout(x), rowsAbove + ScaledLayout(y),
                     ScaledLayout(width), ScaledLayout(height), colour);
}

void LayoutSpriteByTopLeft(const char* dictionary, const char* name, float left, float top,
                           float width, float height, Colour colour, float rowsAbove = 0.0f) {
  DrawSpriteByTopLeft(dictionary, name, ScaledLayout(left), rowsAbove + ScaledLayout(top),
                      ScaledLayout(width), ScaledLayout(height), colour);
}

void LayoutText(std::string_view text, int font, Colour colour, TextAlign align, int size, float x,
                float y, float rowsAbove = 0.0f, int letterSpacing = kNoLetterSpacing) {
  DrawStyledText(text, font, colour.r, colour.g, colour.b, colour.a, align, ScaledTextSize(size),
                 ScaledLayout(x), rowsAbove + ScaledLayout(y), letterSpacing);
}

// ---- The window of rows --------------------------------------------------------

// The page as one frame sees it: N rows, V shown at once, s selected. Worked
// in 64 bits so no index arithmetic can overflow. A page that would show fewer
// than one row shows one, so every slot, frame and marker stays on the menu.
class PageWindow {
 public:
  PageWindow(const Submenu& page, std::int32_t selectedIndex)
      : rows_(static_cast<std::int64_t>(page.rows.size())),
        visible_(std::max<std::int64_t>(page.maxVisible, 1)),
        selected_(selectedIndex) {}

  std::int64_t rowCount() const { return rows_; }
  std::int64_t selected() const { return selected_; }
  // How many slots the rows fill: the smaller of N and V.
  std::int64_t shownSlots() const { return std::min(rows_, visible_); }

  // While the selection is among the first V rows they show in their own
  // slots; after that the window ends at the selection, in the last slot.
  std::optional<std::int64_t> SlotOf(std::int64_t rowIndex) const {
    if (selected_ <= visible_ - 1 && rowIndex <= visible_ - 1) return rowIndex;
    if (selected_ - visible_ < rowIndex && rowIndex <= selected_) {
      return rowIndex - selected_ - 1 + visible_;
    }
    return std::nullopt;
  }
  // The selection frame's slot, which always holds the selected row.
  std::int64_t FrameSlot() const { return selected_ < visible_ - 1 ? selected_ : visible_ - 1; }
  // The positions of the rows in the window, first to last (first > last when
  // none): rows sit at their rowIndex, because they are only ever appended, so
  // a frame looks at the shown rows alone, however long the page is.
  std::pair<std::int64_t, std::int64_t> ShownPositions() const {
    if (selected_ <= visible_ - 1) return {0, std::min(visible_, rows_) - 1};
    return {std::max<std::int64_t>(selected_ - visible_ + 1, 0), std::min(selected_, rows_ - 1)};
  }
  // Rows are hidden above the window once the selection has moved past it.
  bool RowsHiddenAbove() const { return selected_ >= visible_; }
  // Rows are hidden below unless the page fits or the last row is selected.
  bool RowsHiddenBelow() const { return rows_ > visible_ && selected_ != rows_ - 1; }

 private:
  std::int64_t rows_;
  std::int64_t visible_;
  std::int64_t selected_;
};

float SlotTop(std::int64_t slot) { return static_cast<float>(slot) * g_RowHeight; }

// ---- DrawMenuFrame, DrawSelectionHighlight, DrawPageCounter --------------------

void DrawMenuFrame(const PageWindow& window) {
  LayoutSpriteByTopLeft(kGenericTextures, "inkroller_1a", kBackdropLeft, kBackdropTop,
                        kBackdropWidth, kBackdropHeight, kBackdropColour);
  LayoutSpriteByTopLeft(kGenericTextures, "menu_header_1a", kMenuLeft, kHeaderTop, kMenuWidth,
                        kHeaderHeight, kWhite);
  LayoutSpriteByCentre(kGenericTextures, "menu_bar", kMenuCentreX, kSeparatorCentreY, kMenuWidth,
                       kSeparatorHeight, kSeparatorColour);

  LayoutSpriteByTopLeft(kMenuTextures, "scroller_left_top", kMenuLeft, kTopScrollerTop,
                        kScrollerHalfWidth, kScrollerHeight, kWhite);
  LayoutSpriteByTopLeft(kMenuTextures, "scroller_right_top", kScrollerRightHalfLeft,
                        kTopScrollerTop, kScrollerHalfWidth, kScrollerHeight, kWhite);
  LayoutSpriteByCentre(kMenuTextures,
                       window.RowsHiddenAbove() ? "scroller_arrow_top" : "scroller_line_up",
                       kMenuCentreX, kTopMarkerCentreY, kMarkerWidth, kMarkerHeight, kWhite);

  const float shownRows = SlotTop(window.shownSlots());
  LayoutSpriteByTopLeft(kMenuTextures, "scroller_left_bottom", kMenuLeft, kBottomScrollerTop,
                        kScrollerHalfWidth, kScrollerHeight, kWhite, shownRows);
  LayoutSpriteByTopLeft(kMenuTextures, "scroller_right_bottom", kScrollerRightHalfLeft,
                        kBottomScrollerTop, kScrollerHalfWidth, kScrollerHeight, kWhite, shownRows);
  LayoutSpriteByCentre(
      kMenuTextures, window.RowsHiddenBelow() ? "scroller_arrow_bottom" : "scroller_line_down",
      kMenuCentreX, kBottomMarkerCentreY, kMarkerWidth, kMarkerHeight, kWhite, shownRows);
}

void DrawSelectionHighlight(const PageWindow& window) {
  const float frameTop = SlotTop(window.FrameSlot());
  LayoutSpriteByCentre(kMenuTextures, "crafting_highlight_l", kFrameSideLeftX, kFrameSideCentreY,
                       kFrameSideWidth, kFrameSideHeight, kSelectionFrameColour, frameTop);
  LayoutSpriteByCentre(kMenuTextures, "crafting_highlight_r", kFrameSideRightX, kFrameSideCentreY,
                       kFrameSideWidth, kFrameSideHeight, kSelectionFrameColour, frameTop);
  LayoutSpriteByCentre(kMenuTextures, "crafting_highlight_t", kMenuCentreX, kFrameTopCentreY,
                       kFrameEdgeWidth, kFrameEdgeHeight, kSelectionFrameColour, frameTop);
  LayoutSpriteByCentre(kMenuTextures, "crafting_highlight_b", kMenuCentreX, kFrameBottomCentreY,
                       kFrameEdgeWidth, kFrameEdgeHeight, kSelectionFrameColour, frameTop);
}

// "s+1 of N", counting every row of the page, built into storage kept across
// frames.
std::string g_PageCounter;

void AppendDecimal(std::string& out, std::int64_t number) {
  std::array<char, 24> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
  out.append(digits.data(), result.ptr);
}

void DrawPageCounter(const PageWindow& window) {
  g_PageCounter.clear();
  AppendDecimal(g_PageCounter, window.selected() + 1);
  g_PageCounter.append(" of ");
  AppendDecimal(g_PageCounter, window.rowCount());
  LayoutText(g_PageCounter, kFontBody, kCounterColour, TextAlign::Right, kCounterSize,
             kCounterRightX, kCounterTop, SlotTop(window.shownSlots()), kCounterLetterSpacing);
}

// ---- The rows ------------------------------------------------------------------

// A selectable row has a background and a left-aligned label; a caption is
// centred in the title font without a background.
void DrawRow(const Option& row, float slotTop) {
  if (row.isUnselectable) {
    LayoutText(row.text, kFontTitle, kTextColour, TextAlign::Center, kRowTextSize, kMenuCentreX,
               kRowTextY, slotTop);
    return;
  }
  LayoutSpriteByCentre(kGenericTextures, "selection_box_bg_1c", kMenuCentreX, kRowBackgroundCentreY,
                       kMenuWidth, kRowBackgroundHeight, kRowBackgroundColour, slotTop);
  LayoutText(row.text, kFontBody, kTextColour, TextAlign::Left, kRowTextSize, kRowLabelLeftX,
             kRowTextY, slotTop);
}

// The selected picker's value between two arrows, built into storage kept
// across frames.
std::string g_SelectedPickerValue;

void DrawVectorRow(const VectorOption& row, float slotTop, bool selected) {
  DrawRow(row, slotTop);
  if (selected) {
    g_SelectedPickerValue.assign(kArrowLeft);
    g_SelectedPickerValue.append(row.currentValue);
    g_SelectedPickerValue.append(kArrowRight);
    LayoutText(g_SelectedPickerValue, kFontBody, kWhite, TextAlign::Right, kRowTextSize,
               kRowValueRightX, kRowTextY, slotTop);
  } else {
    LayoutText(row.currentValue, kFontBody, kTextColour, TextAlign::Right, kRowTextSize,
               kRowValueRightX, kRowTextY, slotTop);
  }
}

// The switch is on only while its flag's byte holds 1; the byte is read as a
// byte, so any other value shows the empty box.
bool SwitchIsOn(const BoolOption& row) {
  return row.boundFlag != nullptr && *reinterpret_cast<const unsigned char*>(row.boundFlag) == 1;
}

void DrawBoolRow(const BoolOption& row, float slotTop) {
  DrawRow(row, slotTop);
  if (SwitchIsOn(row)) {
    LayoutSpriteByCentre(kGenericTextures, "tick", kTickCentreX, kRowBackgroundCentreY, kTickSize,
                         kTickSize, kWhite, slotTop);
  }
  LayoutSpriteByCentre(kGenericTextures, "tick_box", kTickCentreX, kRowBackgroundCentreY, kTickSize,
                       kTickSize, kWhite, slotTop);
}

// The kind flags choose the drawer; each row is drawn once. Returns false for
// a row that carries no kind, which is not drawn.
bool DrawRowOfItsKind(const Option& row, float slotTop, bool selected) {
  if (row.isVector) {
    DrawVectorRow(static_cast<const VectorOption&>(row), slotTop, selected);
  } else if (row.isBool) {
    DrawBoolRow(static_cast<const BoolOption&>(row), slotTop);
  } else if (row.isRegular || row.isSubmenu || row.isUnselectable) {
    DrawRow(row, slotTop);
  } else {
    return false;
  }
  return true;
}

void DrawFooter(const Option& row) {
  LayoutText(row.footer, kFontBody, kTextColour, TextAlign::Center, kFooterSize, kMenuCentreX,
             kFooterY);
}

}  // namespace

// ---- DrawMenuPage --------------------------------------------------------------

void DrawMenuPage(const Submenu& page, std::int32_t selectedIndex) {
  RequestMenuTexturesNotLoaded();
  const PageWindow window(page, selectedIndex);

  DrawMenuFrame(window);
  DrawSelectionHighlight(window);
  LayoutText(page.title, kFontTitle, kTextColour, TextAlign::Center, kTitleSize, kMenuCentreX,
             kTitleY);
  LayoutText(page.subtitle, kFontTitle, kTextColour, TextAlign::Center, kSubtitleSize, kMenuCentreX,
             kSubtitleY);
  DrawPageCounter(window);

  const auto [first, last] = window.ShownPositions();
  for (std::int64_t position = first; position <= last; ++position) {
    const auto& row = page.rows[static_cast<std::size_t>(position)];
    if (row == nullptr) continue;
    const std::optional<std::int64_t> slot = window.SlotOf(row->rowIndex);
    if (!slot.has_value()) continue;
    const bool selected = row->rowIndex == selectedIndex;
    if (DrawRowOfItsKind(*row, SlotTop(*slot), selected) && selected && !row->isUnselectable) {
      DrawFooter(*row);
    }
  }
}
