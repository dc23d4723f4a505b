// The end of a frame: the host runs the world's end-of-frame steps, each once,
// in the order the domains added them, then counts the frame.
#include <string>
#include <vector>

#include "tests/support/SimTest.h"

namespace {

class EndOfFrameTest : public simtest::SimTest {
 protected:
  // The steps added here capture the test's locals: a fresh game drops them.
  ~EndOfFrameTest() override { sim::Host::Reset(); }
};

TEST_F(EndOfFrameTest, EveryStepRunsOnceInTheOrderAddedBeforeTheFrameIsCounted) {
  std::vector<std::string> steps;
  host.OnEndFrame([&] { steps.push_back("first in frame " + std::to_string(host.frame())); });
  host.OnEndFrame([&] { steps.push_back("second in frame " + std::to_string(host.frame())); });
  host.EndFrame();
  host.EndFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"first in frame 0", "second in frame 0",
                                             "first in frame 1", "second in frame 1"}));
  EXPECT_EQ(host.frame(), 2);
}

TEST_F(EndOfFrameTest, AFreshGameKeepsOnlyItsOwnWorldsSteps) {
  int oldGameSteps = 0;
  host.OnEndFrame([&] { ++oldGameSteps; });
  sim::Host::Reset();
  sim::Host::Reset();
  const std::uint32_t ticks = world().machine.tickCount();
  host.EndFrame();
  EXPECT_EQ(oldGameSteps, 0);
  EXPECT_EQ(world().machine.tickCount(), ticks + world().machine.frameMilliseconds)
      << "the machine's clock ticks once a frame, however often the game was made afresh";
}

}  // namespace
