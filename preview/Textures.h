#pragma once
// Stand-ins for the game's menu textures, which are the game's to ship, not
// ours. Each is painted in its own colours (mostly white, as the game's UI
// textures are, so that the sprite colour tints them) into a box of the
// sprite's size. A texture the preview does not know is painted as a loud
// placeholder carrying its name, untinted, so it cannot go unnoticed.
#include <cairo.h>

#include <string_view>

namespace preview {

bool IsKnownTexture(std::string_view dictionary, std::string_view name);

// Paints the stand-in into the box (0, 0)-(width, height) of `cr`.
void PaintTextureStandIn(cairo_t* cr, std::string_view dictionary, std::string_view name,
                         double width, double height);

// The loud placeholder for an unknown texture.
void PaintPlaceholder(cairo_t* cr, std::string_view dictionary, std::string_view name, double width,
                      double height);

}  // namespace preview
