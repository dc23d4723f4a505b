// The simulated game is the unkind one by default on every point where the
// game may be unkind: ped models it lacks, texture dictionaries not resident,
// a finite pool of script cameras, its pause menu on Esc, a scenario started
// over by a new task. A scenario can ask for the kind game on each point.
#include <string>
#include <vector>

#include "host/NativeCall.h"
#include "host/Natives.h"
#include "seller-driver/GameVariants.h"
#include "sim/NameHash.h"
#include "sim/NativeCatalog.h"
#include "sim/world/PedModels.h"
#include "tests/support/SimTest.h"

namespace {

using seller::Variant;

class UnkindGameTest : public simtest::SimTest {
 protected:
  template <typename Result = void, typename... Args>
  Result Call(const char* name, Args... args) {
    return NativeCall<Result>(sim::NativeHashOf(name), args...);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) host.EndFrame();
  }
  std::int32_t MakePed(std::uint32_t model) {
    Call("STREAMING::REQUEST_MODEL", model, true);
    world().streaming.FinishLoading(model);
    return Call<std::int32_t>("PED::CREATE_PED", model, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0);
  }
};

// The hashes the table gives are the ones the plug-in computes for the names.
TEST_F(UnkindGameTest, TheGamesPedModelsCarryTheHashesThePlugInComputes) {
  ASSERT_FALSE(sim::GamePedModels().empty());
  for (const sim::PedModel& model : sim::GamePedModels()) {
    EXPECT_EQ(GetHashKey(std::string(model.name).c_str()), model.hash) << model.name;
  }
  EXPECT_EQ(GetHashKey("a_m_m_valtownfolk_01"), 0x838F50CEu) << "as the public list gives it";
  EXPECT_EQ(GetHashKey("a_m_m_NvoTownfolk01"), 0xBEDCD604u);
}

TEST_F(UnkindGameTest, AModelOfTheImageLoadsAfterItsFramesOneOutsideItNever) {
  struct Case {
    const char* model;
    bool inImage;
  };
  for (const Case& c : {Case{"a_m_m_valtownfolk_01", true}, Case{"a_m_m_NvoTownfolk01", false}}) {
    SCOPED_TRACE(c.model);
    sim::Host::Reset();
    const std::uint32_t model = sim::NameHash(c.model);
    EXPECT_EQ(Call<bool>("STREAMING::IS_MODEL_IN_CDIMAGE", model), c.inImage);
    EXPECT_EQ(Call<bool>("STREAMING::IS_MODEL_VALID", model), c.inImage);
    Call("STREAMING::REQUEST_MODEL", model, true);
    Frames(sim::kDefaultLoadFrames - 1);
    EXPECT_FALSE(Call<bool>("STREAMING::HAS_MODEL_LOADED", model));
    Frames(1);
    EXPECT_EQ(Call<bool>("STREAMING::HAS_MODEL_LOADED", model), c.inImage);
    Frames(1000);
    EXPECT_EQ(Call<bool>("STREAMING::HAS_MODEL_LOADED", model), c.inImage);
    EXPECT_EQ(Call<std::int32_t>("PED::CREATE_PED", model, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0) != 0,
              c.inImage)
        << "a ped is made only of a loaded model";
  }
}

TEST_F(UnkindGameTest, ASlowDiskTakesNinetyFramesAndTheKindGameHasTheSellersModel) {
  world().streaming.loadFrames = 90;
  seller::SetKind(world(), Variant::SellerModel, true);
  const std::uint32_t model = sim::NameHash("a_m_m_NvoTownfolk01");
  EXPECT_TRUE(Call<bool>("STREAMING::IS_MODEL_IN_CDIMAGE", model));
  Call("STREAMING::REQUEST_MODEL", model, true);
  Frames(89);
  EXPECT_FALSE(Call<bool>("STREAMING::HAS_MODEL_LOADED", model));
  Frames(1);
  EXPECT_TRUE(Call<bool>("STREAMING::HAS_MODEL_LOADED", model));
}

// A sprite of a dictionary that is not loaded is not drawn: the game leaves
// the call without effect, and the log says so of that call alone.
TEST_F(UnkindGameTest, ATextureDictionaryLoadsFramesAfterItsRequestAndOnlyThenDraws) {
  auto draw = [this] {
    Call("GRAPHICS::DRAW_SPRITE", "menu_textures", "menu_bar", 0.5f, 0.5f, 0.1f, 0.1f, 0.0f, 255,
         255, 255, 255, false);
    return !log().All().back().withoutEffect;
  };
  EXPECT_FALSE(Call<bool>("TXD::HAS_STREAMED_TEXTURE_DICT_LOADED", "menu_textures"));
  EXPECT_FALSE(draw()) << "never asked for, not resident";
  Call("TXD::REQUEST_STREAMED_TEXTURE_DICT", "menu_textures", false);
  EXPECT_FALSE(draw()) << "asked for in this frame";
  Frames(sim::kDefaultLoadFrames);
  EXPECT_TRUE(Call<bool>("TXD::HAS_STREAMED_TEXTURE_DICT_LOADED", "menu_textures"));
  EXPECT_TRUE(draw());
  EXPECT_EQ(world().sprites.NotDrawn("menu_textures"), 2);
  EXPECT_EQ(world().sprites.Drawn("menu_textures"), 1);
  EXPECT_FALSE(Call<bool>("TXD::HAS_STREAMED_TEXTURE_DICT_LOADED", "generic_textures"))
      << "each dictionary on its own";

  seller::SetKind(world(), Variant::Textures, true);
  EXPECT_TRUE(Call<bool>("TXD::HAS_STREAMED_TEXTURE_DICT_LOADED", "generic_textures"))
      << "the kind game: every dictionary resident";
}

