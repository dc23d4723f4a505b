// The fuzz target's seed tapes, played as tests: each must keep the menu's
// rules after every frame, and the scenario tapes must reach what their names
// say (the menu opens, an edition is bought, the example pages are shown).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTape.h"
#include "fuzz/MenuInvariants.h"
#include "fuzz/TapeGame.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"
#include "sim/Host.h"
#include "sim/World.h"

namespace {

std::vector<std::uint8_t> ReadSeed(const std::string& name) {
  std::ifstream in(std::string(NS_FUZZ_CORPUS_DIR) + "/seed-" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a tape's run went through.
struct TapeRun {
  bool menuOpened = false;
  bool menuOpenAtEnd = false;
  bool sawPage[4] = {};
  std::size_t toasts = 0;
  int openings = 0;  // times the menu opened
  std::size_t mostCamerasAlive = 0;
  int pauseMenuOpenings = 0;
  std::string brokenRule;
};

TapeRun Play(const std::vector<std::uint8_t>& bytes) {
  const fuzzing::Tape tape = fuzzing::Decode(bytes.data(), bytes.size());
  fuzzing::TapeGame game(tape.start);
  TapeRun run;
  auto look = [&run](std::size_t frame) {
    if (!run.brokenRule.empty()) return;
    if (g_Menu == nullptr) {
      run.brokenRule = "no menu";
      return;
    }
    std::string broken = fuzzing::CheckMenuInvariants(*g_Menu);
    if (!broken.empty()) run.brokenRule = "frame " + std::to_string(frame) + ": " + broken;
    run.menuOpened = run.menuOpened || g_Menu->IsOpen();
    const std::int32_t page = g_Menu->CurrentPageId().value_or(-1);
    if (g_Menu->IsOpen() && page >= 0 && page < 4) run.sawPage[page] = true;
  };
  game.Start();
  look(0);
  for (std::size_t i = 0; i < tape.frames.size(); ++i) {
    game.RunFrame(tape.frames[i]);
    look(i + 1);
  }
  run.menuOpenAtEnd = g_Menu != nullptr && g_Menu->IsOpen();
  const sim::World& world = sim::Host::Get().world();
  run.toasts = world.notifications.toasts().size();
  run.openings = world.audio.TimesPlayed("MENU_ENTER");
  run.mostCamerasAlive = world.cameras.mostAlive();
  run.pauseMenuOpenings = world.pauseMenu.timesOpened;
  return run;
}

TEST(SeedTapeTest, EveryTapeOfTheCorpusKeepsTheMenuRules) {
  int tapes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(NS_FUZZ_CORPUS_DIR)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    EXPECT_EQ(Play(bytes).brokenRule, "") << entry.path().filename();
    ++tapes;
  }
  EXPECT_GT(tapes, 0);
}

TEST(SeedTapeTest, WalkingUpBuyingAndBackingOutBuysOneEditionAndClosesTheMenu) {
  const TapeRun run = Play(ReadSeed("walk-up-buy-and-back-out"));
  EXPECT_TRUE(run.menuOpened);
  EXPECT_FALSE(run.menuOpenAtEnd);
  EXPECT_EQ(run.toasts, 1u);
}

TEST(SeedTapeTest, BrowsingTheExamplePagesShowsAllThree) {
  const TapeRun run = Play(ReadSeed("shift-browse-example-pages"));
  EXPECT_TRUE(run.sawPage[1]);
  EXPECT_TRUE(run.sawPage[2]);
  EXPECT_TRUE(run.sawPage[3]);
}

TEST(SeedTapeTest, AModelThatNeverLoadsKeepsTheMenuClosed) {
  const TapeRun run = Play(ReadSeed("model-never-loads"));
  EXPECT_FALSE(run.menuOpened);
}

// The tape's start asks for the kind game on every point; the road is the same.
TEST(SeedTapeTest, TheKindGameBuysOneEditionAndClosesTheMenu) {
  const TapeRun run = Play(ReadSeed("the-kind-game"));
  EXPECT_TRUE(run.menuOpened);
  EXPECT_FALSE(run.menuOpenAtEnd);
  EXPECT_EQ(run.toasts, 1u);
}

// E kept down a second past the fill opens the page once; Esc closes it and
// nothing else; Esc and P with the page closed are the game's pause menu's.
TEST(SeedTapeTest, EHeldOnOpensThePageOnceAndEscClosesItWithoutThePauseMenu) {
  const TapeRun run = Play(ReadSeed("e-held-on-then-esc-and-p"));
  EXPECT_EQ(run.openings, 1);
  EXPECT_EQ(run.mostCamerasAlive, 1u);
  EXPECT_FALSE(run.menuOpenAtEnd);
  EXPECT_EQ(run.pauseMenuOpenings, 2) << "once on Esc, once on P, each time with the page closed";
}

TEST(SeedTapeTest, EveryPlacementTapeBuysSixteenTimes) {
  const TapeRun run = Play(ReadSeed("inventory-placements"));
  EXPECT_TRUE(run.menuOpened);
  EXPECT_EQ(run.toasts, 16u);
}

}  // namespace
