/*
 * Paints a frame in layers with cairo and pango, back to front: a two-colour gradient, the
 * minimap, the prompts, the side panel, the draw calls and, last, the pause menu's veil. The
 * painters work in screen units; RenderFrame sets the scale on the context once, so none of them
 * needs the picture's real size. ViewGradient feeds both the painted view and SceneBackground,
 * which keeps the computed colour in step with the picture. RenderContactSheet works apart from
 * this, on finished images.
 */
#include "preview/Frame.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "preview/Panel.h"

namespace preview {
namespace {

// Sections: the view behind, overlays, the contact sheet. The side panel is Panel.cpp's.

// ---- The view behind ------------------------------------------------------

struct Gradient {
  drawcalls::Rgba top;
  drawcalls::Rgba bottom;
};

// Dusk over the plains for the gameplay camera; the warmer, closer tones of
// the seller's stand for the scripted camera.
Gradient ViewGradient(const Scene& scene) {
  if (scene.scriptedCamera) return {{150, 104, 66, 255}, {70, 48, 34, 255}};
  return {{112, 128, 150, 255}, {86, 70, 50, 255}};
}

void PaintView(cairo_t* cr, const Scene& scene, ScreenSize screen) {
  const Gradient gradient = ViewGradient(scene);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0.0, 0.0, 0.0, screen.height);
  cairo_pattern_add_color_stop_rgb(sky, 0.0, gradient.top.r / 255.0, gradient.top.g / 255.0,
                                   gradient.top.b / 255.0);
  cairo_pattern_add_color_stop_rgb(sky, 1.0, gradient.bottom.r / 255.0, gradient.bottom.g / 255.0,
                                   gradient.bottom.b / 255.0);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  // cairo_set_source took a reference of its own; this gives up ours.
  cairo_pattern_destroy(sky);
}

// ---- Overlays -------------------------------------------------------------

PangoLayout* PanelLayout(cairo_t* cr, const char* font, double size) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = pango_font_description_from_string(font);
  // An absolute size is in drawing units, not points, so text keeps its proportion to the shapes
  // around it. Pango counts in fractions of a unit, hence PANGO_SCALE.
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  return layout;
}

