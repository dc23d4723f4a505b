/*
 * Paints one sprite or one text of a frame onto a cairo context, turning screen fractions into
 * pixels of the given screen. A sprite is painted into an image of its own, tinted there and then
 * placed with its rotation. A text goes from markup to spans, then to one string with Pango
 * attributes, which Pango lays out and cairo shows; inline images are painted into the gaps the
 * layout keeps for them. Byte offsets into that string tie attributes and images to their spans,
 * so it must stay unchanged once built.
 */
#include "preview/Drawing.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "preview/Fonts.h"
#include "preview/Image.h"
#include "preview/Textures.h"

namespace preview {
namespace {

// Sections: sprites, text attributes, text layout.

// ---- Sprites --------------------------------------------------------------

// Multiplies every pixel of a premultiplied ARGB surface by a colour, as the
// game tints a texture by the sprite colour.
void Tint(cairo_surface_t* surface, drawcalls::Rgba colour) {
  // cairo needs a flush before its pixels are touched directly and the dirty mark afterwards;
  // without them later drawing may use stale content.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  // The factors follow the pixel's bytes from the lowest up, blue, green, red, alpha, so index c
  // matches the shift by 8 * c.
  const std::uint32_t factors[4] = {
      static_cast<std::uint32_t>(colour.b), static_cast<std::uint32_t>(colour.g),
      static_cast<std::uint32_t>(colour.r), static_cast<std::uint32_t>(colour.a)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, data + y * stride + 4 * x, sizeof pixel);
      std::uint32_t out = 0;
      // Adding 127 before the division rounds to nearest. An opaque white pixel tinted with red
      // 128 and alpha 128 gets red (255 * 128 + 127) / 255 = 128, then (128 * 128 + 127) / 255 =
      // 64, and alpha 128.
      for (int c = 0; c < 4; ++c) {
        const std::uint32_t value = (pixel >> (8 * c)) & 0xFFu;
        // Colour channels take the alpha factor too: the surface is premultiplied.
        std::uint32_t scaled = (value * factors[c] + 127) / 255;
        if (c < 3) scaled = (scaled * factors[3] + 127) / 255;
        out |= scaled << (8 * c);
      }
      std::memcpy(data + y * stride + 4 * x, &out, sizeof out);
    }
  }
  cairo_surface_mark_dirty(surface);
}

int Clamp255(int value) { return value < 0 ? 0 : (value > 255 ? 255 : value); }

// ---- Text attributes ------------------------------------------------------

void AddColour(PangoAttrList* list, drawcalls::Rgba colour, unsigned start, unsigned end) {
  // Pango takes 16-bit channels, and 257 maps 255 to exactly 65535. The clamp comes first, so a
  // channel outside 0 to 255 cannot wrap in the narrowing.
  auto wide = [](int channel) { return static_cast<guint16>(Clamp255(channel) * 257); };
  PangoAttribute* fg = pango_attr_foreground_new(wide(colour.r), wide(colour.g), wide(colour.b));
  fg->start_index = start;
  fg->end_index = end;
  pango_attr_list_insert(list, fg);
  // Pango keeps alpha as an attribute apart from the colour, so both get the same byte range. The
  // list owns each attribute once it is inserted; nothing here frees them.
  PangoAttribute* alpha =
      pango_attr_foreground_alpha_new(static_cast<guint16>(Clamp255(colour.a) * 257));
  alpha->start_index = start;
  alpha->end_index = end;
  pango_attr_list_insert(list, alpha);
}

struct InlineImage {
  std::string dictionary;
  std::string name;
  int width = 0;
  int height = 0;
};

constexpr const char* kObjectReplacement = "\xEF\xBF\xBC";  // U+FFFC

