// Freeing the caches that pango and cairo keep for the process, while a
// thread still holds pango's font map.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "preview/Image.h"

namespace {

// Lays out one line of text, so that pango and cairo cache fonts for it.
void DrawALine() {
  preview::Image image(200, 40);
  preview::Painter painter(image);
  PangoLayout* layout = pango_cairo_create_layout(painter.get());
  PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 14");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, "Blackwater Ledger", -1);
  pango_cairo_show_layout(painter.get(), layout);
  pango_font_description_free(font);
  g_object_unref(layout);
}

// pango's own worker threads hold the font map while they match and sort
// font sets; here a thread of the test plays that part, for long enough that
// freeing the caches without waiting would find cairo's fonts still in use
// (cairo aborts on that).
TEST(DrawingCaches, AreFreedOnlyAfterAThreadStillHoldingTheFontMapLetsGo) {
  DrawALine();
  PangoFontMap* map = pango_cairo_font_map_get_default();
  g_object_ref(map);
  std::atomic<bool> letGo{false};
  std::thread worker([map, &letGo] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    letGo = true;
    g_object_unref(map);
  });

  EXPECT_TRUE(preview::ReleaseDrawingCaches());
  EXPECT_TRUE(letGo) << "the caches were freed while the font map was still held";
  worker.join();
}

}  // namespace
