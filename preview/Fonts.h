#pragma once
// The game's 18 font names, each drawn with a free font from the distribution
// that comes close to it in kind: serif book faces for the body and catalogue
// fonts, a heavy old-style serif for titles, a chancery hand for handwriting,
// monospace for fixed-width numbers, condensed sans for the Social Club face.
#include <string>
#include <string_view>

namespace preview {

struct FontChoice {
  std::string family;  // fontconfig family
  bool bold = false;
  bool italic = false;
  bool condensed = false;
  bool known = true;  // false: not one of the game's fonts; drawn in the fallback
};

FontChoice FontFor(std::string_view gameFontName);

}  // namespace preview
