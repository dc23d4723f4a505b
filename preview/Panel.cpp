#include "preview/Panel.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace preview {
namespace {

// Sections: sizes, measured text, the layout, painting.

// ---- Sizes ------------------------------------------------------------------

// The panel as drawn on a screen of 1080 lines, in its own pixels; a smaller
// screen, or more than fits, draws it all smaller.
constexpr double kColumnWidth = 470.0;
constexpr double kColumnGap = 16.0;
constexpr double kSidePadding = 22.0;
constexpr double kTopPadding = 18.0;
constexpr double kTitleHeight = 40.0;
constexpr double kLineIndent = 12.0;
constexpr double kHeadingSpacing = 4.0;
constexpr double kLineSpacing = 2.0;
constexpr double kSectionGap = 8.0;
constexpr double kMapSize = 160.0;
constexpr double kFootGap = 10.0;
constexpr double kBottomPadding = 12.0;
constexpr double kTextWidth = kColumnWidth - 2.0 * kSidePadding;

// Around the panel on a screen of 1080 lines: the margin above and to the
// right, and the room kept below for the prompts.
constexpr double kScreenMargin = 40.0;
constexpr double kPromptRoom = 180.0;
constexpr double kFullHeight = 1080.0;

constexpr const char* kTitleFont = "URW Bookman Bold";
constexpr const char* kHeadingFont = "DejaVu Sans Bold";
constexpr const char* kLineFont = "DejaVu Sans";
constexpr const char* kCaptionFont = "DejaVu Sans Mono";
constexpr double kTitleSize = 26.0;
constexpr double kTextSize = 17.0;
constexpr double kCaptionSize = 15.0;

// ---- Measured text ----------------------------------------------------------

struct Unref {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using Layout = std::unique_ptr<PangoLayout, Unref>;

// A text wrapped to `width` in `font`, measured where nothing is drawn, so
// that the same lines are drawn at any scale.
struct Text {
  std::string text;
  Layout layout;
  double width = 0.0;
  double height = 0.0;
};

class Measure {
 public:
  Measure()
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)),
        cr_(cairo_create(surface_)) {}
  ~Measure() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;

