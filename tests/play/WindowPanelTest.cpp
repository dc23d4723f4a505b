// The play window's panel on every screen size it opens at: the help (F1)
// and the world with the window's notes are laid out whole, every line
// wrapped inside the panel, the panel inside the screen, nothing over
// anything else; on the common screens the help reads at its full size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "preview/Panel.h"
#include "sim/PluginModule.h"
#include "tools/newspaper-play/Session.h"

namespace {

namespace fs = std::filesystem;

struct Screen {
  int width;
  int height;
  bool fullSize;  // the help needs no shrinking here
};

// From the smallest screen the window takes to the largest, and the odd shapes between.
constexpr Screen kScreens[] = {
    {320, 240, false},  {640, 480, false},  {1280, 720, false}, {1366, 768, true},
    {1600, 900, true},  {1920, 1080, true}, {2560, 1440, true}, {3840, 2160, true},
    {7680, 4320, true}, {7680, 240, false}, {320, 4320, false},
};

class WindowPanel : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) /
              ("window-panel-" + std::to_string(::getpid()) + "-" +
               std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
    fs::create_directories(folder_);
    options_.pluginPath = sim::DefaultPluginPath();
    options_.screenWidth = GetParam().width;
    options_.screenHeight = GetParam().height;
    options_.snapshotDir = folder_.string();
    // As the command line starts a first session: every edition to buy, and a word of it.
    options_.missions = {"MAR1", "RBCH11", "MAR8", "FIN2"};
    options_.missionsByDefault = true;
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Start() {
    session_ = std::make_unique<play::Session>(options_);
    ASSERT_TRUE(session_->Start()) << session_->error();
  }
  void Key(SDL_Scancode key, bool down) {
    session_->Key(*play::ForKey(key), down, false, false, play::Device::Keyboard);
  }
  void Tap(SDL_Scancode key) {
    Key(key, true);
    Key(key, false);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) session_->PlayFrame();
  }
  // Walks up to the seller, locks on, holds E until the page opens and buys the first edition.
  void BuyAPaper() {
    Key(SDL_SCANCODE_W, true);
    for (int i = 0; i < 200 && session_->game().playerDistance() > 2.0f; ++i) Frames(1);
    Key(SDL_SCANCODE_W, false);
    session_->Key(*play::ForMouseButton(SDL_BUTTON_RIGHT), true, false, false,
                  play::Device::Keyboard);
    Frames(1);
    Key(SDL_SCANCODE_E, true);
    for (int i = 0; i < 80 && session_->game().playerFree(); ++i) Frames(1);
    ASSERT_FALSE(session_->game().playerFree()) << "the page did not open";
    Key(SDL_SCANCODE_E, false);
    session_->Key(*play::ForMouseButton(SDL_BUTTON_RIGHT), false, false, false,
                  play::Device::Keyboard);
    Frames(2);
    Tap(SDL_SCANCODE_RETURN);
    Frames(2);
  }

  // Lays the panel of the frame shown out and checks that it holds every
  // heading and line of `sections`, whole, and fits.
  preview::PanelLayout ExpectWhole(const std::vector<preview::PanelSection>& sections) {
    const play::FrameToDraw frame = session_->Picture();
    const preview::PanelLayout layout = preview::LayOutPanel(frame.scene, frame.screen);
    const Screen screen = GetParam();
    for (const preview::PanelSection& section : sections) {
      std::vector<std::string> texts = {section.heading};
      texts.insert(texts.end(), section.lines.begin(), section.lines.end());
      for (const std::string& text : texts) {
        const auto found =
            std::find_if(layout.texts.begin(), layout.texts.end(),
                         [&](const preview::PanelText& t) { return t.text == text; });
        EXPECT_NE(found, layout.texts.end()) << "\"" << text << "\" is not in the panel";
      }
    }
    constexpr double kSlack = 0.01;
    EXPECT_GE(layout.left, -kSlack);
    EXPECT_GE(layout.top, -kSlack);
    EXPECT_LE(layout.left + layout.width, screen.width + kSlack);
    EXPECT_LE(layout.top + layout.height, screen.height + kSlack);
    for (std::size_t i = 0; i < layout.texts.size(); ++i) {
      const preview::PanelText& a = layout.texts[i];
      EXPECT_FALSE(a.cut) << "\"" << a.text << "\" is cut short";
      EXPECT_TRUE(a.left >= layout.left - kSlack && a.top >= layout.top - kSlack &&
                  a.left + a.width <= layout.left + layout.width + kSlack &&
                  a.top + a.height <= layout.top + layout.height + kSlack)
          << "\"" << a.text << "\" reaches out of the panel";
      for (std::size_t j = i + 1; j < layout.texts.size(); ++j) {
        const preview::PanelText& b = layout.texts[j];
        const bool apart = a.left + a.width <= b.left + kSlack ||
                           b.left + b.width <= a.left + kSlack ||
                           a.top + a.height <= b.top + kSlack || b.top + b.height <= a.top + kSlack;
        EXPECT_TRUE(apart) << "\"" << a.text << "\" lies over \"" << b.text << "\"";
      }
    }
    return layout;
  }

  fs::path folder_;
  play::Options options_;
  std::unique_ptr<play::Session> session_;
};

TEST_P(WindowPanel, TheHelpFitsWhole) {
  Start();
  Frames(1);
  Tap(SDL_SCANCODE_F1);
  ASSERT_TRUE(session_->TakeRedraw());
  const preview::PanelLayout layout = ExpectWhole(play::HelpSections());
  if (GetParam().fullSize) {
    EXPECT_EQ(layout.scale, 1.0) << "drawn smaller than it need be";
  }
}

// After a purchase, with the page open and the start's note at the head of
// the panel, every line of the world is there; so is why a rebuilt plug-in
// cannot be loaded, said while the page is open, and why one did not start.
TEST_P(WindowPanel, TheWorldWithTheWindowsNotesFitsWhole) {
  Start();
  ASSERT_TRUE(session_->note().has_value());
  EXPECT_EQ(session_->note()->heading, "Started");
  BuyAPaper();
  ExpectWhole(session_->Picture().scene.panel);

  // As the window says it when the watch finds a build it cannot load.
  session_->Note(
      "The rebuilt plug-in cannot be loaded",
      "the one before runs on: " + (folder_ / "NewspaperSeller.so").string() + ": file too short");
  ASSERT_FALSE(session_->game().playerFree()) << "the page is still open";
  ExpectWhole({*session_->note()});

  std::string said;
  ASSERT_FALSE(session_->Reload((folder_ / "no-such-module.so").string(), "x", said));
  ASSERT_TRUE(session_->note().has_value());
  EXPECT_EQ(session_->note()->heading, "The rebuilt plug-in did not start");
  EXPECT_GT(session_->note()->lines.size(), 1u) << "the reason is there";
  Frames(1);
  ExpectWhole({*session_->note()});
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPanel, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& screen) {
                           return std::to_string(screen.param.width) + "x" +
                                  std::to_string(screen.param.height);
                         });

}  // namespace
