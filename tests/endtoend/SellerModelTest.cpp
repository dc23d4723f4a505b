// Which model the seller is made of, and how long the spawn waits for it,
// through the real plug-in module: his own model where the game has it, the
// Valentine townsman where it does not, nobody where it has neither; a wait
// of at most 300 frames, after which the frame pass goes on without him and
// the spawn is tried again no sooner than 600 passes later.
#include <ostream>
#include <string>

#include "seller-driver/GameVariants.h"
#include "sim/NameHash.h"
#include "tests/endtoend/SellerGame.h"

namespace {

using simtest::CallsInclude;
using simtest::HashOf;

constexpr const char* kNamed = "a_m_m_NvoTownfolk01";
constexpr const char* kFallback = "a_m_m_valtownfolk_01";
constexpr int kWaitFrames = 300;     // the most frames the spawn waits for a model
constexpr int kRespawnPasses = 600;  // passes before a spawn that got no model is tried again

struct ModelCase {
  const char* name;
  bool namedInGame;
  bool fallbackInGame;
  bool loads;             // a model of the game streams in (else never)
  const char* madeOf;     // the model the seller is made of; null: nobody is made
  const char* requested;  // the model asked for; null: none
};

void PrintTo(const ModelCase& c, std::ostream* out) { *out << c.name; }

const ModelCase kNamedPresent{"NamedPresent", true, true, true, kNamed, kNamed};
const ModelCase kNamedAbsent{"NamedAbsent", false, true, true, kFallback, kFallback};
const ModelCase kNamedNeverLoading{"NamedPresentNeverLoading", true, true, false, nullptr, kNamed};
const ModelCase kFallbackNeverLoading{
    "NamedAbsentFallbackNeverLoading", false, true, false, nullptr, kFallback};
const ModelCase kNeither{"NeitherInTheGame", false, false, true, nullptr, nullptr};

class SellerModelTest : public simtest::SellerGameTest {
 protected:
  void MakeTheGame(const ModelCase& c) {
    seller::SetKind(world(), seller::Variant::SellerModel, c.namedInGame);
    if (!c.fallbackInGame) world().streaming.RemoveModel(kFallback);
    if (!c.loads) world().streaming.loadFrames = -1;
  }
  static int Is(const char* model, const char* name) {
    return model != nullptr && std::string(model) == name ? 1 : 0;
  }
  int RequestsOf(const char* model) {
    int requests = 0;
    for (const sim::LoggedCall* call : log().Named("STREAMING::REQUEST_MODEL"))
      requests += call->Hash(0) == sim::NameHash(model) ? 1 : 0;
    return requests;
  }
};

class SellerModelChoiceTest : public SellerModelTest,
                              public ::testing::WithParamInterface<ModelCase> {};

TEST_P(SellerModelChoiceTest, TheSellerIsMadeOfAModelTheGameHasOrNotAtAll) {
  const ModelCase& c = GetParam();
  MakeTheGame(c);
  scene.PlacePlayer(50.0f);
  scene.RunFrames(kWaitFrames + 5);

  const sim::PedState* seller = scene.Seller();
  if (c.madeOf != nullptr) {
    ASSERT_NE(seller, nullptr);
    EXPECT_EQ(seller->model, sim::NameHash(c.madeOf));
  } else {
    EXPECT_EQ(seller, nullptr);
    EXPECT_EQ(log().Count("PED::CREATE_PED"), 0u);
  }
  // The named model is asked about first; the fallback only when the game lacks it.
  const auto asked = log().Named("STREAMING::IS_MODEL_IN_CDIMAGE");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front()->Hash(0), sim::NameHash(kNamed));
  const bool fallbackAsked = !c.namedInGame;
  EXPECT_EQ(asked.size() > 1 && asked[1]->Hash(0) == sim::NameHash(kFallback), fallbackAsked);
  EXPECT_EQ(RequestsOf(kNamed), Is(c.requested, kNamed));
  EXPECT_EQ(RequestsOf(kFallback), Is(c.requested, kFallback));
  EXPECT_EQ(log().Count("HUD::_UI_PROMPT_REGISTER_BEGIN") - 2, c.requested != nullptr ? 1u : 0u)
      << "the Buy Paper prompt is made only once a model is chosen (two are the menu's)";
}