TEST_F(UnkindGameTest, AFullPoolOfScriptCamerasMakesNoCamera) {
  const std::uint32_t type = sim::NameHash("DEFAULT_SCRIPTED_CAMERA");
  std::vector<std::int32_t> made;
  for (std::size_t i = 0; i < sim::kScriptCameraPool; ++i)
    made.push_back(Call<std::int32_t>("CAM::CREATE_CAMERA", type, true));
  for (std::int32_t camera : made) {
    EXPECT_NE(camera, 0);
    EXPECT_TRUE(Call<bool>("CAM::DOES_CAM_EXIST", camera));
  }
  EXPECT_EQ(Call<std::int32_t>("CAM::CREATE_CAMERA", type, true), 0) << "the pool is full";
  EXPECT_EQ(world().cameras.camerasRefused(), 1);
  Call("CAM::DESTROY_CAM", made.front(), false);
  EXPECT_FALSE(Call<bool>("CAM::DOES_CAM_EXIST", made.front()));
  EXPECT_NE(Call<std::int32_t>("CAM::CREATE_CAMERA", type, true), 0) << "room for one again";
  EXPECT_EQ(world().cameras.mostAlive(), sim::kScriptCameraPool);

  seller::SetKind(world(), Variant::Cameras, true);
  EXPECT_NE(Call<std::int32_t>("CAM::CREATE_CAMERA", type, true), 0) << "the kind game: no limit";
}

// The pause menu opens at the end of a frame in which a pause control was
// pressed and not disabled in the group in use; pressed again, it shuts.
TEST_F(UnkindGameTest, APauseControlNotDisabledOpensThePauseMenuAndAgainShutsIt) {
  struct Case {
    const char* what;
    std::uint32_t control;
    int disabledInGroup;  // -1: not disabled
    bool opens;
  };
  const Case cases[] = {
      {"Esc", sim::kFrontendPauseAlternate, -1, true},
      {"P", sim::kFrontendPause, -1, true},
      {"Esc, disabled", sim::kFrontendPauseAlternate, 0, false},
      {"Esc, disabled in the pad's group only", sim::kFrontendPauseAlternate, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Host::Reset();
    world().controls.Tap(c.control);
    if (c.disabledInGroup >= 0)
      Call("PAD::DISABLE_CONTROL_ACTION", c.disabledInGroup, c.control, 0);
    Frames(1);
    EXPECT_EQ(world().pauseMenu.open, c.opens);
    if (!c.opens) continue;
    world().controls.Tap(c.control);
    Call("PAD::DISABLE_CONTROL_ACTION", 0, c.control, 0);
    Frames(1);
    EXPECT_FALSE(world().pauseMenu.open) << "the open pause menu reads its own controls";
  }
  sim::Host::Reset();
  seller::SetKind(world(), Variant::PauseMenu, true);
  world().controls.Tap(sim::kFrontendPauseAlternate);
  Frames(1);
  EXPECT_FALSE(world().pauseMenu.open) << "the kind game opens no pause menu";
  EXPECT_EQ(world().pauseMenu.timesOpened, 0);
}

// A ped plays its scenario some frames after the task; a task on its way in
// changes nothing, one while it plays starts it over (the kind game: nothing).
TEST_F(UnkindGameTest, ANewTaskToAPedInItsScenarioStartsItOver) {
  for (const bool kind : {false, true}) {
    SCOPED_TRACE(kind ? "the kind game" : "the unkind game");
    sim::Host::Reset();
    seller::SetKind(world(), Variant::ScenarioTask, kind);
    const std::int32_t ped = MakePed(sim::NameHash("a_m_m_valtownfolk_01"));
    ASSERT_NE(ped, 0);
    auto task = [&] {
      Call("TASK::TASK_USE_SCENARIO_POINT", ped, 0x4001, 0, -1, true, false, 0, false, -1.0f,
           false);
    };
    auto active = [&] { return Call<bool>("TASK::IS_PED_ACTIVE_IN_SCENARIO", ped, false); };
    task();
    Frames(sim::kFramesToEnterScenario - 1);
    task();  // on his way in
    EXPECT_FALSE(active());
    Frames(1);
    EXPECT_TRUE(active()) << "the task on his way in did not start him over";
    task();
    EXPECT_EQ(active(), kind);
    EXPECT_EQ(world().peds.Find(ped)->scenarioRestarts, kind ? 0 : 1);
    Frames(sim::kFramesToEnterScenario);
    EXPECT_TRUE(active());
  }
}

TEST_F(UnkindGameTest, EveryPointIsUnkindByDefaultAndEachTurnsKindAlone) {
  for (const seller::VariantInfo& variant : seller::GameVariants()) {
    SCOPED_TRACE(std::string(variant.name));
    sim::Host::Reset();
    EXPECT_FALSE(seller::IsKind(world(), variant.variant));
    seller::SetKind(world(), variant.variant, true);
    for (const seller::VariantInfo& other : seller::GameVariants())
      EXPECT_EQ(seller::IsKind(world(), other.variant), other.variant == variant.variant)
          << other.name;
    seller::SetKind(world(), variant.variant, false);
    EXPECT_FALSE(seller::IsKind(world(), variant.variant));
  }
  EXPECT_EQ(seller::FindVariant("Pause-Menu"), &seller::GameVariants()[4]) << "names ignore case";
  EXPECT_EQ(seller::FindVariant("weather"), nullptr);
}

}  // namespace
