// A long session: 100,000 frames of play, round after round of walking up to
// the seller, opening the menu, browsing, buying, closing and walking away.
// The game answers through the quiet backend, so every allocation counted is
// the plug-in's own (or the host's): memory must stay flat from round to round.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/GameAnswers.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"
#include "script/ScriptMain.h"
#include "sim/FrameRunner.h"
#include "sim/Host.h"
#include "sim/NameHash.h"
#include "sim/QuietBackend.h"
#include "tests/support/MenuInternals.h"

namespace {

constexpr int kFrames = 100000;
constexpr float kAway = 150.0f;       // beyond the removal distance
constexpr float kApproach = 50.0f;    // within the spawn distance
constexpr float kAtTheSeller = 3.0f;  // within the greeting distance

const std::uint32_t kAccept = sim::NameHash("INPUT_GAME_MENU_ACCEPT");
const std::uint32_t kCancel = sim::NameHash("INPUT_GAME_MENU_CANCEL");
const std::uint32_t kUp = sim::NameHash("INPUT_GAME_MENU_UP");
const std::uint32_t kDown = sim::NameHash("INPUT_GAME_MENU_DOWN");
const std::uint64_t kAddItem = sim::NativeHashOf("INVENTORY::_INVENTORY_ADD_ITEM_WITH_GUID");
// Looked up once: looking a native up by name allocates, and the session's own
// allocations must not blur the plug-in's.
const std::uint64_t kDistance = sim::NativeHashOf("MISC::GET_DISTANCE_BETWEEN_COORDS");
const std::uint64_t kHoldCompleted = sim::NativeHashOf("HUD::_UI_PROMPT_HAS_HOLD_MODE_COMPLETED");
const std::uint64_t kJustPressed = sim::NativeHashOf("PAD::IS_CONTROL_JUST_PRESSED");
const std::uint64_t kJustReleased = sim::NativeHashOf("PAD::IS_CONTROL_JUST_RELEASED");

// One round of play, frame by frame.
enum class Act { Nothing, OpenWithPrompt, Down, Up, Buy, Close };
struct RoundFrame {
  float distance;
  Act act;
};

std::vector<RoundFrame> OneRound() {
  std::vector<RoundFrame> round;
  auto add = [&round](int frames, float distance, Act act = Act::Nothing) {
    for (int i = 0; i < frames; ++i) round.push_back({distance, act});
  };
  add(6, kAway);
  add(6, kApproach);  // the seller is made
  add(4, kAtTheSeller);
  add(1, kAtTheSeller, Act::OpenWithPrompt);
  add(3, kAtTheSeller, Act::Down);  // browse, wrapping past the last edition
  add(1, kAtTheSeller, Act::Up);
  add(1, kAtTheSeller, Act::Buy);
  add(2, kAtTheSeller);
  add(1, kAtTheSeller, Act::Close);
  add(5, kApproach);
  add(6, kAway);  // the seller is removed
  return round;
}

class LongSession {
 public:
  LongSession() : backend_(std::make_unique<sim::QuietBackend>()) {
    sim::Host& host = sim::Host::Reset();
    host.SetLogging(false);
    bench::AnswerLikeTheGame(*backend_, kAway, false);
    host.UseQuietBackend(backend_.get());
    runner_ = std::make_unique<sim::ScriptRunner>(&ScriptMain);
  }
  ~LongSession() {
    runner_.reset();
    sim::Host::Get().UseQuietBackend(nullptr);
  }

  void Play(const RoundFrame& frame, bool record = false) {
    sim::QuietBackend& game = *backend_;
    game.Set(kDistance, std::bit_cast<std::uint32_t>(frame.distance));
    game.Set(kHoldCompleted, frame.act == Act::OpenWithPrompt ? 1 : 0);
    game.SetIntWhen(kJustPressed, 1, kDown, frame.act == Act::Down ? 1 : 0);
    game.SetIntWhen(kJustPressed, 1, kUp, frame.act == Act::Up ? 1 : 0);
    game.SetIntWhen(kJustReleased, 1, kAccept, frame.act == Act::Buy ? 1 : 0);
    game.SetIntWhen(kJustReleased, 1, kCancel, frame.act == Act::Close ? 1 : 0);
    if (record) game.StartRecording();
    runner_->RunFrame();
    if (record) game.StopRecording();
  }

