#pragma once
// One line of text in one of the game's fonts, with a colour, an alignment, a
// size and a letter spacing, at a position in layout pixels. The style goes
// into a small markup string in the game's text-format tags.
#include <array>
#include <cstdint>
#include <string_view>

inline constexpr int kFontCount = 18;
// The game's fonts by index; the menu uses 0 ("body") and 16 ("title").
extern const std::array<const char*, kFontCount> g_FontNames;
inline constexpr int kFontBody = 0;
inline constexpr int kFontTitle = 16;

enum class TextAlign : std::int32_t { Left = 0, Center = 1, Right = 2 };

// Draws `text` as it is: it is data in the markup, never a format. `x` is the
// left end for Left, the centre for Center and the right end for Right.
void DrawStyledText(std::string_view text, int font, int r, int g, int b, int a, TextAlign align,
                    int size, float x, float y, int letterSpacing);