// A model that does not come is waited for 300 frames; then the pass goes on
// to the menu and the hours, his prompt goes, and the spawn waits 600 passes.
class SellerModelWaitTest : public SellerModelTest,
                            public ::testing::WithParamInterface<ModelCase> {};

TEST_P(SellerModelWaitTest, AWaitThatRunsOutLeavesHimAbsentUntilTheCoolDownIsOver) {
  const ModelCase& c = GetParam();
  MakeTheGame(c);
  scene.PlacePlayer(50.0f);
  scene.RunFrames(kWaitFrames + kRespawnPasses + 10);

  const auto requests = log().Named("STREAMING::REQUEST_MODEL");
  ASSERT_EQ(requests.size(), 2u) << "asked for once, and once again after the cool-down";
  const int requestFrame = requests[0]->frame;
  const auto tests = log().Named("STREAMING::HAS_MODEL_LOADED");
  int testsOfTheFirstWait = 0;
  int lastTestFrame = requestFrame;
  for (const sim::LoggedCall* test : tests) {
    if (test->frame >= requests[1]->frame) break;
    ++testsOfTheFirstWait;
    lastTestFrame = test->frame;
  }
  EXPECT_EQ(testsOfTheFirstWait, kWaitFrames + 1) << "asked in the request's frame and 300 after";
  EXPECT_EQ(lastTestFrame, requestFrame + kWaitFrames);
  // The pass in which the wait ran out goes on: the prompt deleted, the menu and the hours run.
  // Start-up made the menu's "Select" and "Back"; the third prompt is "Buy Paper".
  const auto begun = log().Named("HUD::_UI_PROMPT_REGISTER_BEGIN");
  ASSERT_GE(begun.size(), 3u);
  const auto buyPaper = static_cast<std::int32_t>(begun[2]->result);
  EXPECT_TRUE(world().prompts.Find(buyPaper)->deleted);
  EXPECT_TRUE(CallsInclude(log().InFrame(lastTestFrame),
                           {{"STREAMING::HAS_MODEL_LOADED", {HashOf(c.requested)}},
                            {"HUD::_UI_PROMPT_DELETE", {buyPaper}},
                            {"PAD::IS_USING_KEYBOARD_AND_MOUSE", {0}},
                            {"CLOCK::GET_CLOCK_HOURS", {}}}));
  EXPECT_TRUE(CallsInclude(log().InFrame(lastTestFrame + 1),
                           {{"ENTITY::FREEZE_ENTITY_POSITION", {Player(), false}},
                            {"ENTITY::IS_ENTITY_DEAD", {simtest::_}}}))
      << "the next frame is a fresh pass";
  EXPECT_GE(requests[1]->frame - lastTestFrame, kRespawnPasses) << "tried again too soon";
  EXPECT_LE(requests[1]->frame - lastTestFrame, kRespawnPasses + 1) << "not tried again";
  EXPECT_EQ(scene.Seller(), nullptr);
}

// Neither model in the game: no prompt, no request, and the tests again only after the cool-down.
TEST_F(SellerModelTest, WithNoModelTheSpawnIsOnlyAskedAboutAgainAfterTheCoolDown) {
  MakeTheGame(kNeither);
  scene.PlacePlayer(50.0f);
  scene.RunFrames(kRespawnPasses + 3);
  const auto asked = log().Named("STREAMING::IS_MODEL_IN_CDIMAGE");
  ASSERT_EQ(asked.size(), 4u) << "both models asked about twice";
  EXPECT_EQ(asked[2]->frame - asked[0]->frame, kRespawnPasses);
}

std::string CaseName(const ::testing::TestParamInfo<ModelCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Models, SellerModelChoiceTest,
                         ::testing::Values(kNamedPresent, kNamedAbsent, kNamedNeverLoading,
                                           kFallbackNeverLoading, kNeither),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(ModelsThatNeverCome, SellerModelWaitTest,
                         ::testing::Values(kNamedNeverLoading, kFallbackNeverLoading), CaseName);

}  // namespace
