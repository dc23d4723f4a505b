// Watching the plug-in module for a rebuild: a build is taken only once its
// file has settled, from a private copy; a file that is no module is refused
// once, naming the module; the copies go with the watch.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "sim/PluginModule.h"
#include "tests/support/FileText.h"
#include "tools/newspaper-play/PluginWatch.h"

namespace {

namespace fs = std::filesystem;
using play::PluginWatch;
using testsupport::ReadFile;
using Seen = PluginWatch::Seen;
using std::chrono::milliseconds;

// A build replaces the file as linkers do: a new file renamed over the old.
void Build(const fs::path& module, const std::string& bytes) {
  const fs::path written = module.string() + ".new";
  std::ofstream(written, std::ios::binary) << bytes;
  fs::rename(written, module);
}

class PluginWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) /
              ("plugin-watch-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    module_ = folder_ / "NewspaperSeller.so";
    build_ = ReadFile(sim::DefaultPluginPath());
    ASSERT_FALSE(build_.empty());
    Build(module_, build_);
    watch_ = std::make_unique<PluginWatch>(module_.string());
    std::string why;
    ASSERT_TRUE(watch_->Begin(why)) << why;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Polls every `step` from `from` for `span`; the first thing seen, and when.
  Seen PollFor(milliseconds from, milliseconds span, milliseconds step = milliseconds(100)) {
    for (milliseconds at = from; at <= from + span; at += step) {
      const Seen seen = watch_->Poll(PluginWatch::Clock::time_point(at));
      if (seen != Seen::Nothing) {
        seenAt_ = at;
        return seen;
      }
    }
    return Seen::Nothing;
  }

  fs::path folder_;
  fs::path module_;
  std::string build_;
  std::unique_ptr<PluginWatch> watch_;
  milliseconds seenAt_{0};
};

TEST_F(PluginWatchTest, RunsAPrivateCopyAndTakesARebuildOnceItHasSettled) {
  const std::string first = watch_->running();
  EXPECT_NE(first, module_.string());
  EXPECT_EQ(ReadFile(first), build_);
  EXPECT_EQ(PollFor(milliseconds(1000), milliseconds(1000)), Seen::Nothing) << "no new build";

  Build(module_, build_);  // the same bytes, a newer file
  EXPECT_EQ(PollFor(milliseconds(3000), milliseconds(1000)), Seen::Rebuilt);
  EXPECT_GE(seenAt_ - milliseconds(3000), PluginWatch::kSettledFor) << "taken before it settled";
  EXPECT_LE(seenAt_ - milliseconds(3000), milliseconds(400)) << "taken late";
  EXPECT_EQ(ReadFile(watch_->candidate()), build_);
  EXPECT_NE(watch_->candidate(), first);
  watch_->Took();
  EXPECT_FALSE(fs::exists(first)) << "the copy before goes";
  EXPECT_EQ(PollFor(milliseconds(5000), milliseconds(1000)), Seen::Nothing) << "taken once";
}

TEST_F(PluginWatchTest, AFileStillBeingWrittenIsNotTaken) {
  // Written to every tenth of a second, as a linker writes in pieces.
  std::ofstream out(module_, std::ios::binary | std::ios::app);
  for (int at = 1000; at < 2000; at += 100) {
    out << "piece" << std::flush;
    EXPECT_EQ(watch_->Poll(PluginWatch::Clock::time_point(milliseconds(at))), Seen::Nothing) << at;
  }
}

TEST_F(PluginWatchTest, AHalfWrittenModuleIsRefusedOnceNamingTheModule) {
  Build(module_, build_.substr(0, build_.size() / 2));
  ASSERT_EQ(PollFor(milliseconds(1000), milliseconds(1000)), Seen::Broken);
  EXPECT_NE(watch_->why().find(module_.string()), std::string::npos) << watch_->why();
  EXPECT_EQ(watch_->why().find("newspaper-play-module-"), std::string::npos) << watch_->why();
  EXPECT_EQ(PollFor(milliseconds(3000), milliseconds(1000)), Seen::Nothing) << "not tried again";

  Build(module_, "not a module at all\n");
  EXPECT_EQ(PollFor(milliseconds(5000), milliseconds(1000)), Seen::Broken);
  Build(module_, build_);  // the build finished after all
  EXPECT_EQ(PollFor(milliseconds(7000), milliseconds(1000)), Seen::Rebuilt);
}

TEST(PrivateCopy, IsRemovedWithTheCopy) {
  std::string why;
  auto copy = play::PrivateCopy::Of(sim::DefaultPluginPath(), why);
  ASSERT_NE(copy, nullptr) << why;
  const std::string path = copy->path();
  EXPECT_TRUE(fs::exists(path));
  copy.reset();
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(play::PrivateCopy::Of("/no/such/module.so", why), nullptr);
  EXPECT_NE(why.find("/no/such/module.so"), std::string::npos) << why;
}

}  // namespace
