/*
 * Looks a game font name up in a fixed table and returns the free font drawn in its place, with
 * its weight, slant and width; the table is built on the first call and only read after that.
 */
#include "preview/Fonts.h"

#include <array>

namespace preview {
namespace {

struct Mapping {
  std::string_view gameName;
  FontChoice choice;
};

// fonts-urw-base35, fonts-dejavu-core and fonts-dejavu-extra.
const std::array<Mapping, 18>& Mappings() {
  static const std::array<Mapping, 18> mappings = {{
      {"body", {"P052", false, false}},
      {"body1", {"C059", false, false}},
      {"catalog1", {"C059", false, false}},
      {"catalog2", {"C059", true, false}},
      {"catalog3", {"Nimbus Roman", false, false}},
      {"catalog4", {"Nimbus Roman", true, false}},
      {"catalog5", {"URW Bookman", false, false}},
      {"chalk", {"Z003", false, true}},
      {"Debug_BOLD", {"DejaVu Sans Mono", true, false}},
      {"FixedWidthNumbers", {"Nimbus Mono PS", false, false}},
      {"Font5", {"Nimbus Sans", false, false}},
      {"gamername", {"DejaVu Sans", false, false}},
      {"handwritten", {"Z003", false, true}},
      {"ledger", {"P052", false, true}},
      {"RockstarTAG", {"URW Gothic", true, false}},
      {"SOCIAL_CLUB_COND_BOLD", {"DejaVu Sans", true, false, true}},
      {"title", {"URW Bookman", true, false}},
      {"wantedPostersGeneric", {"Nimbus Roman", true, false}},
  }};
  return mappings;
}

}  // namespace

FontChoice FontFor(std::string_view gameFontName) {
  for (const Mapping& mapping : Mappings()) {
    // The match is exact, case included: "title" is found, "Title" goes on to the fallback.
    if (mapping.gameName == gameFontName) return mapping.choice;
  }
  // The last false clears `known`, which the table's entries leave at true, so a caller can tell
  // the fallback from a match.
  return {"DejaVu Sans Mono", false, false, false, false};
}

}  // namespace preview
