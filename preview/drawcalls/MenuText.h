#pragma once
// The menu's own text forms, read back from what it drew: the template every
// menu text is written into, field by field as the plug-in filled it in, and
// the row counter ("2 of 3").
#include <optional>
#include <string>
#include <string_view>

namespace drawcalls {

// The places of the menu's template
//   <TEXTFORMAT RIGHTMARGIN='m'><P ALIGN='a'><FONT FACE='$f' LETTERSPACING='l'
//   SIZE='s'>~s~text</FONT></P><TEXTFORMAT>
// as written, unparsed; `text` is everything between "~s~" and the closing tags.
struct MenuTemplateFields {
  std::string rightMargin;
  std::string align;
  std::string face;  // without the '$'
  std::string letterSpacing;
  std::string size;
  std::string text;
};

// The fields of `markup`, or none when it is not exactly the filled template.
std::optional<MenuTemplateFields> ReadMenuTemplate(std::string_view markup);

// Whether `text` is a row counter: a row number, " of ", the row count.
bool IsRowCounter(std::string_view text);

}  // namespace drawcalls