// Draws in the colour already set on `cr`, with x and y at the top left corner of the text, not on
// its baseline. A positive maxWidth cuts a longer text off with an ellipsis; the default sets no
// limit.
void ShowText(cairo_t* cr, const char* font, double size, const std::string& text, double x,
              double y, double maxWidth = -1.0) {
  PangoLayout* layout = PanelLayout(cr, font, size);
  pango_layout_set_text(layout, text.c_str(), -1);
  if (maxWidth > 0.0) {
    pango_layout_set_width(layout, static_cast<int>(maxWidth * PANGO_SCALE));
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  }
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

double TextWidth(cairo_t* cr, const char* font, double size, const std::string& text) {
  PangoLayout* layout = PanelLayout(cr, font, size);
  pango_layout_set_text(layout, text.c_str(), -1);
  int width = 0;
  pango_layout_get_pixel_size(layout, &width, nullptr);
  g_object_unref(layout);
  return width;
}

// The minimap in the lower left corner, as the game shows it while the
// radar is on.
void PaintRadar(cairo_t* cr, ScreenSize screen) {
  const double cx = 150.0;
  const double cy = screen.height - 150.0;
  cairo_arc(cr, cx, cy, 100.0, 0.0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.78, 0.70, 0.55, 0.85);
  // Keeps the circle as the current path, so that the stroke below can outline it.
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.1, 0.08, 0.05, 0.9);
  cairo_set_line_width(cr, 4.0);
  cairo_stroke(cr);
  cairo_move_to(cr, cx, cy - 12.0);
  cairo_line_to(cr, cx + 8.0, cy + 8.0);
  cairo_line_to(cr, cx - 8.0, cy + 8.0);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Prompts stand in the lower right corner, newest at the bottom: the key in
// a box, the label beside it, greyed while disabled.
void PaintPrompts(cairo_t* cr, const std::vector<PromptOnScreen>& prompts, ScreenSize screen) {
  // Starts high enough for the last prompt to land 70 above the bottom edge: three prompts on 1080
  // lines start at 922, 966 and 1010. The list must not be empty, as size() - 1 is unsigned;
  // RenderFrame checks that first.
  double y = screen.height - 70.0 - 44.0 * static_cast<double>(prompts.size() - 1);
  for (const PromptOnScreen& prompt : prompts) {
    const double alpha = prompt.enabled ? 1.0 : 0.45;
    const double labelWidth = TextWidth(cr, "DejaVu Sans", 22.0, prompt.label);
    const double keyWidth =
        std::max(32.0, TextWidth(cr, "DejaVu Sans Bold", 18.0, prompt.key) + 14.0);
    // Works back from the right: the label ends 60 short of the screen's edge, with 12 between it
    // and the key's box.
    const double x = screen.width - 60.0 - labelWidth - keyWidth - 12.0;
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.55 * alpha);
    cairo_rectangle(cr, x - 10.0, y - 6.0, labelWidth + keyWidth + 32.0, 40.0);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, alpha);
    cairo_set_line_width(cr, 2.0);
    cairo_rectangle(cr, x, y, keyWidth, 28.0);
    cairo_stroke(cr);
    if (prompt.held > 0.0) {
      // The fill rises from the bottom of the box: held at 0.25 gives a strip 7 high, starting at
      // y + 21. Values above 1 count as full.
      cairo_rectangle(cr, x, y + 28.0 - 28.0 * std::min(1.0, prompt.held), keyWidth,
                      28.0 * std::min(1.0, prompt.held));
      cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.35 * alpha);
      cairo_fill(cr);
      // Back to the full white, which the key and the label below are drawn in.
      cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, alpha);
    }
    ShowText(cr, "DejaVu Sans Bold", 18.0, prompt.key,
             x + (keyWidth - TextWidth(cr, "DejaVu Sans Bold", 18.0, prompt.key)) / 2.0, y + 3.0);
    ShowText(cr, "DejaVu Sans", 22.0, prompt.label, x + keyWidth + 12.0, y + 1.0);
    y += 44.0;
  }
}

// The game's pause menu: a dark veil over the screen left of the panel, with
// its name; the panel stays readable beside it.
void PaintPauseMenu(cairo_t* cr, const Scene& scene, ScreenSize screen) {
  // Lays the panel out again just to learn where it starts; the veil ends there.
  const double width = std::max(0.0, LayOutPanel(scene, screen).left);
  // The menu's sizes are meant for 1080 lines: at 720 the 48 high title becomes 32.
  const double size = screen.height / 1080.0;
  cairo_set_source_rgba(cr, 0.02, 0.02, 0.02, 0.85);
  cairo_rectangle(cr, 0.0, 0.0, width, screen.height);
  cairo_fill(cr);
  const double left = 90.0 * size;
  const double textWidth = std::max(0.0, width - 2.0 * left);
  cairo_set_source_rgb(cr, 0.93, 0.84, 0.70);
  ShowText(cr, "URW Bookman Bold", 48.0 * size, "PAUSE MENU", left, screen.height * 0.4, textWidth);
  cairo_set_source_rgba(cr, 0.96, 0.96, 0.96, 0.8);
  ShowText(cr, "DejaVu Sans", 22.0 * size, "the game's own, over everything: Esc shuts it", left,
           screen.height * 0.4 + 70.0 * size, textWidth);
}

}  // namespace

drawcalls::Rgba SceneBackground(const Scene& scene, ScreenSize screen, double y) {
  const Gradient gradient = ViewGradient(scene);
  // `y` is in screen units, as in PaintView, and is held within the screen. Halfway down the
  // gameplay view t is 0.5, which gives {99, 99, 100}.
  const double t = std::clamp(y / screen.height, 0.0, 1.0);
  auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return {mix(gradient.top.r, gradient.bottom.r), mix(gradient.top.g, gradient.bottom.g),
          mix(gradient.top.b, gradient.bottom.b), 255};
}

