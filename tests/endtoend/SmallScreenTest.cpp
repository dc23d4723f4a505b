// The seller's page on the screens of many players' laptops, through the
// plug-in module loaded as the game loads it: however short the screen, the
// whole menu is on it, its rows keep apart, the red frame is around the
// selected row and the footer is under the bottom scroller bar.
#include <string>

#include "tests/endtoend/SellerGame.h"
#include "tests/support/MenuFit.h"

namespace {

struct ScreenSize {
  int width;
  int height;
};

void PrintTo(const ScreenSize& screen, std::ostream* out) {
  *out << screen.width << "x" << screen.height;
}

class SellerPageOnScreenTest : public simtest::SellerGameTest,
                               public testing::WithParamInterface<ScreenSize> {
 protected:
  SellerPageOnScreenTest() : SellerGameTest(GetParam().width, GetParam().height) {}

  std::vector<const sim::LoggedCall*> LastFrameCalls() { return log().InFrame(LastFrame()); }
};

TEST_P(SellerPageOnScreenTest, AllFourEditionsFitTheScreenWhicheverIsSelected) {
  for (const char* mission : {"MAR1", "RBCH11", "MAR8", "FIN2"}) world().story.Complete(mission);
  WalkUpToSeller();
  ASSERT_GT(HoldBuyPaper(), 0) << "the \"Buy Paper\" hold never completed";
  for (const char* edition : {"Blackwater Ledger No. 72", "Blackwater Ledger No. 73",
                              "Blackwater Ledger No. 74", "Blackwater Ledger No. 75"}) {
    EXPECT_TRUE(simtest::MenuFitsTheScreen(LastFrameCalls(), GetParam().width, edition))
        << edition << " selected";
    scene.Tap("INPUT_GAME_MENU_DOWN");
  }
}

TEST_P(SellerPageOnScreenTest, BeforeAnyOfTheMissionsThePageWithoutEditionsFitsTheScreen) {
  WalkUpToSeller();
  ASSERT_GT(HoldBuyPaper(), 0) << "the \"Buy Paper\" hold never completed";
  const simtest::DrawnMenu drawn(LastFrameCalls(), GetParam().width);
  EXPECT_TRUE(simtest::EverythingOnTheScreen(drawn));
  ASSERT_EQ(drawn.texts.size(), 3u) << "title, subtitle and counter";
  EXPECT_EQ(drawn.texts[2].text.text, "1 of 0");
}

INSTANTIATE_TEST_SUITE_P(Screens, SellerPageOnScreenTest,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{1366, 768},
                                         ScreenSize{1600, 900}, ScreenSize{1024, 768},
                                         ScreenSize{1920, 1080}),
                         [](const testing::TestParamInfo<ScreenSize>& screen) {
                           return std::to_string(screen.param.width) + "x" +
                                  std::to_string(screen.param.height);
                         });

}  // namespace
