// Styled text: the font table, the size scaling, the alignment, the markup and
// the three natives of one text draw.
//
//   Font table and natives
//   Markup: the template filled placeholder by placeholder
//   Size, font and alignment
//   DrawStyledText
#include "render/StyledText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "Win32.h"
#include "host/NativeCall.h"
#include "host/Natives.h"
#include "render/ScreenMetrics.h"

// ---- Font table and natives -------------------------------------------------

const std::array<const char*, kFontCount> g_FontNames = {"body",        "body1",
                                                         "catalog1",    "catalog2",
                                                         "catalog3",    "catalog4",
                                                         "catalog5",    "chalk",
                                                         "Debug_BOLD",  "FixedWidthNumbers",
                                                         "Font5",       "gamername",
                                                         "handwritten", "ledger",
                                                         "RockstarTAG", "SOCIAL_CLUB_COND_BOLD",
                                                         "title",       "wantedPostersGeneric"};

namespace {

// UIDEBUG::_BG_SET_TEXT_COLOR: the colour of the next text draw.
constexpr std::uint64_t kBgSetTextColor = 0x16FA5CE47F184F1E;
// UIDEBUG::_BG_DISPLAY_TEXT: draws a text value at a screen position.
constexpr std::uint64_t kBgDisplayText = 0x16794E044C9EFB58;

// ---- Markup: the template filled placeholder by placeholder -----------------

constexpr std::string_view kMarkupTemplate =
    "<TEXTFORMAT RIGHTMARGIN='%s'><P ALIGN='%s'><FONT FACE='$%s' LETTERSPACING='%s' "
    "SIZE='%s'>~s~%s</FONT></P><TEXTFORMAT>";
static_assert(kMarkupTemplate.size() == 117);
constexpr std::string_view kPlaceholder = "%s";

// Builds the markup into one buffer kept across draws, so a steady frame does
// not allocate. Each value replaces the first placeholder still left; the
// text goes last, so a "%s" inside it stays as it is.
class Markup {
 public:
  void Begin() {
    buffer_.assign(kMarkupTemplate);
    cursor_ = 0;
  }
  void Fill(std::string_view value) {
    const std::size_t at = buffer_.find(kPlaceholder, cursor_);
    if (at == std::string::npos) return;
    buffer_.replace(at, kPlaceholder.size(), value);
    cursor_ = at + value.size();
  }
  void Fill(std::int64_t number) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    Fill(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
  }
  const char* c_str() const { return buffer_.c_str(); }

 private:
  std::string buffer_;
  std::size_t cursor_ = 0;
};

Markup g_Markup;

// ---- Size, font and alignment -----------------------------------------------

// The size times the window width over the reference width, truncated toward
// zero. Worked in 64 bits so no width can overflow; the result is the same as
// the 32-bit quotient wherever that one is defined. A reference width of 0
// (the system reported no screen) leaves the size unscaled.
int ScaledSize(int size) {
  if (g_FontReferenceWidth == 0) return size;
  const std::int64_t scaled =
      static_cast<std::int64_t>(size) * g_WindowWidth / g_FontReferenceWidth;
  return static_cast<int>(std::clamp<std::int64_t>(scaled, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// A font index outside the table falls back to the body font.
const char* FontName(int font) {
  return font >= 0 && font < kFontCount ? g_FontNames[static_cast<std::size_t>(font)]
                                        : g_FontNames[kFontBody];
}

// A pixel value truncated toward zero; values beyond 32 bits are held at the
// limit and NaN counts as 0, so the conversion is always defined.
std::int64_t TruncatedPixels(float pixels) {
  constexpr float kLimit = 2147483648.0f;
  if (std::isnan(pixels)) return 0;
  return static_cast<std::int64_t>(std::clamp(pixels, -kLimit, kLimit));
}

const char* AlignName(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return "Left";
    case TextAlign::Right:
      return "Right";
    default:
      return "Center";
  }
}

struct Placement {
  std::int64_t rightMargin = 0;
  float xFraction = 0.0f;
};

// Right text ends at its x: the margin is the distance from x to the screen's
// right edge and the text starts at 0. Center text is placed by the game's
// centred coordinate, 2x - 1. Left text starts at x. Any other value centres.
Placement Align(TextAlign align, float x, float xFraction) {
  switch (align) {
    case TextAlign::Right:
      return {TruncatedPixels(g_ScreenWidth) - TruncatedPixels(x), 0.0f};
    case TextAlign::Left:
      return {0, xFraction};
    default:
      return {0, 2.0f * xFraction - 1.0f};
  }
}

}  // namespace

// ---- DrawStyledText ---------------------------------------------------------

void DrawStyledText(std::string_view text, int font, int r, int g, int b, int a, TextAlign align,
                    int size, float x, float y, int letterSpacing) {
  if (g_FontReferenceWidth == -1) g_FontReferenceWidth = GetSystemMetrics(SM_CXSCREEN);
  const int scaledSize = ScaledSize(size);
  const char* fontName = FontName(font);
  const float xFraction = TextFractionX(x);
  const float yFraction = TextFractionY(y);
  NativeCall(kBgSetTextColor, r, g, b, a);
  const Placement placement = Align(align, x, xFraction);

  g_Markup.Begin();
  g_Markup.Fill(placement.rightMargin);
  g_Markup.Fill(AlignName(align));
  g_Markup.Fill(fontName);
  g_Markup.Fill(letterSpacing);
  g_Markup.Fill(scaledSize);
  g_Markup.Fill(text);

  const TextRef value = VarString(g_Markup.c_str());
  NativeCall(kBgDisplayText, value, placement.xFraction, yFraction);
}
