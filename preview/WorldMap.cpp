/*
 * Paints the round map, its legend and its caption through cairo from a finished WorldMap value,
 * and keeps no state between calls. PaintWorldMap fills the disc, strokes the rings, then draws
 * the seller and last the player, so later shapes lie over earlier ones. Rings and marks go
 * through the same distance scale, which is what makes a mark's place relative to a ring
 * meaningful.
 */
#include "preview/WorldMap.h"

#include <algorithm>
#include <cmath>

namespace preview {
namespace {

// The map reaches a little beyond the removal ring; anything farther stands at its edge.
constexpr double kFarthest = 125.0;
constexpr double kLegendSize = 15.0;
constexpr double kLegendLine = 20.0;

struct Colour {
  double r, g, b;
};
constexpr Colour kPresenceRing{0.85, 0.67, 0.40};
constexpr Colour kSellerRing{0.55, 0.80, 0.95};
constexpr Colour kPlayer{0.96, 0.96, 0.96};
constexpr Colour kSeller{0.90, 0.35, 0.25};

void SetColour(cairo_t* cr, Colour colour, double alpha = 1.0) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

// Pixels from the centre for a distance from the spot.
double Scaled(double distance, double radius) {
  // With a radius of 100, 5 units give sqrt(0.04) * 100 = 20 pixels, and 125 or more give 100. The
  // min holds far points on the rim.
  return radius * std::sqrt(std::min(distance, kFarthest) / kFarthest);
}

struct Pixel {
  double x, y;
};

// Scales the length of the offset and keeps its direction. North is subtracted because cairo's y
// grows downwards: with a radius of 100, 3 east and 4 north is 5 units, so 20 pixels, 12 right and
// 16 up.
Pixel Place(MapPoint point, Pixel centre, double radius) {
  const double distance = std::hypot(point.east, point.north);
  // A point exactly on the spot has no direction, and the division below would be zero by zero.
  if (distance == 0.0) return centre;
  const double pixels = Scaled(distance, radius);
  return {centre.x + pixels * point.east / distance, centre.y - pixels * point.north / distance};
}

void Label(cairo_t* cr, const std::string& text, double x, double y) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kLegendSize);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

void PaintRing(cairo_t* cr, const MapRing& ring, Pixel centre, double radius) {
  const bool seller = ring.kind == MapRing::Kind::Seller;
  SetColour(cr, seller ? kSellerRing : kPresenceRing, 0.9);
  cairo_set_line_width(cr, seller ? 1.5 : 1.2);
  const double dashes[] = {4.0, 3.0};
  cairo_set_dash(cr, dashes, seller ? 2 : 0, 0.0);
  cairo_arc(cr, centre.x, centre.y, Scaled(ring.radius, radius), 0.0, 2 * M_PI);
  cairo_stroke(cr);
  // The dash setting outlives the stroke; left on, it would carry over to the cross and the
  // lock-on line.
  cairo_set_dash(cr, nullptr, 0, 0.0);
}

void PaintSeller(cairo_t* cr, const WorldMap& map, Pixel centre, double radius) {
  if (map.sellerPresent) {
    const Pixel at = Place(map.seller, centre, radius);
    SetColour(cr, kSeller);
    cairo_rectangle(cr, at.x - 4.0, at.y - 4.0, 8.0, 8.0);
    cairo_fill(cr);
    return;
  }
  // Nobody at the spot: a cross where he would stand.
  SetColour(cr, kSeller, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, centre.x - 4.0, centre.y - 4.0);
  cairo_line_to(cr, centre.x + 4.0, centre.y + 4.0);
  cairo_move_to(cr, centre.x + 4.0, centre.y - 4.0);
  cairo_line_to(cr, centre.x - 4.0, centre.y + 4.0);
  cairo_stroke(cr);
}

void PaintPlayer(cairo_t* cr, const WorldMap& map, Pixel centre, double radius) {
  const Pixel at = Place(map.player, centre, radius);
  // Drawn before the dot, so that the dot covers the line's end.
  if (map.lockedOn && map.sellerPresent) {
    const Pixel seller = Place(map.seller, centre, radius);
    SetColour(cr, kSellerRing);
    cairo_set_line_width(cr, 2.0);
    cairo_move_to(cr, at.x, at.y);
    cairo_line_to(cr, seller.x, seller.y);
    cairo_stroke(cr);
  }
  SetColour(cr, kPlayer);
  cairo_arc(cr, at.x, at.y, 4.5, 0.0, 2 * M_PI);
  cairo_fill(cr);
}

void PaintLegend(cairo_t* cr, const WorldMap& map, double x, double y) {
  for (const MapRing& ring : map.rings) {
    SetColour(cr, ring.kind == MapRing::Kind::Seller ? kSellerRing : kPresenceRing);
    Label(cr, ring.label, x, y);
    y += kLegendLine;
  }
  SetColour(cr, kSeller);
  Label(cr, map.sellerPresent ? "seller (square)" : "no seller (cross)", x, y);
  y += kLegendLine;
  SetColour(cr, kPlayer);
  Label(cr, "player (dot)", x, y);
  y += kLegendLine;
  if (map.lockedOn) {
    SetColour(cr, kSellerRing);
    Label(cr, "locked on (line)", x, y);
  }
}

}  // namespace

void PaintWorldMap(cairo_t* cr, const WorldMap& map, double x, double y, double size,
                   double width) {
  cairo_save(cr);
  const double radius = size / 2.0 - 2.0;
  const Pixel centre{x + size / 2.0, y + size / 2.0};
  cairo_set_source_rgba(cr, 0.20, 0.17, 0.12, 0.9);
  cairo_arc(cr, centre.x, centre.y, radius, 0.0, 2 * M_PI);
  cairo_fill(cr);
  for (const MapRing& ring : map.rings) PaintRing(cr, ring, centre, radius);
  PaintSeller(cr, map, centre, radius);
  PaintPlayer(cr, map, centre, radius);
  // Clipping starts after the map is painted, so it cuts just the legend and caption to the space
  // right of the square.
  cairo_rectangle(cr, x + size, y, width - size, size);
  cairo_clip(cr);
  // Text is placed by its baseline: the first row sits 17 below the top, and with four rings the
  // lock-on row is the seventh, at 17 + 6 * 20 = 137.
  PaintLegend(cr, map, x + size + 14.0, y + kLegendSize + 2.0);
  SetColour(cr, kPlayer, 0.8);
  Label(cr, map.caption, x + size + 14.0, y + size - 4.0);
  cairo_restore(cr);
}

}  // namespace preview
