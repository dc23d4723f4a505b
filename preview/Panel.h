#pragma once
// The side panel on the right of a frame: "The world" and its sections, the
// map at the foot and the caption. Nothing of it is ever cut: every line is
// wrapped to the panel's width, the sections spread over more columns when
// the scene lets them (the play window's help), and the whole panel is drawn
// smaller when it would not fit the screen otherwise, so that it fits every
// screen size the game has, from 320 x 240 up.
#include <cairo.h>

#include <string>
#include <vector>

#include "preview/Frame.h"

namespace preview {

// A piece of the panel's text (a heading, a line, the caption) where it is
// drawn, in screen pixels.
struct PanelText {
  std::string text;
  double left = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;
  bool cut = false;  // drawn shortened ("..."), not whole
};

struct PanelLayout {
  // The panel's box on the screen.
  double left = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;
  double scale = 1.0;  // of its sizes as drawn on a screen of 1080 lines
  int columns = 1;
  std::vector<PanelText> texts;  // every one, wrapped into lines of the panel's width
};

// Where everything of the scene's panel goes on `screen`.
PanelLayout LayOutPanel(const Scene& scene, ScreenSize screen);
void PaintPanel(cairo_t* cr, const Scene& scene, ScreenSize screen);

}  // namespace preview
