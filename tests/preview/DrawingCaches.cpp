// At the end of the test run, the caches pango and cairo keep for the process
// are freed, so the leak checker of the sanitizer build sees only
// the simulator's and the plug-in's memory.
#include <gtest/gtest.h>

#include "preview/Image.h"

namespace {

class DrawingCaches : public ::testing::Environment {
 public:
  void TearDown() override {
    EXPECT_TRUE(preview::ReleaseDrawingCaches()) << "pango's font work did not end";
  }
};

[[maybe_unused]] ::testing::Environment* const kDrawingCaches =
    ::testing::AddGlobalTestEnvironment(new DrawingCaches);

}  // namespace
