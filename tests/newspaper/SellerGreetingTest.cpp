// The seller's first greeting: the player's distance from him must be below
// 6.5 units, strictly.
#include <string>
#include <vector>

#include "features/newspaper/Seller.h"
#include "tests/support/SimTest.h"

namespace {

class SellerGreetingTest : public simtest::SimTest {
 protected:
  // The pass measures the spot first, then the seller. The spot stays between
  // the spawn and the removal distance, so the seller is neither made nor
  // removed; the seller is `sellerDistance` away.
  void MeasureSellerAt(float sellerDistance) {
    host.On("MISC::GET_DISTANCE_BETWEEN_COORDS", [this, sellerDistance](sim::NativeContext& call) {
      call.ReturnFloat(measured_++ % 2 == 0 ? 100.0f : sellerDistance);
    });
  }

 private:
  int measured_ = 0;
};

TEST_F(SellerGreetingTest, HeGreetsOnlyWhenThePlayerIsCloserThanSixAndAHalf) {
  struct Case {
    float distance;
    bool greets;
  };
  for (const Case c : {Case{6.4f, true}, Case{6.5f, false}, Case{6.6f, false}}) {
    SCOPED_TRACE("seller " + std::to_string(c.distance) + " away");
    sim::Host::Reset();
    MeasureSellerAt(c.distance);
    SellerState seller;
    UpdateSeller(seller);
    ASSERT_EQ(log().Count("MISC::GET_DISTANCE_BETWEEN_COORDS"), 2u);
    EXPECT_EQ(seller.greeted, c.greets);
    std::vector<std::string> lines;
    for (const sim::LoggedCall* speech : log().Named("AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE"))
      lines.push_back(speech->args[1].recordTexts[0]);
    EXPECT_EQ(lines,
              c.greets ? std::vector<std::string>{"HOWS_IT_GOING"} : std::vector<std::string>{});
    EXPECT_EQ(log().Count("TASK::TASK_LOOK_AT_ENTITY"), c.greets ? 1u : 0u);
    EXPECT_FALSE(seller.spawned);
  }
}

}  // namespace
