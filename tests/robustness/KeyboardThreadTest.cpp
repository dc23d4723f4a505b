// The host may deliver keyboard messages on another thread at any moment. Here
// a second thread sends them without pause while the script moves through a
// long page, with and without Shift held. The ten-row step must follow what
// the messages said, and the ThreadSanitizer build (the tsan preset) must
// report nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "Win32.h"
#include "menu/GlobalMenu.h"
#include "menu/Menu.h"
#include "seller-driver/SellerDriver.h"
#include "sim/FrameRunner.h"
#include "tests/support/MenuInternals.h"
#include "tests/support/SimTest.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace {

constexpr unsigned long kShift = 16;
constexpr unsigned long kLetterA = 0x41;
constexpr std::int32_t kLongPageId = 60;
constexpr std::int32_t kLongPageRows = 500;

// What the other thread keeps sending.
enum class Typing { OtherKeys, ShiftHeld, ShiftTapped, ShiftReleased };

class KeyboardThreadTest : public simtest::SimTest {
 protected:
  KeyboardThreadTest() {
    host.SetLogging(false);
    // Registered as the game's host registers the plug-in: the script and the keyboard callback.
    DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr);
    for (const char* mission : {"MAR1", "RBCH11", "MAR8", "FIN2"}) world().story.Complete(mission);
    runner = std::make_unique<sim::ScriptRunner>(host.registeredScript());
    scene = std::make_unique<seller::Driver>(world(), [this] { runner->RunFrame(); });
  }
  ~KeyboardThreadTest() override {
    StopTyping();
    scene.reset();
    runner.reset();
    DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
  }

  void OpenLongPage() {
    scene->PlacePlayer(3.0f);
    scene->RunFrames(3);
    scene->Focus();  // the seller's prompt shows while the player locks on to him
    ASSERT_GT(scene->HoldPrompt("Buy Paper"), 0);
    scene->Unfocus();
    ASSERT_TRUE(g_Menu->IsOpen());
    g_Menu->AddSubmenu("LONG PAGE", "Rows", kLongPageId, 8, [](Submenu* page) {
      for (std::int32_t i = 0; i < kLongPageRows; ++i)
        page->AddRegularOption("Row " + std::to_string(i), "", {});
    });
    MenuInternals(*g_Menu).EnterSubmenu(kLongPageId);
    ASSERT_EQ(g_Menu->CurrentPage()->id, kLongPageId);
  }

  void StartTyping() {
    typist = std::thread([this] {
      bool release = false;
      while (!stop.load()) {
        switch (typing.load()) {
          case Typing::OtherKeys:
            host.SendKeyboardMessage(kLetterA, release);
            break;
          case Typing::ShiftHeld:
            host.SendKeyboardMessage(kShift, false, true);
            break;
          case Typing::ShiftTapped:
            host.SendKeyboardMessage(kShift, release);
            break;
          case Typing::ShiftReleased:
            host.SendKeyboardMessage(kShift, true, true);
            break;
        }
        release = !release;
        sent.fetch_add(1);
        std::this_thread::yield();
      }
    });
  }
  // Switches what the other thread sends, and waits until it has sent some of it.
  void Type(Typing what) {
    typing.store(what);
    const std::uint64_t seen = sent.load();
    while (sent.load() < seen + 2) std::this_thread::yield();
  }
  void StopTyping() {
    stop.store(true);
    if (!typist.joinable()) return;
    typist.join();
    std::printf("keyboard messages sent from the other thread: %llu\n",
                static_cast<unsigned long long>(sent.load()));
  }

  // Moves once with the named control; returns the selection before and after.
  std::pair<std::int32_t, std::int32_t> Move(const char* control) {
    const std::int32_t before = MenuInternals(*g_Menu).selectedIndex;
    scene->Tap(control);
    return {before, MenuInternals(*g_Menu).selectedIndex};
  }

  std::unique_ptr<sim::ScriptRunner> runner;
  std::unique_ptr<seller::Driver> scene;
  std::thread typist;
  std::atomic<Typing> typing{Typing::OtherKeys};
  std::atomic<bool> stop{false};
  std::atomic<std::uint64_t> sent{0};
};

constexpr std::int32_t kLast = kLongPageRows - 1;

TEST_F(KeyboardThreadTest, OtherKeysLeaveTheOneRowStep) {
  OpenLongPage();
  StartTyping();
  Type(Typing::OtherKeys);
  for (int i = 0; i < 40; ++i) {
    const auto [before, after] = Move("INPUT_GAME_MENU_DOWN");
    ASSERT_EQ(after, before + 1);
  }
  for (int i = 0; i < 45; ++i) {
    const auto [before, after] = Move("INPUT_GAME_MENU_UP");
    ASSERT_EQ(after, before == 0 ? kLast : before - 1);
  }
}

TEST_F(KeyboardThreadTest, ShiftHeldStepsTenRowsAndStopsAtTheEnds) {
  OpenLongPage();
  StartTyping();
  Type(Typing::ShiftHeld);
  for (int i = 0; i < 60; ++i) {
    const auto [before, after] = Move("INPUT_GAME_MENU_DOWN");
    ASSERT_EQ(after, std::min(before + 10, kLast));
  }
  ASSERT_EQ(MenuInternals(*g_Menu).selectedIndex, kLast);
  for (int i = 0; i < 60; ++i) {
    const auto [before, after] = Move("INPUT_GAME_MENU_UP");
    ASSERT_EQ(after, std::max(before - 10, 0));
  }
  ASSERT_EQ(MenuInternals(*g_Menu).selectedIndex, 0);
}

TEST_F(KeyboardThreadTest, ShiftTappedAndReleasedMidBrowsingGivesOneOrTenRowSteps) {
  OpenLongPage();
  StartTyping();
  Type(Typing::ShiftTapped);
  for (int i = 0; i < 80; ++i) {
    const auto [before, after] = Move("INPUT_GAME_MENU_DOWN");
    const bool oneRow = after == (before == kLast ? 0 : before + 1);
    const bool tenRows = after == std::min(before + 10, kLast);
    ASSERT_TRUE(oneRow || tenRows) << "from " << before << " to " << after;
  }
  Type(Typing::ShiftReleased);
  for (int i = 0; i < 20; ++i) {
    const auto [before, after] = Move("INPUT_GAME_MENU_UP");
    ASSERT_EQ(after, before == 0 ? kLast : before - 1);
  }
}

}  // namespace