  Text Wrapped(const std::string& text, const char* font, double size, double width) const {
    Layout layout(pango_cairo_create_layout(cr_));
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    int w = 0;
    int h = 0;
    pango_layout_get_size(layout.get(), &w, &h);
    return {text, std::move(layout), static_cast<double>(w) / PANGO_SCALE,
            static_cast<double>(h) / PANGO_SCALE};
  }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// ---- The layout -------------------------------------------------------------

// What a column holds unbroken: a heading with the first line under it, or
// a further line; the gap after a section's last line goes with it.
struct Unit {
  std::vector<std::size_t> texts;  // into Laid::texts
  double height = 0.0;
};

struct Placed {
  std::size_t text;
  double x = 0.0;  // in the panel's own pixels, from its top left corner
  double y = 0.0;
};

// The panel in its own pixels, and where it goes on the screen.
struct Laid {
  std::vector<Text> texts;
  std::vector<double> indents;
  std::vector<bool> headings;
  std::vector<Placed> placed;
  std::size_t title = 0;
  std::optional<std::size_t> caption;
  double width = kColumnWidth;
  double height = 0.0;
  double mapTop = 0.0;
  int columns = 1;
  double scale = 1.0;
  double left = 0.0;  // on the screen
  double top = 0.0;
};

// The panel's sections measured: for each, its heading and then its lines,
// as indices into Laid::texts.
std::vector<std::vector<std::size_t>> MeasureSections(const Scene& scene, const Measure& measure,
                                                      Laid& laid) {
  const auto add = [&](Text text, double indent, bool heading) {
    laid.texts.push_back(std::move(text));
    laid.indents.push_back(indent);
    laid.headings.push_back(heading);
    return laid.texts.size() - 1;
  };
  std::vector<std::vector<std::size_t>> sections;
  for (const PanelSection& section : scene.panel) {
    std::vector<std::size_t>& texts = sections.emplace_back();
    texts.push_back(
        add(measure.Wrapped(section.heading, kHeadingFont, kTextSize, kTextWidth), 0.0, true));
    for (const std::string& line : section.lines) {
      texts.push_back(add(measure.Wrapped(line, kLineFont, kTextSize, kTextWidth - kLineIndent),
                          kLineIndent, false));
    }
  }
  return sections;
}

// The sections as units: each whole, or else cut after any line.
std::vector<Unit> Units(const std::vector<std::vector<std::size_t>>& sections, const Laid& laid,
                        bool whole) {
  std::vector<Unit> units;
  for (const std::vector<std::size_t>& section : sections) {
    Unit unit;
    for (std::size_t text : section) {
      unit.texts.push_back(text);
      unit.height +=
          laid.texts[text].height + (laid.headings[text] ? kHeadingSpacing : kLineSpacing);
      if (!whole && !laid.headings[text]) units.push_back(std::exchange(unit, Unit{}));
    }
    if (!unit.texts.empty()) units.push_back(std::move(unit));
    units.back().height += kSectionGap;
  }
  return units;
}

// How many columns the units take when none may be taller than `most`.
int ColumnsAt(const std::vector<Unit>& units, double most) {
  int columns = 1;
  double height = 0.0;
  for (const Unit& unit : units) {
    if (height > 0.0 && height + unit.height > most) {
      ++columns;
      height = 0.0;
    }
    height += unit.height;
  }
  return columns;
}

// The height of the tallest of `columns` columns the units fill best.
double ColumnHeight(const std::vector<Unit>& units, int columns) {
  double tallest = 0.0;
  double all = 0.0;
  for (const Unit& unit : units) {
    tallest = std::max(tallest, unit.height);
    all += unit.height;
  }
  double low = std::max(tallest, all / columns);
  double high = std::max(all, tallest);
  for (int i = 0; i < 40 && high - low > 0.5; ++i) {
    const double middle = (low + high) / 2.0;
    (ColumnsAt(units, middle) <= columns ? high : low) = middle;
  }
  return high;
}

Laid Lay(const Scene& scene, ScreenSize screen) {
  const Measure measure;
  Laid laid;
  laid.title = laid.texts.size();
  laid.texts.push_back(measure.Wrapped(scene.panelTitle, kTitleFont, kTitleSize, kTextWidth));
  laid.indents.push_back(0.0);
  laid.headings.push_back(false);
  const auto sections = MeasureSections(scene, measure, laid);

  const double fit = std::min(1.0, screen.height / kFullHeight);
  const double margin = kScreenMargin * fit;
  const double roomHigh = std::max(1.0, screen.height - margin - kPromptRoom * fit);
  const double roomWide = std::max(1.0, screen.width - 2.0 * margin);
  const double foot = scene.map.shown ? kFootGap + kMapSize : 0.0;
  double captionWidth = kTextWidth;
  double best = 0.0;
  double columnHeight = 0.0;
  std::vector<Unit> units;
  // Whole sections first: a section is cut between columns only where that
  // lets the panel be drawn larger.
  for (const bool whole : {true, false}) {
    const std::vector<Unit> tried = Units(sections, laid, whole);
    for (int columns = 1; columns <= std::max(1, scene.mostPanelColumns); ++columns) {
      const double width = columns * kColumnWidth + (columns - 1) * kColumnGap;
      const double caption = scene.caption.empty()
                                 ? 0.0
                                 : kFootGap + measure
                                                  .Wrapped(scene.caption, kCaptionFont,
                                                           kCaptionSize, width - 2 * kSidePadding)
                                                  .height;
      const double column = ColumnHeight(tried, columns);
      const double height = kTopPadding + kTitleHeight + column + foot + caption + kBottomPadding;
      const double scale = std::min({1.0, roomHigh / height, roomWide / width});
      if (scale > best + 1e-6) {
        best = scale;
        laid.columns = columns;
        laid.width = width;
        laid.height = height;
        columnHeight = column;
        captionWidth = width - 2 * kSidePadding;
        units = tried;
      }
    }
  }
  laid.scale = best;
  // On a screen with room to spare the panel reaches down to the prompts, as a
  // panel of its own size would; the map and the caption stand at its foot.
  laid.height = std::max(laid.height, roomHigh / laid.scale);
  laid.left = screen.width - margin - laid.width * laid.scale;
  laid.top = margin;

  laid.placed.push_back({laid.title, kSidePadding, kTopPadding});
  const double sectionsTop = kTopPadding + kTitleHeight;
  int column = 0;
  double y = 0.0;
  for (const Unit& unit : units) {
    if (y > 0.0 && y + unit.height > columnHeight + 0.5) {
      ++column;
      y = 0.0;
    }
    const double x = kSidePadding + column * (kColumnWidth + kColumnGap);
    double at = y;
    for (std::size_t text : unit.texts) {
      laid.placed.push_back({text, x + laid.indents[text], sectionsTop + at});
      at += laid.texts[text].height + (laid.headings[text] ? kHeadingSpacing : kLineSpacing);
    }
    y += unit.height;
  }
  double bottom = laid.height - kBottomPadding;
  if (!scene.caption.empty()) {
    laid.caption = laid.texts.size();
    laid.texts.push_back(measure.Wrapped(scene.caption, kCaptionFont, kCaptionSize, captionWidth));
    laid.indents.push_back(0.0);
    laid.headings.push_back(false);
    bottom -= laid.texts.back().height;
    laid.placed.push_back({*laid.caption, kSidePadding, bottom});
    bottom -= kFootGap;
  }
  laid.mapTop = bottom - kMapSize;
  return laid;
}

// ---- Painting ---------------------------------------------------------------

void SetColour(cairo_t* cr, const Laid& laid, std::size_t text) {
  if (text == laid.title) {
    cairo_set_source_rgb(cr, 0.96, 0.93, 0.86);
  } else if (laid.caption && text == *laid.caption) {
    cairo_set_source_rgba(cr, 0.96, 0.96, 0.96, 0.7);
  } else if (laid.headings[text]) {
    cairo_set_source_rgb(cr, 0.85, 0.67, 0.40);
  } else {
    cairo_set_source_rgb(cr, 0.96, 0.96, 0.96);
  }
}

}  // namespace

