#pragma once
// The game's text-format markup, as the plug-in writes it for a drawn text:
//   <TEXTFORMAT RIGHTMARGIN='m'><P ALIGN='a'><FONT FACE='$font'
//   LETTERSPACING='l' SIZE='s'>~s~text</FONT></P><TEXTFORMAT>
// read into a style and a run of spans. Inside the text, "~s~" returns to the
// colour set for the draw, "~COLOR_...~" switches to a named game colour, and
// <img src='img://dictionary/texture' width='w' height='h'/> places a texture
// inline. Tokens and tags the game would not know are kept as visible text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "preview/drawcalls/DrawCalls.h"

namespace drawcalls {

enum class TextAlign { Left, Center, Right };

struct TextSpan {
  std::string text;            // plain text (empty for an image)
  std::optional<Rgba> colour;  // none: the draw's own colour
  bool unknownToken = false;   // a "~...~" token the game has no colour for
  // An inline image.
  bool isImage = false;
  std::string imageDictionary;
  std::string imageName;
  int imageWidth = 0;
  int imageHeight = 0;
};

struct StyledText {
  int rightMargin = 0;
  TextAlign align = TextAlign::Left;
  std::string font = "body";  // the game's font name, without the '$'
  int letterSpacing = 0;
  int size = 24;  // the game's default when no SIZE is given
  std::vector<TextSpan> spans;

  // The spans' plain text run together, images left out.
  std::string PlainText() const;
};

StyledText ParseTextMarkup(std::string_view markup);

// The game's named text colours that menu and feed texts use.
std::optional<Rgba> NamedTextColour(std::string_view token);

}  // namespace drawcalls
