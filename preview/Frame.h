#pragma once
// One frame as a picture at the simulated screen size: a stand-in for the
// game's view behind (the gameplay camera or the scripted camera on the
// seller), the minimap when it is shown, the prompts on screen, everything
// the plug-in drew that frame in the game's layering (but the sprites the
// game left out, their texture dictionary not loaded), the game's pause menu
// over it all while open, and a side panel of the world's state on the
// right, clear of the menu column.
#include <string>
#include <vector>

#include "preview/Drawing.h"
#include "preview/Image.h"
#include "preview/WorldMap.h"
#include "preview/drawcalls/DrawCalls.h"

namespace preview {

struct PromptOnScreen {
  std::string key;    // the key it is bound to, e.g. "E"
  std::string label;  // "Buy Paper"
  bool enabled = true;
  double held = 0.0;  // how far a hold prompt is filled, 0 to 1
  bool operator==(const PromptOnScreen&) const = default;
};

struct PanelSection {
  std::string heading;
  std::vector<std::string> lines;
  bool operator==(const PanelSection&) const = default;
};

struct Scene {
  bool scriptedCamera = false;
  bool radarShown = true;
  bool pauseMenu = false;  // the game's pause menu is open
  std::vector<PromptOnScreen> prompts;
  std::string caption;  // e.g. "frame 41  walk to 3"
  std::string panelTitle = "The world";
  std::vector<PanelSection> panel;
  // The panel's sections may spread over this many columns before it is
  // drawn smaller (the play window's help, which covers the view).
  int mostPanelColumns = 1;
  WorldMap map;  // at the foot of the panel, when shown
  bool operator==(const Scene&) const = default;
};

// The scene's background colour at a point where nothing else is drawn.
drawcalls::Rgba SceneBackground(const Scene& scene, ScreenSize screen, double y);

// `scale` below 1 draws the picture that much smaller than the screen (for a
// window smaller than it), every part of it in proportion.
Image RenderFrame(const std::vector<drawcalls::DrawItem>& drawing, const Scene& scene,
                  ScreenSize screen, double scale = 1.0);
// Only what the plug-in drew and the game showed, in order, onto `cr`.
void PaintDrawing(cairo_t* cr, const std::vector<drawcalls::DrawItem>& drawing, ScreenSize screen);

// Thumbnails of the frames with their captions in a grid, `columns` wide.
struct SheetEntry {
  const Image* image;
  std::string caption;
};
Image RenderContactSheet(const std::vector<SheetEntry>& entries, int columns, int thumbnailWidth,
                         const std::string& title);

}  // namespace preview
