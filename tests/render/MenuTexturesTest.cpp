// The menu's two texture dictionaries: asked for at start-up, and again in a
// frame of the open menu for whichever one is not loaded yet; the game draws
// a sprite only once its dictionary is loaded.
#include "render/MenuTextures.h"

#include <vector>

#include "host/Natives.h"

#include "sim/World.h"
#include "tests/support/SimTest.h"

namespace {

using simtest::CallsAre;
using simtest::ExpectedCall;

class MenuTexturesTest : public simtest::SimTest {
 protected:
  static ExpectedCall Asked(const char* dictionary) {
    return {"TXD::HAS_STREAMED_TEXTURE_DICT_LOADED", {dictionary}};
  }
  static ExpectedCall Requested(const char* dictionary) {
    return {"TXD::REQUEST_STREAMED_TEXTURE_DICT", {dictionary, false}};
  }
};

TEST_F(MenuTexturesTest, StartUpAsksForBothDictionaries) {
  RequestMenuTextures();
  EXPECT_TRUE(
      CallsAre(simtest::AllOf(log()), {Requested("generic_textures"), Requested("menu_textures")}));
}

TEST_F(MenuTexturesTest, AnOpenFrameAsksAgainOnlyForADictionaryNotLoadedYet) {
  struct Case {
    const char* name;
    bool genericLoaded, menuLoaded;
    std::vector<ExpectedCall> calls;
  };
  const Case cases[] = {
      {"neither loaded",
       false,
       false,
       {Asked("generic_textures"), Requested("generic_textures"), Asked("menu_textures"),
        Requested("menu_textures")}},
      {"menu_textures still loading",
       true,
       false,
       {Asked("generic_textures"), Asked("menu_textures"), Requested("menu_textures")}},
      {"both loaded", true, true, {Asked("generic_textures"), Asked("menu_textures")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Host::Reset();
    world().streaming.loadFrames = 0;
    if (c.genericLoaded) RequestStreamedTextureDict("generic_textures");
    if (c.menuLoaded) RequestStreamedTextureDict("menu_textures");
    log().Clear();
    RequestMenuTexturesNotLoaded();
    EXPECT_TRUE(CallsAre(simtest::AllOf(log()), c.calls));
  }
}

}  // namespace
