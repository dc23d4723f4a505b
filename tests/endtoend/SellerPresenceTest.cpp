// The seller's fixed world objects, his coming and going, and his model's loading.
#include "sim/NameHash.h"
#include "tests/endtoend/SellerGame.h"

namespace {

using simtest::_;
using simtest::CallsAre;
using simtest::CallsInclude;
using simtest::HashOf;
using simtest::Only;

// The blip, the scenario point and the ped are all expected at this one spot, so the three
// coordinates are taken from the driver's constant instead of being written out in each expected
// call.
constexpr float kX = seller::kSpot.x;
constexpr float kY = seller::kSpot.y;
constexpr float kZ = seller::kSpot.z;

// Adds one log helper to the game fixture. The tests set the world up first, run frames, then
// compare the call log and the simulated game's state with what the script should have done.
class SellerPresenceTest : public simtest::SellerGameTest {
 protected:
  // The calls from `first` on, without the name hashes and text values between them.
  std::vector<const sim::LoggedCall*> CallsFrom(const sim::LoggedCall* first) {
    // The start is found by address, not by name, so `first` must point into this same log, as the
    // pointers from `log().Named` do. A pointer from elsewhere matches nothing and gives an empty
    // list.
    std::vector<const sim::LoggedCall*> calls;
    bool started = false;
    for (const sim::LoggedCall& call : log().All()) {
      // Once set, the flag stays set, so the starting call itself and the calls after it are kept,
      // except the two filtered names.
      started = started || &call == first;
      if (started && !call.Is("MISC::GET_HASH_KEY") && !call.Is("MISC::VAR_STRING"))
        calls.push_back(&call);
    }
    return calls;
  }
};

// One frame is enough, because ScriptMain's start-up and its first pass both run in it. The freeze
// call that closes the expected list belongs to that first pass and shows that start-up ended
// before it.
TEST_F(SellerPresenceTest, StartUpPlacesBlipAndScenarioPointThenBuildsTheMenu) {
  RunFrame();
  // Narrowing the log to these names keeps unrelated calls out of the comparison and out of a
  // failure message.
  const auto startUp =
      Only(log(), {"CLOCK::GET_CLOCK_HOURS", "MAP::BLIP_ADD_FOR_COORDS", "MAP::SET_BLIP_SPRITE",
                   "MAP::_SET_BLIP_NAME", "MAP::SET_GPS_MULTI_ROUTE_RENDER",
                   "TASK::CREATE_SCENARIO_POINT_HASH", "TASK::_SET_SCENARIO_POINT_ACTIVE",
                   "TXD::REQUEST_STREAMED_TEXTURE_DICT", "HUD::_UI_PROMPT_REGISTER_BEGIN",
                   "MISSIONDATA::MISSIONDATA_WAS_COMPLETED", "ENTITY::FREEZE_ENTITY_POSITION"});
  const sim::BlipState* blip = world().map.FindByName("Newspaper Seller");
  // This has to stop the test on failure, since the expected calls below read the blip's handle.
  ASSERT_NE(blip, nullptr);
  // The entry pairs the handle with the point's state: `first` is the handle the activation call
  // must name, `second` is what the game holds afterwards.
  const auto& point = *world().scenarioPoints.all().begin();
  EXPECT_TRUE(CallsInclude(
      startUp, {{"CLOCK::GET_CLOCK_HOURS", {}},
                {"MAP::BLIP_ADD_FOR_COORDS", {HashOf("BLIP_STYLE_MINIGAME"), kX, kY, kZ}},
                {"MAP::SET_BLIP_SPRITE", {blip->handle, HashOf("blip_ambient_newspaper"), true}},
                {"MAP::_SET_BLIP_NAME", {blip->handle, "Newspaper Seller"}},
                {"MAP::SET_GPS_MULTI_ROUTE_RENDER", {true}},
                {"TASK::CREATE_SCENARIO_POINT_HASH",
                 {HashOf("WORLD_HUMAN_SELL_PAPER"), kX, kY, kZ, 180.0f, 0, 0, true}},
                {"TASK::_SET_SCENARIO_POINT_ACTIVE", {point.first, true}},
                {"TXD::REQUEST_STREAMED_TEXTURE_DICT", {"inventory_items", false}},
                // The menu's dictionaries beside it: no public source says they are resident.
                {"TXD::REQUEST_STREAMED_TEXTURE_DICT", {"generic_textures", false}},
                {"TXD::REQUEST_STREAMED_TEXTURE_DICT", {"menu_textures", false}},
                {"HUD::_UI_PROMPT_REGISTER_BEGIN", {}},
                {"HUD::_UI_PROMPT_REGISTER_BEGIN", {}},
                {"MISSIONDATA::MISSIONDATA_WAS_COMPLETED", {_}},
                {"ENTITY::FREEZE_ENTITY_POSITION", {Player(), false}}}));
  EXPECT_TRUE(point.second.active);
  EXPECT_TRUE(blip->modifiers.empty()) << "at noon, in service, no modifier stays on the blip";
  EXPECT_TRUE(world().streaming.RequestedTextureDicts().count("inventory_items") != 0);
}

// The player stands 500 units out, too far for a spawn, so the script's seller and prompt handles
// are still 0. The pass makes its seller tests with those zeros instead of skipping them.
TEST_F(SellerPresenceTest, BeforeTheFirstSpawnTheSellerTestsSeePedZeroAndPromptZero) {
  scene.PlacePlayer(500.0f);
  RunFrame();
  // The host's counter has already moved on when RunFrame returns, so the frame just run is one
  // less.
  const int frame = LastFrame();
  const auto firstPass = log().InFrame(frame);
  EXPECT_TRUE(CallsInclude(firstPass, {{"ENTITY::IS_ENTITY_DEAD", {0}},
                                       {"PED::IS_PED_FLEEING", {0}},
                                       {"ENTITY::GET_ENTITY_COORDS", {Player(), true, false}},
                                       {"ENTITY::GET_ENTITY_COORDS", {0, true, false}},
                                       {"HUD::_UI_PROMPT_HAS_HOLD_MODE_COMPLETED", {0}},
                                       {"HUD::_UI_PROMPT_SET_ENABLED", {0, true}},
                                       {"ENTITY::DOES_ENTITY_EXIST", {0}}}));
  // In the spawn sequence an existence test comes right before the scenario calls. With ped 0 that
  // test has nobody to find, so neither scenario call may appear.
  EXPECT_EQ(log().Count("TASK::TASK_USE_SCENARIO_POINT"), 0u) << "no seller to send to his point";
  EXPECT_EQ(log().Count("TASK::IS_PED_ACTIVE_IN_SCENARIO"), 0u);
  EXPECT_EQ(log().Count("HUD::_UI_PROMPT_DELETE"), 0u);
  EXPECT_TRUE(world().peds.ScriptPeds().empty());
}

// The game lacks the named model (no public list holds it): the seller is made
// of the fallback townsman, which passes both tests.
TEST_F(SellerPresenceTest, TheSpawnSequenceMakesDressesAndPromptsTheSeller) {
  // With 2 load frames the model is asked for in frame 0 and tested in frames 0, 1 and 2. That
  // gives the three HAS_MODEL_LOADED entries in the expected list, and the ped is made in frame 2.
  world().streaming.loadFrames = 2;
  scene.PlacePlayer(50.0f);
  RunFrame();
  scene.RunFrames(world().streaming.loadFrames);
  sim::PedState* seller = scene.Seller();
  ASSERT_NE(seller, nullptr);
  const sim::PromptState* prompt = world().prompts.FindByText("Buy Paper");
  ASSERT_NE(prompt, nullptr);
  const int ped = seller->handle;
  const int point = world().scenarioPoints.all().begin()->first;
  const int blip = world().map.FindByName("Newspaper Seller")->handle;
  // The outfit is drawn at random, so the test reads the drawn value back from the log and expects
  // it in the equip call. Requiring exactly one draw makes sure the value read is the outfit's.
  const auto outfitCalls = log().Named("MISC::GET_RANDOM_INT_IN_RANGE");
  ASSERT_EQ(outfitCalls.size(), 1u);
  const int outfit = static_cast<int>(outfitCalls.front()->result);
  // The first model test opens the spawn, so starting there leaves the start-up calls out of the
  // comparison.
  const sim::LoggedCall* begin = log().Named("STREAMING::IS_MODEL_IN_CDIMAGE").front();

  // The order matters here. The prompt is registered disabled and hidden before the model wait,
  // and is enabled and shown only after the ped exists and its group is known. The second
  // enabling, next to the OUTSIDE_TOD modifier, follows the trading hours.
  const std::vector<simtest::ExpectedCall> expected{
      {"STREAMING::IS_MODEL_IN_CDIMAGE", {HashOf("a_m_m_NvoTownfolk01")}},
      {"STREAMING::IS_MODEL_IN_CDIMAGE", {HashOf("a_m_m_valtownfolk_01")}},
      {"STREAMING::IS_MODEL_VALID", {HashOf("a_m_m_valtownfolk_01")}},
      {"HUD::_UI_PROMPT_REGISTER_BEGIN", {}},
      {"HUD::_UI_PROMPT_SET_CONTROL_ACTION", {prompt->id, HashOf("INPUT_ENTER")}},
      {"HUD::_UI_PROMPT_SET_TEXT", {prompt->id, "Buy Paper"}},
      {"HUD::_UI_PROMPT_SET_HOLD_MODE", {prompt->id, 1000}},
      {"HUD::_UI_PROMPT_SET_PRIORITY", {prompt->id, 1}},
      {"HUD::_UI_PROMPT_REGISTER_END", {prompt->id}},
      {"HUD::_UI_PROMPT_SET_ENABLED", {prompt->id, false}},
      {"HUD::_UI_PROMPT_SET_VISIBLE", {prompt->id, false}},
      {"STREAMING::REQUEST_MODEL", {HashOf("a_m_m_valtownfolk_01"), true}},
      {"STREAMING::HAS_MODEL_LOADED", {HashOf("a_m_m_valtownfolk_01")}},
      {"STREAMING::HAS_MODEL_LOADED", {HashOf("a_m_m_valtownfolk_01")}},
      {"STREAMING::HAS_MODEL_LOADED", {HashOf("a_m_m_valtownfolk_01")}},
      {"PED::CREATE_PED",
       {HashOf("a_m_m_valtownfolk_01"), kX, kY, kZ, 270.0f, false, false, false, false}},
      {"ENTITY::PLACE_ENTITY_ON_GROUND_PROPERLY", {ped, true}},
      {"PED::_EQUIP_META_PED_OUTFIT_PRESET", {ped, 0, false}},
      {"PED::_UPDATE_PED_VARIATION", {ped, true, true, true, true, true}},
      {"ENTITY::DOES_ENTITY_EXIST", {ped}},
      {"PED::GET_NUM_META_PED_OUTFITS", {ped}},
      {"MISC::GET_RANDOM_INT_IN_RANGE", {0, seller->outfitCount}},
      {"PED::_EQUIP_META_PED_OUTFIT_PRESET", {ped, outfit, true}},
      {"PED::_UPDATE_PED_VARIATION", {ped, true, true, true, true, true}},
      {"PED::SET_PED_CONFIG_FLAG", {ped, 130, false}},
      {"PED::_REQUEST_PED_FACIAL_MOOD_THIS_FRAME", {ped, HashOf("MOODHAPPY"), 6}},
      {"PED::SET_PED_CONFIG_FLAG", {ped, 217, true}},
      {"PED::SET_PED_CONFIG_FLAG", {ped, 113, true}},
      {"PED::SET_PED_CONFIG_FLAG", {ped, 111, true}},
      {"HUD::_UI_PROMPT_GET_GROUP_ID_FOR_TARGET_ENTITY", {ped}},
      {"HUD::_UI_PROMPT_SET_GROUP", {prompt->id, seller->promptGroup, 0}},
      {"HUD::_UI_PROMPT_SET_ENABLED", {prompt->id, true}},
      {"HUD::_UI_PROMPT_SET_VISIBLE", {prompt->id, true}},
      {"AUDIO::SET_AMBIENT_VOICE_NAME", {ped, "0627_A_M_M_POOR_HISPANIC_06"}},
      {"ENTITY::SET_ENTITY_AS_MISSION_ENTITY", {ped, true, true}},
      {"TASK::_SET_SCENARIO_POINT_ACTIVE", {point, true}},
      {"HUD::_UI_PROMPT_SET_ENABLED", {prompt->id, true}},
      {"MAP::BLIP_REMOVE_MODIFIER", {blip, HashOf("BLIP_MODIFIER_OUTSIDE_TOD")}},
      {"ENTITY::DOES_ENTITY_EXIST", {ped}},
      {"TASK::IS_PED_ACTIVE_IN_SCENARIO", {ped, false}},
      {"TASK::TASK_USE_SCENARIO_POINT", {ped, point, 0, -1, true, false, 0, false, -1.0f, false}},
      {"MAP::BLIP_REMOVE_MODIFIER", {blip, HashOf("BLIP_MODIFIER_LOCKED")}}};
  std::vector<const sim::LoggedCall*> spawn = CallsFrom(begin);
  // The length is checked before the cut because resize would fill a shorter list with null
  // pointers. The cut drops what the log holds after the spawn, such as the menu and hours steps
  // of the same pass.
  ASSERT_GE(spawn.size(), expected.size());
  spawn.resize(expected.size());
  EXPECT_TRUE(CallsAre(spawn, expected));

  // What the game now holds.
  EXPECT_EQ(seller->model, sim::NameHash("a_m_m_valtownfolk_01"));
  // The ped keeps the heading he was created with, although the scenario point he is sent to was
  // made with 180.
  EXPECT_EQ(seller->heading, 270.0f);
  // Preset 0 is equipped first and the drawn outfit after it, so the drawn one must be what
  // remains.
  EXPECT_EQ(seller->outfit, outfit);
  // The upper bound is exclusive: with 5 outfits, 0 to 4 would pass and 5 would fail.
  EXPECT_GE(outfit, 0);
  EXPECT_LT(outfit, seller->outfitCount);
  // Comparing the whole map also fails if the script sets a flag that is not listed.
  EXPECT_EQ(seller->configFlags,
            (std::map<std::int32_t, bool>{{111, true}, {113, true}, {130, false}, {217, true}}));
  EXPECT_EQ(seller->mood, sim::NameHash("MOODHAPPY"));
  EXPECT_EQ(seller->voice, "0627_A_M_M_POOR_HISPANIC_06");
  EXPECT_TRUE(seller->missionEntity);
  EXPECT_EQ(seller->scenarioPoint, point);
  EXPECT_EQ(world().peds.ScriptPeds().size(), 1u);
}

// A player 3 units away is within greeting distance from the start, so only the order of steps
// inside the pass can delay the greeting.
TEST_F(SellerPresenceTest, ThePlayerAlreadyCloseIsGreetedOnlyInThePassAfterTheSpawn) {
  scene.PlacePlayer(3.0f);
  RunFrame();
  // The first frame asks for the model and `loadFrames` more bring it in, so this stops right
  // after the pass that creates the ped, before another can greet.
  scene.RunFrames(world().streaming.loadFrames);
  const int spawnFrame = FirstFrameOf("PED::CREATE_PED");
  ASSERT_GE(spawnFrame, 0);
  EXPECT_EQ(world().audio.TimesHeard("HOWS_IT_GOING"), 0)
      << "the spawn pass measured before the seller stood there";
  RunFrame();
  EXPECT_EQ(world().audio.TimesHeard("HOWS_IT_GOING"), 1);
  EXPECT_EQ(world().audio.lines().front().frame, spawnFrame + 1);
  EXPECT_TRUE(CallsInclude(
      log().InFrame(spawnFrame + 1),
      {{"TASK::TASK_LOOK_AT_ENTITY", {scene.Seller()->handle, Player(), 5000, 0, 2048, 3}},
       {"AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE", {scene.Seller()->handle, _}}}));
  // He is still close in these five passes, so an unchanged count shows that the greeting does not
  // repeat while the player stays.
  scene.RunFrames(5);
  EXPECT_EQ(world().audio.TimesHeard("HOWS_IT_GOING"), 1);
}

TEST_F(SellerPresenceTest, WhileTheModelLoadsNothingElseOfThePassRuns) {
  world().streaming.loadFrames = 6;
  scene.PlacePlayer(50.0f);
  RunFrame();
  const int requestFrame = FirstFrameOf("STREAMING::REQUEST_MODEL");
  // Start-up and the first pass share frame 0, so the request already falls there. The frame sums
  // below build on it.
  ASSERT_EQ(requestFrame, 0);
  scene.RunFrames(6);
  const int createFrame = FirstFrameOf("PED::CREATE_PED");
  EXPECT_EQ(createFrame, requestFrame + 6);
  // With a request in frame 0 and a ped in frame 6, this covers frames 1 to 5. Each may hold the
  // load test and nothing else.
  for (int frame = requestFrame + 1; frame < createFrame; ++frame) {
    EXPECT_TRUE(CallsAre(log().InFrame(frame),
                         {{"STREAMING::HAS_MODEL_LOADED", {HashOf("a_m_m_valtownfolk_01")}}}))
        << "frame " << frame;
  }
  // The pass that made him goes on to the menu and the hours step, then the next pass begins.
  EXPECT_TRUE(
      CallsInclude(log().InFrame(createFrame), {{"PED::CREATE_PED", {_, _, _, _, _, _, _, _, _}},
                                                {"HUD::_UI_PROMPT_SET_VISIBLE", {_, false}},
                                                {"CLOCK::GET_CLOCK_HOURS", {}}}));
  RunFrame();
  EXPECT_TRUE(CallsInclude(log().InFrame(createFrame + 1),
                           {{"ENTITY::FREEZE_ENTITY_POSITION", {Player(), false}}}))
      << "the frame after the spawn starts a fresh pass";
}

// A load time of -1 means the model never arrives. Forty frames stay well below the 300 the spawn
// is willing to wait, so the script is still inside the wait when the test ends.
TEST_F(SellerPresenceTest, AModelStillLoadingHoldsThePassAndTheRunCanStillBeStopped) {
  world().streaming.loadFrames = -1;
  scene.PlacePlayer(50.0f);
  scene.RunFrames(40);
  EXPECT_EQ(log().Count("PED::CREATE_PED"), 0u);
  // The request's own frame already tests once, so 40 frames make 40 tests.
  EXPECT_EQ(log().Count("STREAMING::HAS_MODEL_LOADED"), 40u);
  EXPECT_TRUE(CallsAre(log().InFrame(LastFrame()),
                       {{"STREAMING::HAS_MODEL_LOADED", {HashOf("a_m_m_valtownfolk_01")}}}));
  // The fixture now drops the run mid-wait and unloads the plug-in; the sanitizer build checks it.
}

TEST_F(SellerPresenceTest, ASellerTheGameRemovedIsForgottenWithoutDeletingAnything) {
  WalkUpToSeller();
  ASSERT_NE(scene.Seller(), nullptr);
  const sim::PromptState* prompt = world().prompts.FindByText("Buy Paper");
  // The id is copied now because a later search by text has to find a different prompt.
  const int promptId = prompt->id;
  // The ped vanishes from the game without the script's doing, so the script still holds his
  // handle when the player walks out of range.
  scene.RemoveSeller();
  scene.WalkTo(115.0f, 10.0f);
  RunFrame();
  // Compare the next test, where walking away from a living seller deletes the ped and switches
  // the scenario point off. Here the ped is already gone and that clean-up must not run.
  EXPECT_EQ(log().Count("HUD::_UI_PROMPT_DELETE"), 0u);
  EXPECT_EQ(log().Count("PED::DELETE_PED"), 0u);
  EXPECT_TRUE(world().scenarioPoints.all().begin()->second.active)
      << "the scenario point is left as it was";
  EXPECT_FALSE(world().prompts.Find(promptId)->deleted);

  // He was marked gone: walking back in makes him anew, with a new prompt.
  scene.WalkTo(80.0f, 10.0f);
  // One pass to begin the spawn if the walk has not, then the frames the model may take to load.
  scene.RunFrames(1 + world().streaming.loadFrames);
  ASSERT_NE(scene.Seller(), nullptr);
  EXPECT_EQ(log().Count("PED::CREATE_PED"), 2u);
  // The first prompt was not deleted, so two now carry this text. The check relies on the search
  // returning the later one.
  EXPECT_NE(world().prompts.FindByText("Buy Paper")->id, promptId);
}

TEST_F(SellerPresenceTest, ARemovedAndRemadeSellerDoesNotGreetAgainInTheSameRun) {
  WalkUpToSeller();
  ASSERT_EQ(world().audio.TimesHeard("HOWS_IT_GOING"), 1);
  // Only the handle is kept, since the ped it belongs to is about to be deleted.
  const int firstSeller = scene.Seller()->handle;
  scene.WalkTo(120.0f, 20.0f);
  RunFrame();
  EXPECT_EQ(world().peds.Find(firstSeller), nullptr);
  EXPECT_EQ(world().peds.pedsDeleted(), 1);
  EXPECT_FALSE(world().scenarioPoints.all().begin()->second.active);
  scene.WalkTo(2.0f, 20.0f);
  scene.RunFrames(4);
  ASSERT_NE(scene.Seller(), nullptr);
  EXPECT_NE(scene.Seller()->handle, firstSeller);
  // The count covers both sellers. That the player was greeted is remembered for the run, not for
  // the ped, so the new one stays silent.
  EXPECT_EQ(world().audio.TimesHeard("HOWS_IT_GOING"), 1);
}

TEST_F(SellerPresenceTest, ASecondRunReplacesTheMenuAndGreetsAgain) {
  WalkUpToSeller();
  ASSERT_EQ(world().audio.TimesHeard("HOWS_IT_GOING"), 1);
  // Prompt ids rise as prompts are made, so the highest id so far separates the first run's
  // prompts from those of the second.
  const int lastPromptBefore = world().prompts.all().rbegin()->first;

  NewRun();
  RunFrame();
  // The new run builds a new menu with its own "Select" and "Back" prompts, and,
  // with the player standing by, makes a seller of its own.
  std::vector<std::string> newPrompts;
  for (const auto& [id, prompt] : world().prompts.all()) {
    if (id > lastPromptBefore) newPrompts.push_back(prompt.text);
  }
  // The map is walked in id order, so this also checks the order of making: the menu's two prompts
  // first, then the seller's, whose spawn starts in the same frame.
  EXPECT_EQ(newPrompts, (std::vector<std::string>{"Select", "Back", "Buy Paper"}));
  const sim::PromptState* newBack = world().prompts.FindByText("Back");
  ASSERT_NE(newBack, nullptr);
  RunFrame();
  // Hiding "Back" belongs to the menu step, which a pass held up by a model wait would not reach.
  // The new id shows that the run works on its own menu.
  EXPECT_TRUE(CallsInclude(log().InFrame(LastFrame()),
                           {{"HUD::_UI_PROMPT_SET_VISIBLE", {newBack->id, false}}}));
  // Nothing of the first run is removed: its blip stays, a second one is placed.
  EXPECT_EQ(world().map.blips().size(), 2u);

  scene.RunFrames(world().streaming.loadFrames + 2);
  // One greeting from each run: unlike a remade seller, a restarted script has forgotten that it
  // greeted the player.
  EXPECT_EQ(world().audio.TimesHeard("HOWS_IT_GOING"), 2);
}

}  // namespace
