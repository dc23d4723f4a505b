// The game build's .asi in a Windows process, as the game's host has it: the
// Windows loader runs its static set-up and entry point, the script runs on a
// real fiber one frame per scriptWait, keyboard messages come from another
// thread, and unloading stops the script and frees the library.
#include <string>
#include <vector>

#include "Win32.h"
#include "seller-driver/SellerDriver.h"
#include "sim/CurrentFiber.h"
#include "tests/support/SimTest.h"
#include "wine/KeyboardThread.h"

namespace {

constexpr const char* kAsiName = "NewspaperSeller.asi";
constexpr unsigned long kShiftKey = 16;

// The module whose image holds `address`, as the loader mapped it.
HMODULE ModuleHolding(const void* address) {
  MEMORY_BASIC_INFORMATION info{};
  if (VirtualQuery(address, &info, sizeof info) == 0) return nullptr;
  return static_cast<HMODULE>(info.AllocationBase);
}

const std::vector<std::string> kAttachCalls{"scriptRegister", "keyboardHandlerRegister"};
const std::vector<std::string> kAttachThenDetachCalls{
    "scriptRegister", "keyboardHandlerRegister", "scriptUnregister", "keyboardHandlerUnregister"};

// Runs frames, at least `minimumFrames`, until another thread has sent a
// stream of Shift messages; returns the frames run.
int RunFramesDuringKeyboardStorm(sim::LoadedPlugin& plugin, int minimumFrames) {
  e2e::KeyboardStorm storm(kShiftKey, 2000);
  EXPECT_TRUE(storm.started());
  EXPECT_NE(storm.threadId(), GetCurrentThreadId());
  int frames = 0;
  while (frames < minimumFrames || !storm.finished()) {
    plugin.RunFrames(1);
    ++frames;
  }
  return frames;
}

class RealAsiTest : public simtest::SimTest {};

TEST_F(RealAsiTest, TheLoaderRunsTheEntryPointWhichRegistersTheScriptThenTheKeyboardCallback) {
  {
    sim::PluginModule plugin(sim::DefaultPluginPath());
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    HMODULE asi = GetModuleHandleA(kAsiName);
    ASSERT_NE(asi, nullptr);
    EXPECT_EQ(host.registrationCalls(), kAttachCalls);
    // The module handed over is the .asi's own, and both callbacks live in it.
    EXPECT_EQ(host.registeredModule(), asi);
    ASSERT_NE(host.registeredScript(), nullptr);
    EXPECT_EQ(ModuleHolding(reinterpret_cast<const void*>(host.registeredScript())), asi);
    ASSERT_EQ(host.keyboardHandlers().size(), 1u);
    EXPECT_EQ(ModuleHolding(reinterpret_cast<const void*>(host.keyboardHandlers()[0])), asi);
  }
  EXPECT_EQ(host.registrationCalls(), kAttachThenDetachCalls);
  EXPECT_EQ(host.registeredScript(), nullptr);
  EXPECT_TRUE(host.keyboardHandlers().empty());
  EXPECT_EQ(GetModuleHandleA(kAsiName), nullptr) << "FreeLibrary left the .asi mapped";
}

TEST_F(RealAsiTest, ScriptMainRunsOnAFiberOfItsOwnAndYieldsOncePerFrame) {
  // The player hold is the first step of every pass: where and how often it
  // runs shows where the script runs.
  struct Pass {
    int frame;
    void* fiber;
    DWORD thread;
  };
  std::vector<Pass> passes;
  host.On("ENTITY::FREEZE_ENTITY_POSITION", [&passes](sim::NativeContext& call) {
    passes.push_back({call.frame(), sim::CurrentFiber(), GetCurrentThreadId()});
  });
  sim::LoadedPlugin plugin;
  ASSERT_TRUE(plugin.ready());
  plugin.RunFrames(10);
  EXPECT_EQ(plugin.framesRun(), 10);
  EXPECT_EQ(host.frame(), 10);

  ASSERT_TRUE(IsThreadAFiber());
  void* hostFiber = sim::CurrentFiber();
  ASSERT_EQ(passes.size(), 10u) << "one pass per frame";
  for (std::size_t i = 0; i < passes.size(); ++i) {
    EXPECT_EQ(passes[i].frame, static_cast<int>(i));
    EXPECT_NE(passes[i].fiber, hostFiber) << "the script ran on the host's own fiber";
    EXPECT_EQ(passes[i].fiber, passes[0].fiber) << "the script changed fibers";
    EXPECT_EQ(passes[i].thread, GetCurrentThreadId());
  }
}

TEST_F(RealAsiTest, KeyboardMessagesArriveOnAnotherThreadWhileTheScriptRuns) {
  sim::LoadedPlugin plugin;
  ASSERT_TRUE(plugin.ready());
  plugin.RunFrames(2);
  const DWORD sender = e2e::SendKeyFromOtherThread(kShiftKey, false);
  EXPECT_NE(sender, 0u);
  EXPECT_NE(sender, GetCurrentThreadId());
  const int frames = RunFramesDuringKeyboardStorm(plugin, 30);
  EXPECT_EQ(plugin.framesRun(), 2 + frames);
}

TEST_F(RealAsiTest, LoadsRunsAndUnloadsTwentyTimesInOneProcess) {
  // Each run goes as far as the open menu, with keyboard messages arriving
  // meanwhile, and is unloaded with the menu still open.
  constexpr int kRuns = 20;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1));
    sim::World& world = sim::Host::Reset().world();
    {
      sim::LoadedPlugin plugin;
      ASSERT_TRUE(plugin.ready());
      e2e::KeyboardStorm storm(kShiftKey, 500);
      seller::Driver driver(world, [&plugin] { plugin.RunFrames(1); });
      driver.PlacePlayer(3.0f);
      driver.RunFrames(10);
      ASSERT_NE(driver.Seller(), nullptr) << "no seller next to the player";
      EXPECT_EQ(world.audio.TimesHeard("HOWS_IT_GOING"), 1) << "each load greets afresh, once";
      driver.Focus();
      ASSERT_GT(driver.HoldPrompt("Buy Paper"), 0);
      driver.Unfocus();
      driver.RunFrames(3);
      EXPECT_EQ(world.audio.TimesPlayed("MENU_ENTER"), 1);
      EXPECT_EQ(plugin.framesRun(), host.frame());
    }
    EXPECT_EQ(host.registrationCalls(), kAttachThenDetachCalls);
    EXPECT_TRUE(host.keyboardHandlers().empty());
    ASSERT_EQ(GetModuleHandleA(kAsiName), nullptr) << "FreeLibrary left the .asi mapped";
  }
}

}  // namespace
