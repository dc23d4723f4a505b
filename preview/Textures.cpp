#include "preview/Textures.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace preview {
namespace {

// Sections: helpers, the stand-ins, the catalogue.

// ---- Helpers --------------------------------------------------------------

// Repeatable roughness for brush edges: a value in [0, 1) from an index.
double Noise(std::uint32_t index, std::uint32_t seed) {
  std::uint32_t h = index * 0x9E3779B1u ^ seed * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<double>(h & 0xFFFFu) / 65536.0;
}

// A rectangle whose edges are torn like a brush or roller stroke: the edge
// wanders inward by up to `depth` pixels.
void RaggedRectangle(cairo_t* cr, double width, double height, double depth, std::uint32_t seed) {
  const double step = 6.0;
  auto inset = [&](std::uint32_t i) { return depth * (0.25 + 0.75 * Noise(i, seed)); };
  std::uint32_t i = 0;
  cairo_move_to(cr, 0.0, inset(i++));
  for (double x = step; x < width; x += step) cairo_line_to(cr, x, inset(i++));
  for (double y = 0.0; y < height; y += step) cairo_line_to(cr, width - inset(i++), y);
  for (double x = width; x > 0.0; x -= step) cairo_line_to(cr, x, height - inset(i++));
  for (double y = height; y > 0.0; y -= step) cairo_line_to(cr, inset(i++), y);
  cairo_close_path(cr);
}

void White(cairo_t* cr, double alpha = 1.0) { cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, alpha); }

// A horizontal line through the middle of the box that fades out towards one
// end (fadeRight: fades to the right end).
void FadingLine(cairo_t* cr, double width, double height, double thickness, bool fadeRight) {
  cairo_pattern_t* fade = cairo_pattern_create_linear(0.0, 0.0, width, 0.0);
  cairo_pattern_add_color_stop_rgba(fade, 0.0, 1, 1, 1, fadeRight ? 1.0 : 0.1);
  cairo_pattern_add_color_stop_rgba(fade, 1.0, 1, 1, 1, fadeRight ? 0.1 : 1.0);
  cairo_set_source(cr, fade);
  cairo_rectangle(cr, 0.0, (height - thickness) / 2.0, width, thickness);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
}

// ---- The stand-ins --------------------------------------------------------

// The dark backdrop: a roller stroke of ink, solid inside, torn at the edges.
void InkRoller(cairo_t* cr, double width, double height) {
  White(cr);
  RaggedRectangle(cr, width, height, std::min(12.0, std::min(width, height) * 0.05), 7);
  cairo_fill(cr);
}

// The header banner: a deep red brush stroke with two fine rules.
void HeaderBanner(cairo_t* cr, double width, double height) {
  cairo_pattern_t* paint = cairo_pattern_create_linear(0.0, 0.0, 0.0, height);
  cairo_pattern_add_color_stop_rgb(paint, 0.0, 0.55, 0.08, 0.07);
  cairo_pattern_add_color_stop_rgb(paint, 1.0, 0.30, 0.03, 0.03);
  cairo_set_source(cr, paint);
  RaggedRectangle(cr, width, height, std::min(10.0, height * 0.1), 11);
  cairo_fill(cr);
  cairo_pattern_destroy(paint);
  cairo_set_source_rgba(cr, 0.93, 0.84, 0.70, 0.8);
  for (double y : {height * 0.12, height * 0.88}) {
    cairo_rectangle(cr, width * 0.06, y - 1.0, width * 0.88, 2.0);
    cairo_fill(cr);
  }
}

void ScrollerHalf(cairo_t* cr, double width, double height, bool leftHalf) {
  // Each half is brightest at the inner end, next to the marker.
  FadingLine(cr, width, height, 2.0, !leftHalf);
}

void LineMarker(cairo_t* cr, double width, double height) {
  White(cr);
  cairo_rectangle(cr, 0.0, (height - 2.0) / 2.0, width, 2.0);
  cairo_fill(cr);
}

