// A page of 10,000 rows is drawn like any page: the rows of its window, and
// nothing else. The frame's calls are those of a short page whose window holds
// the same number of rows with rows hidden above and below.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "menu/Submenu.h"
#include "render/MenuDraw.h"
#include "tests/render/DrawLog.h"
#include "tests/support/SimTest.h"

namespace {

class LongPageDrawTest : public simtest::SimTest {
 protected:
  // Draws page 0 of `rows` rows ("Row 0", ...) with `selected` selected and
  // returns the hashes of the calls the drawing made, in order.
  std::vector<std::uint64_t> Draw(std::int32_t rows, std::int32_t selected) {
    page = std::make_unique<Submenu>();
    page->title = "LONG";
    page->subtitle = "Rows";
    page->id = 0;
    page->maxVisible = 8;
    for (std::int32_t i = 0; i < rows; ++i)
      page->AddRegularOption("Row " + std::to_string(i), "", {});
    log().Clear();
    DrawMenuPage(*page, selected);
    std::vector<std::uint64_t> hashes;
    for (const sim::LoggedCall& call : log().All()) hashes.push_back(call.hash);
    return hashes;
  }

  std::vector<std::string> RowLabels() const {
    std::vector<std::string> labels;
    for (const rendertest::TextDraw& text : rendertest::Texts(host.log())) {
      if (text.text.rfind("Row ", 0) == 0) labels.push_back(text.text);
    }
    return labels;
  }

  std::unique_ptr<Submenu> page;
};

TEST_F(LongPageDrawTest, TenThousandRowsShowTheEightEndingAtTheSelection) {
  Draw(10000, 9995);
  std::vector<std::string> expected;
  for (int row = 9988; row <= 9995; ++row) expected.push_back("Row " + std::to_string(row));
  EXPECT_EQ(RowLabels(), expected);
  EXPECT_EQ(rendertest::TextsReading(log(), "9996 of 10000").size(), 1u);
}

TEST_F(LongPageDrawTest, TheLongPageMakesTheCallsOfAShortPageWithTheSameWindow) {
  // Twenty rows with row 12 selected also show eight rows, hidden rows above and below.
  const std::vector<std::uint64_t> shortPage = Draw(20, 12);
  const std::vector<std::uint64_t> longPage = Draw(10000, 9995);
  EXPECT_EQ(longPage, shortPage);
}

TEST_F(LongPageDrawTest, TheLastRowOfTheLongPageEndsTheWindow) {
  Draw(10000, 9999);
  ASSERT_EQ(RowLabels().size(), 8u);
  EXPECT_EQ(RowLabels().front(), "Row 9992");
  EXPECT_EQ(RowLabels().back(), "Row 9999");
  EXPECT_EQ(rendertest::SpritesOf(log(), "scroller_line_down").size(), 1u);
}

}  // namespace
