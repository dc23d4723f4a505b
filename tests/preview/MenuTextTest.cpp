// The menu's own text forms read back from a drawn markup: the template's
// fields as the plug-in wrote them, and the row counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview/drawcalls/MenuText.h"

namespace {

using drawcalls::IsRowCounter;
using drawcalls::ReadMenuTemplate;

std::string Filled(const std::string& text) {
  // These attribute values are the ones the first test expects back, and the ~s~ belongs to the
  // template, not to the text put after it.
  return "<TEXTFORMAT RIGHTMARGIN='1385'><P ALIGN='Right'><FONT FACE='$body' LETTERSPACING='-1' "
         "SIZE='20'>~s~" +
         text + "</FONT></P><TEXTFORMAT>";
}

TEST(MenuTemplate, EachFieldReadsAsWritten) {
  const auto fields = ReadMenuTemplate(Filled("1 of 3"));
  ASSERT_TRUE(fields.has_value());
  EXPECT_EQ(fields->rightMargin, "1385");
  EXPECT_EQ(fields->align, "Right");
  // The face comes back without the $ that the markup writes before it, and the numbers come back
  // as strings, just as written.
  EXPECT_EQ(fields->face, "body");
  EXPECT_EQ(fields->letterSpacing, "-1");
  EXPECT_EQ(fields->size, "20");
  EXPECT_EQ(fields->text, "1 of 3");
}

TEST(MenuTemplate, TheTextIsEverythingUpToTheClosingTagsUnread) {
  // The empty text must still give fields, with an empty text in them. The second one holds a
  // </FONT> of its own, so reading cannot stop at the first closing tag, and the quotes in the
  // others must not be taken for the end of an attribute.
  for (const std::string text :
       {"", "~s~%s</FONT>", "<img src='img://menu_textures/tick' width='9'/> x", "it's",
        "~COLOR_RED~No. 72~s~"}) {
    const auto fields = ReadMenuTemplate(Filled(text));
    ASSERT_TRUE(fields.has_value()) << text;
    EXPECT_EQ(fields->text, text);
  }
}

// `markup` with its first `from` replaced by `to`.
std::string With(std::string markup, const std::string& from, const std::string& to) {
  const std::size_t at = markup.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // The expectation above records a failure but lets the function go on. Returning the markup
  // unchanged keeps npos away from replace, which would throw.
  return at == std::string::npos ? markup : markup.replace(at, from.size(), to);
}

TEST(MenuTemplate, MarkupThatIsNotTheFilledTemplateHasNoFields) {
  const std::string good = Filled("Row 1");
  // Shows that the unchanged markup is accepted, so a rejection of one of its variants below comes
  // from the single change made to it.
  ASSERT_TRUE(ReadMenuTemplate(good).has_value());
  for (const std::string& markup : std::vector<std::string>{
           "",
           "~s~Row 1",
           good.substr(0, good.size() - 1),
           good + " ",
           With(good, "FACE='$body'", "FACE='body'"),
           With(good, " SIZE='20'", ""),
           With(good, "~s~", ""),
           With(good, "<TEXTFORMAT RIGHTMARGIN", "<TEXTFORMAT  RIGHTMARGIN"),
           With(good, "ALIGN='Right'", "ALIGN=Right"),
           With(good, "</FONT></P>", "</P>"),
       }) {
    EXPECT_FALSE(ReadMenuTemplate(markup).has_value()) << markup;
  }
}

struct CounterCase {
  const char* text;
  bool isCounter;
};

TEST(RowCounter, IsARowNumberOfARowCount) {
  // The first entry spells out its type so that the list's element type can be deduced from it.
  // The form alone is judged, not the values: 2147483648 is one more than a 32-bit int holds and
  // is also greater than its count of 20, yet it passes.
  for (const CounterCase& c : {CounterCase{"1 of 3", true},
                               {"9996 of 10000", true},
                               {"2147483648 of 20", true},
                               {"0 of 0", true},
                               {"1 of", false},
                               {" of 3", false},
                               {"a of 3", false},
                               {"1 of 3 ", false},
                               {" 1 of 3", false},
                               {"1  of 3", false},
                               {"1 of -3", false},
                               {"1 of 3 of 4", false},
                               {"Row 1", false},
                               {"", false}}) {
    // The quotes in the message make a leading or trailing space visible, which is all that sets
    // some of the cases apart.
    EXPECT_EQ(IsRowCounter(c.text), c.isCounter) << "'" << c.text << "'";
  }
}

}  // namespace