void ArrowMarker(cairo_t* cr, double width, double height, bool up) {
  White(cr);
  const double cx = width / 2.0;
  const double half = std::min(width, height) * 0.35;
  const double cy = height / 2.0;
  cairo_move_to(cr, cx - half, up ? cy + half * 0.5 : cy - half * 0.5);
  cairo_line_to(cr, cx + half, up ? cy + half * 0.5 : cy - half * 0.5);
  cairo_line_to(cr, cx, up ? cy - half * 0.6 : cy + half * 0.6);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A piece of the selection frame: a line along the piece's length that runs
// just outside the selected row's box. The side pieces carry it down their
// middle; the top and bottom pieces, which overlap the row box, carry it in
// their outer part (5 of 22 pixels from the outer edge), so that the row's own
// background, drawn after the frame, leaves it uncovered and the four lines
// meet at the corners.
enum class Edge { Side, Top, Bottom };
void HighlightPiece(cairo_t* cr, double width, double height, Edge edge) {
  White(cr);
  const double thickness = 3.0;
  const double kOuterFraction = 5.0 / 22.0;
  switch (edge) {
    case Edge::Side:
      cairo_rectangle(cr, (width - thickness) / 2.0, 0.0, thickness, height);
      break;
    case Edge::Top:
      cairo_rectangle(cr, 0.0, height * kOuterFraction - thickness / 2.0, width, thickness);
      break;
    case Edge::Bottom:
      cairo_rectangle(cr, 0.0, height * (1.0 - kOuterFraction) - thickness / 2.0, width, thickness);
      break;
  }
  cairo_fill(cr);
}

// The row background: a flat box with slightly softened corners.
void RowBackground(cairo_t* cr, double width, double height) {
  White(cr);
  const double r = std::min(3.0, std::min(width, height) / 4.0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, width - r, r, r, -M_PI / 2, 0);
  cairo_arc(cr, width - r, height - r, r, 0, M_PI / 2);
  cairo_arc(cr, r, height - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void TickBox(cairo_t* cr, double width, double height) {
  White(cr);
  cairo_set_line_width(cr, 2.0);
  cairo_rectangle(cr, width * 0.18, height * 0.18, width * 0.64, height * 0.64);
  cairo_stroke(cr);
}

void Tick(cairo_t* cr, double width, double height) {
  White(cr);
  cairo_set_line_width(cr, 3.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, width * 0.28, height * 0.52);
  cairo_line_to(cr, width * 0.45, height * 0.68);
  cairo_line_to(cr, width * 0.74, height * 0.32);
  cairo_stroke(cr);
}

void SelectionArrow(cairo_t* cr, double width, double height, bool left) {
  White(cr);
  const double inset = std::min(width, height) * 0.2;
  if (left) {
    cairo_move_to(cr, width - inset, inset);
    cairo_line_to(cr, width - inset, height - inset);
    cairo_line_to(cr, inset, height / 2.0);
  } else {
    cairo_move_to(cr, inset, inset);
    cairo_line_to(cr, inset, height - inset);
    cairo_line_to(cr, width - inset, height / 2.0);
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

// ---- The catalogue --------------------------------------------------------

using PaintFn = void (*)(cairo_t*, double, double);

struct StandIn {
  std::string_view dictionary;
  std::string_view name;
  PaintFn paint;
};

const StandIn kStandIns[] = {
    {"generic_textures", "inkroller_1a", InkRoller},
    {"generic_textures", "menu_header_1a", HeaderBanner},
    {"generic_textures", "menu_bar", [](cairo_t* cr, double w, double h) { LineMarker(cr, w, h); }},
    {"generic_textures", "selection_box_bg_1c", RowBackground},
    {"generic_textures", "tick_box", TickBox},
    {"generic_textures", "tick", Tick},
    {"menu_textures", "scroller_left_top",
     [](cairo_t* cr, double w, double h) { ScrollerHalf(cr, w, h, true); }},
    {"menu_textures", "scroller_left_bottom",
     [](cairo_t* cr, double w, double h) { ScrollerHalf(cr, w, h, true); }},
    {"menu_textures", "scroller_right_top",
     [](cairo_t* cr, double w, double h) { ScrollerHalf(cr, w, h, false); }},
    {"menu_textures", "scroller_right_bottom",
     [](cairo_t* cr, double w, double h) { ScrollerHalf(cr, w, h, false); }},
    {"menu_textures", "scroller_line_up", LineMarker},
    {"menu_textures", "scroller_line_down", LineMarker},
    {"menu_textures", "scroller_arrow_top",
     [](cairo_t* cr, double w, double h) { ArrowMarker(cr, w, h, true); }},
    {"menu_textures", "scroller_arrow_bottom",
     [](cairo_t* cr, double w, double h) { ArrowMarker(cr, w, h, false); }},
    {"menu_textures", "crafting_highlight_l",
     [](cairo_t* cr, double w, double h) { HighlightPiece(cr, w, h, Edge::Side); }},
    {"menu_textures", "crafting_highlight_r",
     [](cairo_t* cr, double w, double h) { HighlightPiece(cr, w, h, Edge::Side); }},
    {"menu_textures", "crafting_highlight_t",
     [](cairo_t* cr, double w, double h) { HighlightPiece(cr, w, h, Edge::Top); }},
    {"menu_textures", "crafting_highlight_b",
     [](cairo_t* cr, double w, double h) { HighlightPiece(cr, w, h, Edge::Bottom); }},
    {"menu_textures", "selection_arrow_left",
     [](cairo_t* cr, double w, double h) { SelectionArrow(cr, w, h, true); }},
    {"menu_textures", "selection_arrow_right",
     [](cairo_t* cr, double w, double h) { SelectionArrow(cr, w, h, false); }},
};

const StandIn* Find(std::string_view dictionary, std::string_view name) {
  for (const StandIn& standIn : kStandIns) {
    if (standIn.dictionary == dictionary && standIn.name == name) return &standIn;
  }
  return nullptr;
}

}  // namespace

bool IsKnownTexture(std::string_view dictionary, std::string_view name) {
  return Find(dictionary, name) != nullptr;
}

void PaintTextureStandIn(cairo_t* cr, std::string_view dictionary, std::string_view name,
                         double width, double height) {
  cairo_save(cr);
  if (const StandIn* standIn = Find(dictionary, name)) {
    standIn->paint(cr, width, height);
  } else {
    PaintPlaceholder(cr, dictionary, name, width, height);
  }
  cairo_restore(cr);
}

void PaintPlaceholder(cairo_t* cr, std::string_view dictionary, std::string_view name, double width,
                      double height) {
  cairo_save(cr);
  cairo_rectangle(cr, 0.0, 0.0, width, height);
  cairo_clip(cr);
  // Magenta and black stripes, the colours no menu texture has.
  cairo_set_source_rgb(cr, 1.0, 0.0, 1.0);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  cairo_set_line_width(cr, 4.0);
  for (double d = -height; d < width; d += 16.0) {
    cairo_move_to(cr, d, height);
    cairo_line_to(cr, d + height, 0.0);
  }
  cairo_stroke(cr);
  if (height >= 12.0 && width >= 40.0) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans Mono Bold");
    pango_font_description_set_absolute_size(font, std::min(14.0, height * 0.6) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    const std::string label = "missing " + std::string(dictionary) + "/" + std::string(name);
    pango_layout_set_text(layout, label.c_str(), -1);
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_CHAR);
    cairo_set_source_rgb(cr, 1.0, 1.0, 0.0);
    cairo_move_to(cr, 2.0, 2.0);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
  }
  cairo_restore(cr);
}

}  // namespace preview
