// The plug-in's entry point, loaded and unloaded as the game's host does it.
#include "tests/support/SimTest.h"

namespace {

// Loads the plug-in module inside an inner scope and lets the module's destructor unload it at the
// brace, then reads what the host recorded on either side of that point.
class EntryTest : public simtest::SimTest {};

TEST_F(EntryTest, AttachRegistersTheScriptThenTheKeyboardCallback) {
  {
    sim::PluginModule plugin(sim::DefaultPluginPath());
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    EXPECT_EQ(host.registrationCalls(),
              (std::vector<std::string>{"scriptRegister", "keyboardHandlerRegister"}));
    EXPECT_NE(host.registeredScript(), nullptr);
    EXPECT_EQ(host.keyboardHandlers().size(), 1u);
  }
  // The host's record is cumulative, so both register calls are still at its front; the unregister
  // calls come only once the brace has destroyed the module.
  EXPECT_EQ(host.registrationCalls(),
            (std::vector<std::string>{"scriptRegister", "keyboardHandlerRegister",
                                      "scriptUnregister", "keyboardHandlerUnregister"}));
  EXPECT_EQ(host.registeredScript(), nullptr);
  EXPECT_TRUE(host.keyboardHandlers().empty());
}

TEST_F(EntryTest, LoadingAndUnloadingMakeNoNativeCall) {
  { sim::PluginModule plugin(sim::DefaultPluginPath()); }
  EXPECT_EQ(log().size(), 0u);
}

}  // namespace