PanelLayout LayOutPanel(const Scene& scene, ScreenSize screen) {
  const Laid laid = Lay(scene, screen);
  PanelLayout layout{
      laid.left,    laid.top, laid.width * laid.scale, laid.height * laid.scale, laid.scale,
      laid.columns, {}};
  for (const Placed& placed : laid.placed) {
    const Text& text = laid.texts[placed.text];
    layout.texts.push_back({text.text, laid.left + placed.x * laid.scale,
                            laid.top + placed.y * laid.scale, text.width * laid.scale,
                            text.height * laid.scale,
                            pango_layout_is_ellipsized(text.layout.get()) != 0});
  }
  return layout;
}

void PaintPanel(cairo_t* cr, const Scene& scene, ScreenSize screen) {
  const Laid laid = Lay(scene, screen);
  cairo_save(cr);
  cairo_translate(cr, laid.left, laid.top);
  cairo_scale(cr, laid.scale, laid.scale);
  cairo_set_source_rgba(cr, 0.06, 0.05, 0.04, 0.78);
  cairo_rectangle(cr, 0.0, 0.0, laid.width, laid.height);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0.93, 0.84, 0.70, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_rectangle(cr, 6.0, 6.0, laid.width - 12.0, laid.height - 12.0);
  cairo_stroke(cr);
  if (scene.map.shown)
    PaintWorldMap(cr, scene.map, kSidePadding, laid.mapTop, kMapSize, kTextWidth);
  for (const Placed& placed : laid.placed) {
    SetColour(cr, laid, placed.text);
    cairo_move_to(cr, placed.x, placed.y);
    // Drawn as measured: the lines break where they did, whatever the scale.
    pango_cairo_show_layout(cr, laid.texts[placed.text].layout.get());
  }
  cairo_restore(cr);
}

}  // namespace preview
