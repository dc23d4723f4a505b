// The second plug-in on the menu library, HelloMenu.asi as the game build made
// it, in a Windows process: the loader runs its entry point, F7 comes from
// another thread as the host forwards keys, the page opens and is drawn, and
// select flips its switch both ways; unloading frees the library.
#include <string>
#include <vector>

#include "Win32.h"
#include "sim/PluginModule.h"
#include "tests/support/SimTest.h"
#include "wine/DrawnText.h"
#include "wine/KeyboardThread.h"

namespace {

constexpr const char* kAsiName = "HelloMenu.asi";
// The Windows virtual-key code VK_F7.
constexpr unsigned long kF7 = 0x76;

// Adds questions about the frame run last, answered from the host's call log, so a check made
// after RunFrames(1) sees that frame's calls alone.
class HelloMenuOnTheRealAsi : public simtest::SimTest {
 protected:
  // host.frame() is the number of the frame to come: after two frames it is 2, and the last one
  // logged is 1.
  int lastFrame() const { return host.frame() - 1; }
  std::vector<e2e::DrawnText> DrawnLastFrame() const {
    return e2e::TextsDrawnIn(host.log(), lastFrame());
  }
  bool TickDrawnLastFrame() const {
    for (const sim::LoggedCall* call : host.log().InFrame(lastFrame())) {
      // Argument 1 of DRAW_SPRITE is the texture's name; argument 0 is its dictionary.
      if (call->Is("GRAPHICS::DRAW_SPRITE") && call->Text(1) == "tick") return true;
    }
    return false;
  }
  // Gives the flag of every call in order, not just the last, so comparing with {true} also fails
  // when the clock was paused twice in the frame or not at all.
  std::vector<bool> ClockPausesLastFrame() const {
    std::vector<bool> pauses;
    for (const sim::LoggedCall* call : host.log().InFrame(lastFrame())) {
      if (call->Is("CLOCK::PAUSE_CLOCK")) pauses.push_back(call->Bool(0));
    }
    return pauses;
  }
};

std::vector<std::string> TextsOf(const std::vector<e2e::DrawnText>& drawn) {
  std::vector<std::string> texts;
  for (const e2e::DrawnText& text : drawn) texts.push_back(text.text);
  return texts;
}

TEST_F(HelloMenuOnTheRealAsi, F7OpensThePageAndSelectFlipsTheSwitchBothWays) {
  {
    // The plug-in lives only in this inner block; its end unloads the library, which the checks
    // after the block depend on.
    sim::LoadedPlugin plugin(sim::LoaderPath(NS_HELLO_MENU_ASI));
    ASSERT_TRUE(plugin.ready()) << plugin.error();
    ASSERT_NE(GetModuleHandleA(kAsiName), nullptr);
    plugin.RunFrames(2);
    EXPECT_TRUE(DrawnLastFrame().empty()) << "drawn before F7";

    EXPECT_NE(e2e::SendKeyFromOtherThread(kF7, false), GetCurrentThreadId());
    // One frame between key-down and key-up: the page has to open on the press, and the texts
    // checked below are those of this frame.
    plugin.RunFrames(1);
    EXPECT_NE(e2e::SendKeyFromOtherThread(kF7, true), GetCurrentThreadId());
    {
      const std::vector<e2e::DrawnText> drawn = DrawnLastFrame();
      EXPECT_TRUE(e2e::Find(drawn, "HELLO").has_value()) << "no title drawn";
      EXPECT_EQ(TextsOf(e2e::LeftAligned(drawn, "body")),
                (std::vector<std::string>{"Say Hello", "Pause the Clock", "Weather"}));
      EXPECT_EQ(e2e::RowCounter(drawn), "1 of 3");
    }

    // A tap is set before the frame that is to see it. This one moves from "Say Hello" to "Pause
    // the Clock", the row whose switch is tested.
    world().controls.Tap("INPUT_GAME_MENU_DOWN");
    plugin.RunFrames(1);
    EXPECT_EQ(e2e::RowCounter(DrawnLastFrame()), "2 of 3");
    EXPECT_FALSE(TickDrawnLastFrame());

    world().controls.Tap("INPUT_GAME_MENU_ACCEPT");
    plugin.RunFrames(1);
    // The flag is checked in three places: the call made, the simulated clock and the tick drawn
    // in the same frame.
    EXPECT_EQ(ClockPausesLastFrame(), std::vector<bool>{true});
    EXPECT_TRUE(world().clock.paused);
    EXPECT_TRUE(TickDrawnLastFrame()) << "the switch does not show its flag";

    // The same control again, on the same row, has to undo all three.
    world().controls.Tap("INPUT_GAME_MENU_ACCEPT");
    plugin.RunFrames(1);
    EXPECT_EQ(ClockPausesLastFrame(), std::vector<bool>{false});
    EXPECT_FALSE(world().clock.paused);
    EXPECT_FALSE(TickDrawnLastFrame());
  }
  // The plug-in is destroyed by now, so neither its keyboard callback nor its module may remain.
  EXPECT_TRUE(host.keyboardHandlers().empty());
  EXPECT_EQ(GetModuleHandleA(kAsiName), nullptr) << "FreeLibrary left the .asi mapped";
}

}  // namespace
