// The seller's roads in the game as it may really be: the road of one
// purchase, the after-hours road and a walk away and back, played in a game
// unkind on one point at a time, on all at once, and on all on a slow disk.
// On every road the seller appears (of the fallback townsman where the game
// lacks his own model), a hold opens his page once, at most one scripted
// camera is alive, the menu's sprites are drawn, Esc closes the menu without
// the game's pause menu, and his scenario is never started over.
#include <ostream>
#include <string>
#include <vector>

#include "seller-driver/GameVariants.h"
#include "sim/NameHash.h"
#include "tests/endtoend/SellerGame.h"

namespace {

using seller::Variant;

constexpr int kFramesToFill = 31;           // a 1000 ms hold at 33 ms a frame
constexpr int kHeldPastTheFill = 30;        // E kept down a second after it fills
constexpr int kSettle = 40;                 // frames for the seller to be in his scenario
constexpr int kSlowDisk = 90;               // frames a slow disk takes to stream
const std::vector<Variant> kEveryPoint = {  // in the order of seller::GameVariants()
    Variant::SellerModel, Variant::Hold,      Variant::Cameras,
    Variant::Textures,    Variant::PauseMenu, Variant::ScenarioTask};

struct GameCase {
  const char* name;
  std::vector<Variant> unkind;  // the game is the kind one on every other point
  int loadFrames = sim::kDefaultLoadFrames;
};

void PrintTo(const GameCase& c, std::ostream* out) { *out << c.name; }

bool Has(const std::vector<Variant>& points, Variant point) {
  for (Variant p : points) {
    if (p == point) return true;
  }
  return false;
}

class UnkindRoadsTest : public simtest::SellerGameTest,
                        public ::testing::WithParamInterface<GameCase> {
 protected:
  void SetUp() override {
    SellerGameTest::SetUp();
    for (Variant point : kEveryPoint)
      seller::SetKind(world(), point, !Has(GetParam().unkind, point));
    world().streaming.loadFrames = GetParam().loadFrames;
    world().story.Complete("MAR8");
  }

  // The model the seller must be made of in this game.
  std::uint32_t SellerModel() const {
    return sim::NameHash(Has(GetParam().unkind, Variant::SellerModel) ? "a_m_m_valtownfolk_01"
                                                                      : "a_m_m_NvoTownfolk01");
  }

  // From 100 out up to the seller, and a moment for him to be made and take his place.
  void WalkUp() {
    scene.PlacePlayer(100.0f);
    RunFrame();
    scene.WalkTo(3.0f, 5.0f);
    scene.RunFrames(GetParam().loadFrames + kSettle);
    const sim::PedState* seller = scene.Seller();
    ASSERT_NE(seller, nullptr) << "no seller at his spot";
    EXPECT_EQ(seller->model, SellerModel());
    EXPECT_TRUE(seller->activeInScenario) << "the seller does not play his scenario";
    sellers.push_back(seller->handle);
  }

  // Locked on, E down on "Buy Paper" a second past the fill; then both let go.
  void HoldEPastTheFill() {
    scene.Focus();
    scene.HoldControl("INPUT_ENTER", kFramesToFill + kHeldPastTheFill);
    scene.Unfocus();
    RunFrame();
  }

  // Esc: the menu's Back, and the pause menu's control.
  void PressEsc() {
    world().controls.Tap(sim::NameHash("INPUT_GAME_MENU_CANCEL"));
    world().controls.Tap(sim::kFrontendPauseAlternate);
    RunFrame();
  }

  int Openings() { return world().audio.TimesPlayed("MENU_ENTER"); }

  // What must hold at any point of any road.
  void ExpectTheGameWasKeptKind() {
    EXPECT_LE(world().cameras.mostAlive(), 1u) << "more than one scripted camera alive";
    EXPECT_EQ(world().cameras.camerasRefused(), 0) << "the camera pool ran full";
    EXPECT_EQ(world().sprites.NotDrawn("generic_textures"), 0) << "menu sprites not drawn";
    EXPECT_EQ(world().sprites.NotDrawn("menu_textures"), 0) << "menu sprites not drawn";
    EXPECT_EQ(world().pauseMenu.timesOpened, 0) << "the game's pause menu opened";
    for (std::int32_t handle : sellers) {
      if (const sim::PedState* seller = world().peds.Find(handle)) {
        EXPECT_EQ(seller->scenarioRestarts, 0) << "the seller's scenario started over";
      }
    }
  }

  // Bought in the open menu, then closed with Esc.
  void BuyAndCloseWithEsc() {
    Select();
    EXPECT_EQ(world().inventory.Count(sim::NameHash("DOCUMENT_NEWSPAPER_ED_13")), 1);
    PressEsc();
    scene.RunFrames(5);
    EXPECT_FALSE(world().peds.player().frozen) << "Esc did not close the menu";
    EXPECT_EQ(world().cameras.liveCount(), 0u);
    EXPECT_EQ(world().audio.TimesHeard("GENERIC_THANKS"), 1);
  }

  // Sellers seen on the road, to look at their scenarios until they go.
  std::vector<std::int32_t> sellers;
};

TEST_P(UnkindRoadsTest, TheRoadOfOnePurchase) {
  ASSERT_NO_FATAL_FAILURE(WalkUp());
  HoldEPastTheFill();
  EXPECT_EQ(Openings(), 1) << "one hold, one opening";
  EXPECT_EQ(world().audio.TimesHeard("GREET_GENERAL_STRANGER"), 1);
  EXPECT_TRUE(world().peds.player().frozen) << "the page is not open";
  // Let go, and a new full hold while the page is open: it opens again.
  HoldEPastTheFill();
  EXPECT_EQ(Openings(), 2) << "a new hold, a new opening";
  EXPECT_EQ(world().cameras.liveCount(), 1u);
  ExpectTheGameWasKeptKind();
  BuyAndCloseWithEsc();
  scene.WalkTo(130.0f, 5.0f);
  RunFrame();
  EXPECT_EQ(scene.Seller(), nullptr) << "the seller stayed";
  ExpectTheGameWasKeptKind();
}

TEST_P(UnkindRoadsTest, TheAfterHoursRoad) {
  world().clock.Set(21, 0, 0);
  ASSERT_NO_FATAL_FAILURE(WalkUp());
  HoldEPastTheFill();
  EXPECT_EQ(Openings(), 0) << "the page opened outside his hours";
  EXPECT_EQ(world().cameras.camerasCreated(), 0);
  const sim::BlipState* blip = world().map.FindByName("Newspaper Seller");
  ASSERT_NE(blip, nullptr);
  EXPECT_EQ(blip->modifiers.count(sim::NameHash("BLIP_MODIFIER_OUTSIDE_TOD")), 1u);
  scene.RunFrames(100);
  ExpectTheGameWasKeptKind();
}

TEST_P(UnkindRoadsTest, AWalkAwayAndBack) {
  ASSERT_NO_FATAL_FAILURE(WalkUp());
  ExpectTheGameWasKeptKind();
  scene.WalkTo(130.0f, 5.0f);
  RunFrame();
  ASSERT_EQ(scene.Seller(), nullptr) << "the seller stayed";
  ASSERT_NO_FATAL_FAILURE(WalkUp());
  EXPECT_NE(sellers.front(), sellers.back()) << "no new seller";
  HoldEPastTheFill();
  EXPECT_EQ(Openings(), 1) << "one hold, one opening";
  ExpectTheGameWasKeptKind();
  BuyAndCloseWithEsc();
  ExpectTheGameWasKeptKind();
}

INSTANTIATE_TEST_SUITE_P(
    Games, UnkindRoadsTest,
    ::testing::Values(GameCase{"LacksTheSellersModel", {Variant::SellerModel}},
                      GameCase{"AnswersAHoldWhileHeld", {Variant::Hold}},
                      GameCase{"HasAFinitePoolOfCameras", {Variant::Cameras}},
                      GameCase{"HasNoTexturesResident", {Variant::Textures}},
                      GameCase{"OpensItsPauseMenuOnEsc", {Variant::PauseMenu}},
                      GameCase{"StartsAScenarioOverOnANewTask", {Variant::ScenarioTask}},
                      GameCase{"UnkindOnEveryPoint", kEveryPoint},
                      GameCase{"UnkindOnEveryPointOnASlowDisk", kEveryPoint, kSlowDisk},
                      GameCase{"KindOnEveryPoint", {}}),
    [](const ::testing::TestParamInfo<GameCase>& param) { return std::string(param.param.name); });

}  // namespace