Image RenderFrame(const std::vector<drawcalls::DrawItem>& drawing, const Scene& scene,
                  ScreenSize screen, double scale) {
  scale = std::clamp(scale, 0.01, 1.0);
  Image image(std::max(1, static_cast<int>(std::lround(screen.width * scale))),
              std::max(1, static_cast<int>(std::lround(screen.height * scale))));
  Painter painter(image);
  cairo_t* cr = painter.get();
  // Uses the rounded picture size rather than `scale`, so the screen fills the picture exactly:
  // 1366 x 768 at 0.3 becomes 410 x 230, and the two factors differ slightly.
  cairo_scale(cr, image.width() / screen.width, image.height() / screen.height);
  PaintView(cr, scene, screen);
  if (scene.radarShown) PaintRadar(cr, screen);
  if (!scene.prompts.empty()) PaintPrompts(cr, scene.prompts, screen);
  PaintPanel(cr, scene, screen);
  PaintDrawing(cr, drawing, screen);
  if (scene.pauseMenu) PaintPauseMenu(cr, scene, screen);
  return image;
}

void PaintDrawing(cairo_t* cr, const std::vector<drawcalls::DrawItem>& drawing, ScreenSize screen) {
  // Later items cover earlier ones, so the list's order is the layering.
  for (const drawcalls::DrawItem& item : drawing) {
    if (item.kind == drawcalls::DrawItem::Kind::Sprite) {
      if (item.sprite.drawn) DrawSprite(cr, item.sprite, screen);
    } else {
      DrawText(cr, item.text, screen);
    }
  }
}

Image RenderContactSheet(const std::vector<SheetEntry>& entries, int columns, int thumbnailWidth,
                         const std::string& title) {
  const int count = static_cast<int>(entries.size());
  // No more columns than entries, and at least one even for an empty list, since the row count
  // divides by it.
  columns = std::max(1, std::min(columns, std::max(1, count)));
  // Rounds up: 10 entries in 4 columns take 3 rows.
  const int rows = std::max(1, (count + columns - 1) / columns);
  double aspect = 9.0 / 16.0;
  if (count > 0 && entries[0].image->width() > 0) {
    // The first frame sets the shape of every cell; a frame of another shape is stretched to fit.
    aspect = static_cast<double>(entries[0].image->height()) / entries[0].image->width();
  }
  const int thumbnailHeight = static_cast<int>(std::lround(thumbnailWidth * aspect));
  constexpr int kGap = 16;
  constexpr int kCaption = 30;
  constexpr int kTitle = 56;
  // One gap before each column and one after the last: 4 columns of 320 make 1360.
  const int width = kGap + columns * (thumbnailWidth + kGap);
  const int height = kTitle + rows * (thumbnailHeight + kCaption + kGap) + kGap;

  Image sheet(width, height);
  Painter painter(sheet);
  cairo_t* cr = painter.get();
  cairo_set_source_rgb(cr, 0.11, 0.09, 0.08);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.96, 0.93, 0.86);
  ShowText(cr, "URW Bookman Bold", 28.0, title, kGap, 12.0, width - 2.0 * kGap);
  for (int i = 0; i < count; ++i) {
    const double x = kGap + (i % columns) * (thumbnailWidth + kGap);
    const double y = kTitle + (i / columns) * (thumbnailHeight + kCaption + kGap);
    const Image& frame = *entries[i].image;
    cairo_save(cr);
    // Moved before scaling, so that x and y still count in sheet pixels.
    cairo_translate(cr, x, y);
    cairo_scale(cr, static_cast<double>(thumbnailWidth) / frame.width(),
                static_cast<double>(thumbnailHeight) / frame.height());
    cairo_set_source_surface(cr, frame.surface(), 0.0, 0.0);
    // The filter belongs to the source pattern, so it can be set only once the frame is the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    // Undoes the move and the scaling, as the caption is placed and sized in sheet pixels.
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.85, 0.82, 0.76);
    ShowText(cr, "DejaVu Sans", 17.0, entries[i].caption, x, y + thumbnailHeight + 5.0,
             thumbnailWidth);
  }
  return sheet;
}

}  // namespace preview