// The text of the layout with its attributes; inline images stand as U+FFFC
// characters shaped to the image's size, keyed by their byte offset.
std::string BuildLayoutText(const drawcalls::StyledText& style, drawcalls::Rgba drawColour,
                            PangoAttrList* list, std::map<unsigned, InlineImage>& images) {
  std::string text;
  for (const drawcalls::TextSpan& span : style.spans) {
    const auto start = static_cast<unsigned>(text.size());
    if (span.isImage) {
      text += kObjectReplacement;
      // y runs downward from the baseline, so the negative top stands the whole image on it: a
      // 32-pixel image reaches from -32 to 0, in Pango units.
      PangoRectangle box{0, -span.imageHeight * PANGO_SCALE, span.imageWidth * PANGO_SCALE,
                         span.imageHeight * PANGO_SCALE};
      PangoAttribute* shape = pango_attr_shape_new(&box, &box);
      shape->start_index = start;
      shape->end_index = static_cast<unsigned>(text.size());
      pango_attr_list_insert(list, shape);
      // DrawInlineImages finds the image again by this offset, the byte where its run starts.
      images[start] = {span.imageDictionary, span.imageName, span.imageWidth, span.imageHeight};
      continue;
    }
    text += span.text;
    drawcalls::Rgba colour = drawColour;
    // An unknown token shows in opaque magenta whatever the draw's alpha; a span's own colour
    // replaces only red, green and blue, so it still fades with the draw.
    if (span.unknownToken) {
      colour = {255, 0, 255, 255};
    } else if (span.colour) {
      colour = {span.colour->r, span.colour->g, span.colour->b, drawColour.a};
    }
    AddColour(list, colour, start, static_cast<unsigned>(text.size()));
  }
  return text;
}

// The caller owns the returned description and frees it.
PangoFontDescription* FontDescription(const drawcalls::StyledText& style) {
  const FontChoice font = FontFor(style.font);
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, font.family.c_str());
  pango_font_description_set_weight(description,
                                    font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description,
                                   font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  if (font.condensed) pango_font_description_set_stretch(description, PANGO_STRETCH_SEMI_CONDENSED);
  // SIZE is the height of the font in screen pixels.
  pango_font_description_set_absolute_size(description,
                                           static_cast<double>(style.size) * PANGO_SCALE);
  return description;
}

PangoAlignment PangoAlign(drawcalls::TextAlign align) {
  switch (align) {
    case drawcalls::TextAlign::Center:
      return PANGO_ALIGN_CENTER;
    case drawcalls::TextAlign::Right:
      return PANGO_ALIGN_RIGHT;
    case drawcalls::TextAlign::Left:
      break;
  }
  return PANGO_ALIGN_LEFT;
}

// ---- Text layout ----------------------------------------------------------

void DrawInlineImages(cairo_t* cr, PangoLayout* layout,
                      const std::map<unsigned, InlineImage>& images, double left, double top) {
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
    // A null run marks the end of a line. In a do-while loop continue goes to the condition, so
    // the iterator still advances.
    if (run == nullptr) continue;
    auto found = images.find(static_cast<unsigned>(run->item->offset));
    if (found == images.end()) continue;
    PangoRectangle logical;
    pango_layout_iter_get_run_extents(iter, nullptr, &logical);
    const double baseline = static_cast<double>(pango_layout_iter_get_baseline(iter)) / PANGO_SCALE;
    const InlineImage& image = found->second;
    cairo_save(cr);
    // Run and baseline are in layout coordinates, so the layout's origin is added. The image's
    // bottom rests on the baseline: with the baseline at 40, an image 32 high starts 8 below the
    // top.
    cairo_translate(cr, left + static_cast<double>(logical.x) / PANGO_SCALE,
                    top + baseline - image.height);
    PaintTextureStandIn(cr, image.dictionary, image.name, image.width, image.height);
    cairo_restore(cr);
  } while (pango_layout_iter_next_run(iter));
  pango_layout_iter_free(iter);
}

}  // namespace

// The box runs from the anchor to the right margin, and its left may lie off the screen. Text
// centred at 0.25 of a 1920 screen arrives as 2 * 0.25 - 1 = -0.5, so the box spans -960 to 1920
// and its middle is 480, a quarter of the screen.
TextBox TextBoxFor(const drawcalls::StyledText& style, float xFraction, ScreenSize screen) {
  return {static_cast<double>(xFraction) * screen.width, screen.width - style.rightMargin};
}

