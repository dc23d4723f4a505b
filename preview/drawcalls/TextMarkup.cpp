/*
 * Parses text markup into a style and a run of coloured spans. ParseTextMarkup cuts the markup at
 * its tags: ReadTag splits each tag into name and attributes, which set the style or add an image,
 * and the text between tags goes to the Walker. The Walker resolves the "~...~" tokens and appends
 * the spans. One Walker serves the whole markup, so a colour set by a token lasts across tags
 * until another token changes it.
 */
#include "preview/drawcalls/TextMarkup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace drawcalls {
namespace {

// Sections: tag reading, tokens, the markup walk.

// ---- Tag reading ----------------------------------------------------------

struct Tag {
  std::string name;  // upper-cased, with a leading '/' for a closing tag
  std::map<std::string, std::string> attributes;  // names upper-cased
};

std::string Upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// Reads the tag between '<' and '>' (exclusive).
Tag ReadTag(std::string_view inside) {
  Tag tag;
  std::size_t i = 0;
  auto skipSpace = [&] {
    while (i < inside.size() && std::isspace(static_cast<unsigned char>(inside[i]))) ++i;
  };
  skipSpace();
  const std::size_t nameStart = i;
  while (i < inside.size() && !std::isspace(static_cast<unsigned char>(inside[i])) &&
         inside[i] != '/')
    ++i;
  // A slash at the front becomes part of the name, so "</FONT>" reads as "/FONT" and cannot be
  // taken for an opening FONT in ParseTextMarkup.
  if (i == nameStart && i < inside.size() && inside[i] == '/') {
    ++i;
    while (i < inside.size() && !std::isspace(static_cast<unsigned char>(inside[i]))) ++i;
  }
  tag.name = Upper(inside.substr(nameStart, i - nameStart));
  while (i < inside.size()) {
    skipSpace();
    const std::size_t keyStart = i;
    while (i < inside.size() && inside[i] != '=' &&
           !std::isspace(static_cast<unsigned char>(inside[i])) && inside[i] != '/')
      ++i;
    std::string key = Upper(inside.substr(keyStart, i - keyStart));
    skipSpace();
    if (i >= inside.size() || inside[i] != '=') {
      // Steps over the slash that ends a tag like <img .../>. The key loop stops at a slash
      // without passing it, so the outer loop would otherwise never end.
      ++i;
      continue;
    }
    ++i;
    skipSpace();
    std::string value;
    if (i < inside.size() && (inside[i] == '\'' || inside[i] == '"')) {
      const char quote = inside[i++];
      const std::size_t end = inside.find(quote, i);
      value = std::string(
          inside.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
      // A quote that is not closed takes the rest of the tag as its value, and the index goes to
      // the end to stop the loop.
      i = end == std::string_view::npos ? inside.size() : end + 1;
    } else {
      const std::size_t valueStart = i;
      while (i < inside.size() && !std::isspace(static_cast<unsigned char>(inside[i]))) ++i;
      value = std::string(inside.substr(valueStart, i - valueStart));
    }
    // When an attribute is repeated, the last one wins.
    if (!key.empty()) tag.attributes[key] = value;
  }
  return tag;
}

// Reads the number at the front and ignores what follows, so "24px" gives 24. A missing attribute,
// one that does not start with a number, or one too large for an int gives the fallback.
int IntAttribute(const Tag& tag, const std::string& key, int fallback) {
  auto found = tag.attributes.find(key);
  if (found == tag.attributes.end()) return fallback;
  int value = fallback;
  const std::string& text = found->second;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : fallback;
}

// Accepts any letter case; a name it does not know means left.
TextAlign AlignOf(const std::string& name) {
  const std::string upper = Upper(name);
  if (upper == "CENTER") return TextAlign::Center;
  if (upper == "RIGHT") return TextAlign::Right;
  return TextAlign::Left;
}

// ---- Tokens ---------------------------------------------------------------

// Colours of the game's HUD palette, by token name.
const std::map<std::string, Rgba, std::less<>>& Palette() {
  // Built once, on first use. std::less<> lets find take a string_view without building a string
  // for each lookup.
  static const std::map<std::string, Rgba, std::less<>> palette = {
      {"COLOR_WHITE", {255, 255, 255, 255}},    {"COLOR_PURE_WHITE", {255, 255, 255, 255}},
      {"COLOR_BLACK", {0, 0, 0, 255}},          {"COLOR_GREY", {150, 150, 150, 255}},
      {"COLOR_RED", {188, 34, 34, 255}},        {"COLOR_YELLOW", {244, 202, 84, 255}},
      {"COLOR_ORANGE", {227, 134, 45, 255}},    {"COLOR_GREEN", {106, 168, 79, 255}},
      {"COLOR_BLUE", {84, 130, 189, 255}},      {"COLOR_GOLD", {212, 175, 55, 255}},
      {"COLOR_OBJECTIVE", {244, 202, 84, 255}}, {"COLOR_BRONZE", {176, 116, 62, 255}},
  };
  return palette;
}

// ---- The markup walk ------------------------------------------------------

class Walker {
 public:
  // Only a reference is kept, so `out` has to outlive the walker.
  explicit Walker(StyledText& out) : out_(out) {}

  // Splits the text at pairs of tildes. "~COLOR_RED~Stop~s~ now" sets red, appends "Stop", clears
  // the colour and appends " now", which makes two spans.
  void Text(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      const std::size_t tilde = text.find('~', i);
      if (tilde == std::string_view::npos) {
        Append(text.substr(i));
        return;
      }
      const std::size_t close = text.find('~', tilde + 1);
      if (close == std::string_view::npos) {
        // A tilde without a partner stays visible as text. The partner has to come before the next
        // tag, since each stretch between tags arrives in its own call.
        Append(text.substr(i));
        return;
      }
      Append(text.substr(i, tilde - i));
      Token(text.substr(tilde + 1, close - tilde - 1));
      i = close + 1;
    }
  }

  void Image(const Tag& tag) {
    std::string source = tag.attributes.count("SRC") ? tag.attributes.at("SRC") : "";
    constexpr std::string_view kScheme = "img://";
    if (source.rfind(kScheme, 0) == 0) source.erase(0, kScheme.size());
    const std::size_t slash = source.find('/');
    TextSpan span;
    span.isImage = true;
    span.imageDictionary = slash == std::string::npos ? std::string() : source.substr(0, slash);
    span.imageName = slash == std::string::npos ? source : source.substr(slash + 1);
    span.imageWidth = IntAttribute(tag, "WIDTH", 16);
    span.imageHeight = IntAttribute(tag, "HEIGHT", 16);
    span.colour = colour_;
    out_.spans.push_back(std::move(span));
  }

 private:
  void Token(std::string_view token) {
    // Clearing the colour, rather than storing white, leaves the choice to the colour set for the
    // draw.
    if (token == "s") {
      colour_.reset();
      return;
    }
    if (auto named = NamedTextColour(token)) {
      colour_ = named;
      return;
    }
    // Shown as written, so a mistyped token is visible in the picture.
    TextSpan span;
    // Appended, not "~" + text: GCC 12 at -O3 warns falsely on that (-Wrestrict).
    span.text.append("~").append(token).append("~");
    // The flag also keeps Append from joining later text to this span. The token leaves the
    // current colour as it was.
    span.unknownToken = true;
    out_.spans.push_back(std::move(span));
  }

  void Append(std::string_view text) {
    if (text.empty()) return;
    if (!out_.spans.empty()) {
      TextSpan& last = out_.spans.back();
      // Text of the same colour continues the last span, so a tag that adds nothing does not split
      // a run: "a<B>b" gives one span, "ab".
      if (!last.isImage && !last.unknownToken && last.colour == colour_) {
        last.text += text;
        return;
      }
    }
    TextSpan span;
    span.text = std::string(text);
    span.colour = colour_;
    out_.spans.push_back(std::move(span));
  }

  StyledText& out_;
  std::optional<Rgba> colour_;
};

}  // namespace

