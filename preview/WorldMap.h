#pragma once
// A small map from above of the seller's spot, for the world panel: the
// rings within which the seller is made (90) and beyond which he is removed
// (110), his greeting distance and the lock-on range around him, the player
// and the seller (or that he is absent), and a line between them while the
// player is locked on to him. Distances from the spot are drawn on a
// square-root scale, so the few units at his stand and the hundred around it
// both read at a glance.
#include <cairo.h>

#include <string>
#include <vector>

namespace preview {

struct MapPoint {
  double east = 0.0;  // world units from the seller's spot
  double north = 0.0;
  bool operator==(const MapPoint&) const = default;
};

struct MapRing {
  double radius = 0.0;                                         // world units, about the spot
  std::string label;                                           // "90 made within"
  enum class Kind { Presence, Seller } kind = Kind::Presence;  // the seller's own are his reach
  bool operator==(const MapRing&) const = default;
};

struct WorldMap {
  bool shown = false;
  MapPoint player;
  bool sellerPresent = false;
  MapPoint seller;
  bool lockedOn = false;
  std::vector<MapRing> rings;
  std::string caption;  // "player 3.0 from the spot"
  bool operator==(const WorldMap&) const = default;
};

// The map in a square of `size` pixels at (x, y), its legend to the right
// within `width` pixels in all.
void PaintWorldMap(cairo_t* cr, const WorldMap& map, double x, double y, double size, double width);

}  // namespace preview