void DrawSprite(cairo_t* cr, const drawcalls::SpriteDraw& sprite, ScreenSize screen) {
  const double width = static_cast<double>(sprite.width) * screen.width;
  const double height = static_cast<double>(sprite.height) * screen.height;
  // Written as a negated comparison so that a NaN size is turned away along with zero and negative
  // ones.
  if (!(width > 0.0) || !(height > 0.0)) return;
  const double centreX = static_cast<double>(sprite.centreX) * screen.width;
  const double centreY = static_cast<double>(sprite.centreY) * screen.height;
  const bool known = IsKnownTexture(sprite.dictionary, sprite.name);

  // The texture is painted at whole-pixel size, then scaled onto the sprite.
  const int pixelsWide = static_cast<int>(std::ceil(width));
  const int pixelsHigh = static_cast<int>(std::ceil(height));
  Image texture(pixelsWide, pixelsHigh);
  {
    // The painter's scope closes before the tint reads and rewrites the same pixels.
    Painter painter(texture);
    PaintTextureStandIn(painter.get(), sprite.dictionary, sprite.name, pixelsWide, pixelsHigh);
  }
  if (known) Tint(texture.surface(), sprite.colour);

  cairo_save(cr);
  // cairo applies the last transform to the image first: scale to the exact size, shift the middle
  // to the origin, rotate about it, then move to the centre. A width of 100.4 is painted 101
  // pixels wide and scaled by 100.4 / 101.
  cairo_translate(cr, centreX, centreY);
  cairo_rotate(cr, static_cast<double>(sprite.heading) * M_PI / 180.0);
  cairo_translate(cr, -width / 2.0, -height / 2.0);
  cairo_scale(cr, width / pixelsWide, height / pixelsHigh);
  cairo_set_source_surface(cr, texture.surface(), 0.0, 0.0);
  cairo_paint(cr);
  cairo_restore(cr);
}

void DrawText(cairo_t* cr, const drawcalls::TextDraw& text, ScreenSize screen) {
  const drawcalls::StyledText style = drawcalls::ParseTextMarkup(text.markup);
  const TextBox box = TextBoxFor(style, text.x, screen);
  const double top = static_cast<double>(text.y) * screen.height;
  // Leaving here comes before any Pango object is created, so there is nothing to release.
  if (!(box.right > box.left) || style.size <= 0) return;

  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = FontDescription(style);
  pango_layout_set_font_description(layout, font);
  PangoAttrList* attributes = pango_attr_list_new();
  std::map<unsigned, InlineImage> images;
  const std::string content = BuildLayoutText(style, text.colour, attributes, images);
  // With no start or end set, the spacing covers the whole text.
  PangoAttribute* spacing = pango_attr_letter_spacing_new(style.letterSpacing * PANGO_SCALE);
  pango_attr_list_insert(attributes, spacing);
  pango_layout_set_text(layout, content.c_str(), static_cast<int>(content.size()));
  pango_layout_set_attributes(layout, attributes);
  // Pango aligns lines within this width, so centre and right alignment depend on it; a longer
  // line wraps between words, or inside a word that does not fit.
  pango_layout_set_width(layout, static_cast<int>((box.right - box.left) * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_alignment(layout, PangoAlign(style.align));

  cairo_move_to(cr, box.left, top);
  pango_cairo_show_layout(cr, layout);
  // Takes the same origin as the shown layout, so the images land in their gaps.
  DrawInlineImages(cr, layout, images, box.left, top);
  if (!FontFor(style.font).known) {
    // A font the game does not have: underline the line loudly.
    PangoRectangle line;
    // The extents are relative to the layout's origin, hence the added left and top below.
    pango_layout_get_pixel_extents(layout, nullptr, &line);
    cairo_set_source_rgb(cr, 1.0, 0.0, 1.0);
    cairo_rectangle(cr, box.left + line.x, top + line.y + line.height + 1.0, line.width, 3.0);
    cairo_fill(cr);
  }
  // The layout holds its own reference to the attributes and its own copy of the font description,
  // so these releases only give up this function's share.
  pango_attr_list_unref(attributes);
  pango_font_description_free(font);
  g_object_unref(layout);
}

}  // namespace preview