  // Whether the frame recorded last added an item to the inventory.
  bool RecordedFrameAddedAnItem() const {
    for (std::size_t i = 0; i < backend_->recordedCount(); ++i) {
      if (backend_->recorded(i).hash == kAddItem) return true;
    }
    return false;
  }

 private:
  std::unique_ptr<sim::QuietBackend> backend_;
  std::unique_ptr<sim::ScriptRunner> runner_;
};

std::int64_t LiveAllocations() {
  const bench::HeapCounts counts = bench::CurrentHeapCounts();
  return static_cast<std::int64_t>(counts.allocations) - static_cast<std::int64_t>(counts.releases);
}

TEST(LongSessionTest, HundredThousandFramesOfPlayKeepMemoryFlatAndTheLogEmpty) {
  const std::vector<RoundFrame> round = OneRound();
  LongSession session;
  std::vector<std::int64_t> liveAfterRound;
  liveAfterRound.reserve(kFrames / round.size() + 1);
  std::uint64_t allocationsAfterWarmUp = 0;
  constexpr int kEditions = 4;  // every story mission is completed
  int expectedRow = 0;          // the menu reopens on the row where it was closed
  int purchases = 0;
  int purchasesSeen = 0;
  int rounds = 0;

  for (int frame = 0; frame < kFrames;) {
    bool wholeRound = true;
    for (const RoundFrame& step : round) {
      if (frame == kFrames) {
        wholeRound = false;
        break;
      }
      session.Play(step, step.act == Act::Buy);
      ++frame;
      if (step.act == Act::OpenWithPrompt) {
        ASSERT_TRUE(g_Menu->IsOpen()) << "round " << rounds;
      }
      if (step.act == Act::Down) expectedRow = (expectedRow + 1) % kEditions;
      if (step.act == Act::Up) expectedRow = (expectedRow + kEditions - 1) % kEditions;
      if (step.act == Act::Buy) {
        ASSERT_EQ(MenuInternals(*g_Menu).selectedIndex, expectedRow) << "round " << rounds;
        ++purchases;
        purchasesSeen += session.RecordedFrameAddedAnItem() ? 1 : 0;
      }
      if (step.act == Act::Close) {
        ASSERT_FALSE(g_Menu->IsOpen()) << "round " << rounds;
      }
    }
    if (!wholeRound) break;
    ++rounds;
    liveAfterRound.push_back(LiveAllocations());
    if (rounds == 2) allocationsAfterWarmUp = bench::CurrentHeapCounts().allocations;
  }

  EXPECT_EQ(sim::Host::Get().log().size(), 0u);
  EXPECT_EQ(purchasesSeen, purchases);
  // After two rounds every buffer has reached its size (a page counter, a
  // picker text); from then on the plug-in holds exactly as much, round after round.
  ASSERT_GE(liveAfterRound.size(), 3u);
  const std::int64_t settled = liveAfterRound[1];
  const auto [fewest, most] = std::minmax_element(liveAfterRound.begin() + 1, liveAfterRound.end());
  EXPECT_EQ(*fewest, settled);
  EXPECT_EQ(*most, settled);
  const std::uint64_t laterAllocations =
      bench::CurrentHeapCounts().allocations - allocationsAfterWarmUp;
  // Steady play allocates nothing at all, menu open or closed.
  EXPECT_EQ(laterAllocations, 0u);
  RecordProperty("rounds", rounds);
  RecordProperty("allocations_after_warm_up", static_cast<int>(laterAllocations));
  std::printf(
      "soak: %d frames, %d rounds, %d purchases; live allocations after each round %lld..%lld; "
      "%llu allocations after the first two rounds\n",
      kFrames, rounds, purchasesSeen, static_cast<long long>(*fewest),
      static_cast<long long>(*most), static_cast<unsigned long long>(laterAllocations));
}

}  // namespace
