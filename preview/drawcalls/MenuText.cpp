/*
 * Matches texts against the menu's template and its row counter form. ReadMenuTemplate drives a
 * TemplateReader through fixed pieces and fields in turn; each step takes its part off the front,
 * so the order of the calls is the template itself. The first mismatch ends the chain, and the
 * fields read so far are dropped.
 */
#include "preview/drawcalls/MenuText.h"

#include <algorithm>
#include <cctype>

namespace drawcalls {
namespace {

constexpr std::string_view kClosingTags = "</FONT></P><TEXTFORMAT>";

// Reads the template from the front: fixed pieces must match exactly, and a
// field runs up to the quote that ends it.
class TemplateReader {
 public:
  explicit TemplateReader(std::string_view markup) : rest_(markup) {}

  bool Fixed(std::string_view piece) {
    if (!rest_.starts_with(piece)) return false;
    rest_.remove_prefix(piece.size());
    return true;
  }
  // Leaves the ending quote unread, because the next fixed piece begins with it. An empty field is
  // accepted.
  bool Field(std::string& out) {
    const std::size_t quote = rest_.find('\'');
    if (quote == std::string_view::npos) return false;
    out = std::string(rest_.substr(0, quote));
    rest_.remove_prefix(quote);
    return true;
  }
  // The text, when what is left ends with the closing tags.
  bool Text(std::string& out) {
    if (!rest_.ends_with(kClosingTags)) return false;
    out = std::string(rest_.substr(0, rest_.size() - kClosingTags.size()));
    return true;
  }

 private:
  // A view into the caller's markup, which has to outlive the reader; the fields are copied out of
  // it.
  std::string_view rest_;
};

// An empty text is no number, which is what rejects a counter with a side left out, such as " of
// 3".
bool IsNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::optional<MenuTemplateFields> ReadMenuTemplate(std::string_view markup) {
  MenuTemplateFields fields;
  TemplateReader reader(markup);
  const bool filled = reader.Fixed("<TEXTFORMAT RIGHTMARGIN='") &&
                      reader.Field(fields.rightMargin) && reader.Fixed("'><P ALIGN='") &&
                      reader.Field(fields.align) && reader.Fixed("'><FONT FACE='$") &&
                      reader.Field(fields.face) && reader.Fixed("' LETTERSPACING='") &&
                      reader.Field(fields.letterSpacing) && reader.Fixed("' SIZE='") &&
                      reader.Field(fields.size) && reader.Fixed("'>~s~") &&
                      reader.Text(fields.text);
  if (!filled) return std::nullopt;
  return fields;
}

bool IsRowCounter(std::string_view text) {
  constexpr std::string_view kOf = " of ";
  // In "2 of 3" the separator is found at 1, so the count is read from 1 + 4 = 5. "1 of 2 of 3"
  // fails, since "2 of 3" after the first separator is not all digits.
  const std::size_t of = text.find(kOf);
  return of != std::string_view::npos && IsNumber(text.substr(0, of)) &&
         IsNumber(text.substr(of + kOf.size()));
}

}  // namespace drawcalls
