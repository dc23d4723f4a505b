#pragma once
// A fixture for roads through the game around the newspaper seller: the
// plug-in module loaded as the game loads it, its script run one frame per
// step, and the seller's vocabulary (walk in, hold the prompt, select, back).
#include <memory>
#include <string_view>
#include <vector>

#include "seller-driver/SellerDriver.h"
#include "sim/World.h"
#include "tests/support/SimTest.h"

namespace simtest {

class SellerGameTest : public SimTest {
 protected:
  SellerGameTest() : scene(world(), [this] { RunFrame(); }) {}
  // The game on a primary screen of this size, which the module reads as it loads.
  SellerGameTest(int screenWidth, int screenHeight)
      : scene(world(), [this] { RunFrame(); }),
        plugin_(LoadedOnScreen(screenWidth, screenHeight)) {}

  void SetUp() override { ASSERT_TRUE(plugin_->ready()) << plugin_->error(); }

  // One frame of the script; the first one starts ScriptMain.
  void RunFrame() { plugin_->RunFrame(); }
  // The host starts ScriptMain over on a new fiber and drops the old one.
  void NewRun() { plugin_->RestartScript(); }

  // From 95 units out to 5 from the seller, 5 units a frame: he is made and greets.
  void WalkUpToSeller() {
    scene.PlacePlayer(95.0f);
    RunFrame();
    scene.WalkTo(5.0f, 5.0f);
  }
  // Locks on to the seller, holds "Buy Paper" until the script sees it
  // complete and lets go of both, as a player does once the menu opens.
  int HoldBuyPaper() {
    scene.Focus();
    const int frames = scene.HoldPrompt("Buy Paper");
    scene.Unfocus();
    return frames;
  }
  void Select() { scene.Tap("INPUT_GAME_MENU_ACCEPT"); }
  void Back() { scene.Tap("INPUT_GAME_MENU_CANCEL"); }

  // The player ped's handle, as the script reads it.
  int Player() { return world().peds.player().handle; }
  int LastFrame() const { return host.frame() - 1; }
  // The frame of the first call of `native`, or -1.
  int FirstFrameOf(std::string_view native) {
    const auto calls = log().Named(native);
    return calls.empty() ? -1 : calls.front()->frame;
  }
  std::vector<const sim::LoggedCall*> NamedInFrame(std::string_view native, int frame) {
    std::vector<const sim::LoggedCall*> found;
    for (const sim::LoggedCall* call : log().InFrame(frame)) {
      if (call->Is(native)) found.push_back(call);
    }
    return found;
  }

  seller::Driver scene;

 private:
  std::unique_ptr<sim::LoadedPlugin> LoadedOnScreen(int screenWidth, int screenHeight) {
    world().machine.screenWidth = screenWidth;
    world().machine.screenHeight = screenHeight;
    return std::make_unique<sim::LoadedPlugin>();
  }

  std::unique_ptr<sim::LoadedPlugin> plugin_ = std::make_unique<sim::LoadedPlugin>();
};

}  // namespace simtest