// Expects the token without its tildes and in the palette's exact upper-case spelling.
std::optional<Rgba> NamedTextColour(std::string_view token) {
  const auto& palette = Palette();
  auto found = palette.find(token);
  if (found == palette.end()) return std::nullopt;
  return found->second;
}

// Unknown tokens do appear in the result, tildes included, because their spans hold them as text.
std::string StyledText::PlainText() const {
  std::string text;
  for (const TextSpan& span : spans) text += span.text;
  return text;
}

StyledText ParseTextMarkup(std::string_view markup) {
  StyledText out;
  Walker walker(out);
  std::size_t i = 0;
  while (i < markup.size()) {
    const std::size_t open = markup.find('<', i);
    const std::size_t close = open == std::string_view::npos ? open : markup.find('>', open);
    // A '<' with no '>' after it is plain text, so "2 < 3" comes through whole.
    if (open == std::string_view::npos || close == std::string_view::npos) {
      walker.Text(markup.substr(i));
      break;
    }
    walker.Text(markup.substr(i, open - i));
    const Tag tag = ReadTag(markup.substr(open + 1, close - open - 1));
    if (tag.name == "TEXTFORMAT") {
      // The present value serves as the fallback, so a tag without the attribute leaves the margin
      // alone.
      out.rightMargin = IntAttribute(tag, "RIGHTMARGIN", out.rightMargin);
    } else if (tag.name == "P") {
      if (tag.attributes.count("ALIGN")) out.align = AlignOf(tag.attributes.at("ALIGN"));
    } else if (tag.name == "FONT") {
      if (tag.attributes.count("FACE")) {
        std::string face = tag.attributes.at("FACE");
        if (!face.empty() && face[0] == '$') face.erase(0, 1);
        out.font = face;
      }
      out.letterSpacing = IntAttribute(tag, "LETTERSPACING", out.letterSpacing);
      out.size = IntAttribute(tag, "SIZE", out.size);
    } else if (tag.name == "IMG") {
      walker.Image(tag);
    }
    // Closing tags and the markup's closing TEXTFORMAT change nothing here.
    i = close + 1;
  }
  return out;
}

}  // namespace drawcalls
