// The free fonts that stand in for the game's fonts in the pictures.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include "preview/Fonts.h"

namespace {

// Each of the game's 18 fonts is drawn with a free font that the machine has:
// fontconfig must give the very family asked for, not a fallback.
TEST(Fonts, EveryGameFontIsDrawnWithAnInstalledFreeFont) {
  PangoFontMap* fonts = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(fonts);
  for (const char* name :
       {"body", "body1", "catalog1", "catalog2", "catalog3", "catalog4", "catalog5", "chalk",
        "Debug_BOLD", "FixedWidthNumbers", "Font5", "gamername", "handwritten", "ledger",
        "RockstarTAG", "SOCIAL_CLUB_COND_BOLD", "title", "wantedPostersGeneric"}) {
    const preview::FontChoice font = preview::FontFor(name);
    ASSERT_TRUE(font.known) << name;
    PangoFontDescription* wanted = pango_font_description_new();
    pango_font_description_set_family(wanted, font.family.c_str());
    if (font.condensed) pango_font_description_set_stretch(wanted, PANGO_STRETCH_SEMI_CONDENSED);
    pango_font_description_set_absolute_size(wanted, 22 * PANGO_SCALE);
    PangoFont* loaded = pango_font_map_load_font(fonts, context, wanted);
    ASSERT_NE(loaded, nullptr) << name;
    PangoFontDescription* got = pango_font_describe(loaded);
    EXPECT_STRCASEEQ(pango_font_description_get_family(got), font.family.c_str()) << name;
    if (font.condensed) {
      EXPECT_LT(pango_font_description_get_stretch(got), PANGO_STRETCH_NORMAL)
          << name << " is a narrow face";
    }
    pango_font_description_free(got);
    g_object_unref(loaded);
    pango_font_description_free(wanted);
  }
  g_object_unref(context);
  EXPECT_FALSE(preview::FontFor("Title").known) << "the game's font names match exactly";
}

// A name in Chinese, Japanese or Korean (a scenario file's, on the contact
// sheet) falls back to a CJK font the machine has, and is drawn as text, not
// as boxes for glyphs no font has.
TEST(Fonts, CjkTextFindsAFontForEveryGlyph) {
  PangoFontMap* fonts = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(fonts);
  for (const char* font : {"URW Bookman Bold 28", "DejaVu Sans 17"}) {
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout,
                          "\xE6\x96\xB0\xE8\x81\x9E-\xE3\x81\x97\xE3\x82\x93"
                          "\xE3\x81\xB6\xE3\x82\x93-\xEC\x8B\xA0\xEB\xAC\xB8.scenario",
                          -1);
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0) << font;
    pango_font_description_free(description);
    g_object_unref(layout);
  }
  g_object_unref(context);
}

}  // namespace
