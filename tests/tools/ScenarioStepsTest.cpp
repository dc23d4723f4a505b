// The steps that put the player's situations to the plug-in: the clock to
// the second, the seller dying or fleeing, holding a prompt that is not made
// yet, and playing on a gamepad by its buttons. Each runs the real plug-in
// in the simulated game and looks at the world afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "preview/WorldPanel.h"
#include "seller-driver/GameVariants.h"
#include "sim/Host.h"
#include "sim/NameHash.h"
#include "sim/PluginModule.h"
#include "sim/World.h"
#include "tests/support/FileText.h"
#include "tools/newspaper-sim/ScenarioRunner.h"
#include "tools/scenario/ScenarioScript.h"

namespace {

simcmd::RunResult RunSteps(const std::string& text) {
  const simcmd::ParsedScript parsed = simcmd::ParseScenario(text, "steps.scenario");
  EXPECT_FALSE(parsed.error.has_value()) << parsed.error->Text();
  return simcmd::RunScenario(parsed.script, sim::DefaultPluginPath());
}

sim::World& World() { return sim::Host::Get().world(); }

const sim::PromptState& BuyPaper() {
  const sim::PromptState* prompt = World().prompts.FindByText("Buy Paper");
  EXPECT_NE(prompt, nullptr);
  static const sim::PromptState kNone;
  return prompt != nullptr ? *prompt : kNone;
}

TEST(ScenarioStepRun, TimeSetsTheClockToTheSecond) {
  struct TimeCase {
    const char* step;
    int hour, minute, second;
  };
  for (const TimeCase& c :
       {TimeCase{"time 07:45:30", 7, 45, 30}, TimeCase{"time 18:05", 18, 5, 0},
        TimeCase{"time 0:00:59", 0, 0, 59}, TimeCase{"time 23:59:59", 23, 59, 59}}) {
    const simcmd::RunResult run = RunSteps(c.step);
    ASSERT_FALSE(run.error.has_value()) << run.error->Text();
    EXPECT_EQ(World().clock.hour(), c.hour) << c.step;
    EXPECT_EQ(World().clock.minute(), c.minute) << c.step;
    EXPECT_EQ(World().clock.second(), c.second) << c.step;
  }
}

TEST(ScenarioStepRun, ADeadOrFleeingSellerIsOutOfServiceAndHisPromptHidden) {
  for (const char* change : {"dies", "flees"}) {
    SCOPED_TRACE(change);
    const simcmd::RunResult run =
        RunSteps(std::string("time 10:00\nplace 3\nwait 40\nseller ") + change + "\nwait 2\n");
    ASSERT_FALSE(run.error.has_value()) << run.error->Text();
    EXPECT_FALSE(BuyPaper().visible);
    EXPECT_NE(
        run.transcript.find("prompt " + std::to_string(BuyPaper().id) + " \"Buy Paper\" is hidden"),
        std::string::npos)
        << run.transcript;
  }
  // Before the two steps, his prompt was there to hold.
  const simcmd::RunResult run = RunSteps("time 10:00\nplace 3\nwait 42\n");
  EXPECT_TRUE(BuyPaper().visible);
}

TEST(ScenarioStepRun, TheSellerCannotDieBeforeHeIsMade) {
  const simcmd::RunResult run = RunSteps("place 200\nwait 3\nseller dies\n");
  ASSERT_TRUE(run.error.has_value());
  EXPECT_EQ(run.error->line, 3);
  EXPECT_NE(run.error->message.find("no seller at the spot"), std::string::npos)
      << run.error->message;
}

// After `restart` the game is set up anew, as at the start of a file: the
// screen may be set again, the keyboard is in use, the world is a new one.
TEST(ScenarioStepRun, ARestartIsAFreshGameSetUpByTheStepsAfterIt) {
  const simcmd::ParsedScript parsed = simcmd::ParseScenario(
      "complete MAR1\ndevice gamepad\nplace 5\nwait 3\nrestart\nscreen 1280 720\n"
      "press X\nwait 1\n",
      "restart.scenario");
  ASSERT_FALSE(parsed.error.has_value()) << parsed.error->Text();
  EXPECT_TRUE(parsed.script.steps[6].input.isKey) << "X is the key again after the restart";
  std::ostringstream calls;
  simcmd::RunSinks sinks;
  sinks.calls = &calls;
  const simcmd::RunResult run = simcmd::RunScenario(parsed.script, sim::DefaultPluginPath(), sinks);
  ASSERT_FALSE(run.error.has_value()) << run.error->Text();
  EXPECT_EQ(run.framesRun, 3 + 2) << "the frames of both games";
  EXPECT_EQ(World().machine.screenWidth, 1280);
  EXPECT_FALSE(World().story.WasCompleted(sim::NameHash("MAR1"))) << "a new world";
  EXPECT_EQ(sim::Host::Get().frame(), 2) << "the second game counts its own frames";
  EXPECT_NE(calls.str().find("frame 2  "), std::string::npos) << "the first game's calls are kept";
}

TEST(ScenarioStepRun, HoldPromptWaitsForThePromptToBeMade) {
  // The first frame makes the prompt, the seller's model loads, then the hold.
  const simcmd::RunResult run = RunSteps("time 10:00\nplace 5\nfocus\nhold-prompt \"Buy Paper\"\n");
  ASSERT_FALSE(run.error.has_value()) << run.error->Text();
  EXPECT_EQ(World().audio.TimesHeard("GREET_GENERAL_STRANGER"), 1) << "the menu opened";
  EXPECT_LE(run.framesRun, simcmd::kHoldPromptFrames);
}

TEST(ScenarioStepRun, HoldPromptGivesUpAtItsLimit) {
  const simcmd::RunResult run = RunSteps("place 200\nhold-prompt \"Buy Paper\" 30\n");
  ASSERT_TRUE(run.error.has_value());
  EXPECT_EQ(run.error->line, 2);
  EXPECT_NE(run.error->message.find("no prompt labelled \"Buy Paper\" was made within 30 frames"),
            std::string::npos)
      << run.error->message;
  EXPECT_EQ(run.framesRun, 30) << "it waited its 30 frames";
}

TEST(ScenarioStepRun, OnAGamepadThePadsButtonsBuyAPaper) {
  const simcmd::RunResult run = RunSteps(
      "complete MAR1\ncomplete RBCH11\ntime 10:00\ndevice gamepad\nplace 5\nfocus\nhold-prompt "
      "\"Buy "
      "Paper\"\n"
      "press DpadDown\npress A\nwait 2\nsnapshot bought\n");
  ASSERT_FALSE(run.error.has_value()) << run.error->Text();
  ASSERT_EQ(World().inventory.added().size(), 1u);
  EXPECT_EQ(World().inventory.added()[0].item, sim::NameHash("DOCUMENT_NEWSPAPER_ED_12"))
      << "the second row, No. 73";
}

// The seller's prompt is in the picture only while the player locks on to
// him, with the button of the device in use.
TEST(ScenarioStepRun, ThePictureShowsThePromptsButtonForTheDeviceInUseWhileLockedOn) {
  struct DeviceCase {
    const char* device;
    bool lockOn;
    const char* button;  // null: no "Buy Paper" in the picture
  };
  for (const DeviceCase& c :
       {DeviceCase{"keyboard", true, "E"}, DeviceCase{"gamepad", true, "Y"},
        DeviceCase{"keyboard", false, nullptr}, DeviceCase{"gamepad", false, nullptr}}) {
    SCOPED_TRACE(std::string(c.device) + (c.lockOn ? ", locked on" : ", not locked on"));
    const simcmd::RunResult run =
        RunSteps(std::string("time 10:00\ndevice ") + c.device + "\nplace 3\n" +
                 (c.lockOn ? "focus\n" : "") + "wait 40\n");
    ASSERT_FALSE(run.error.has_value()) << run.error->Text();
    const preview::Scene scene = preview::DescribeWorld(World(), "", simcmd::ButtonForPrompt);
    const auto buyPaper =
        std::find_if(scene.prompts.begin(), scene.prompts.end(),
                     [](const preview::PromptOnScreen& p) { return p.label == "Buy Paper"; });
    if (c.button == nullptr) {
      EXPECT_EQ(buyPaper, scene.prompts.end());
      continue;
    }
    ASSERT_NE(buyPaper, scene.prompts.end());
    EXPECT_EQ(buyPaper->key, c.button);
  }
}

TEST(ScenarioStepRun, PictureNumbersSortInTheOrderTakenPast99) {
  std::string text = "screen 320 240\nplace 100\n";
  for (int i = 1; i <= 100; ++i) text += "wait 1\nsnapshot s" + std::to_string(i) + "\n";
  const simcmd::RunResult run = RunSteps(text);
  ASSERT_FALSE(run.error.has_value()) << run.error->Text();
  ASSERT_EQ(run.snapshots.size(), 100u);
  EXPECT_EQ(run.snapshots[0].fileName, "001-s1.png");
  EXPECT_EQ(run.snapshots[99].fileName, "100-s100.png");
  std::vector<std::string> names;
  for (const simcmd::Snapshot& snapshot : run.snapshots) names.push_back(snapshot.fileName);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(ScenarioStepRun, TheShippedScenariosRunToTheirEnd) {
  for (const auto& entry : std::filesystem::directory_iterator(NS_SCENARIOS_DIR)) {
    if (entry.path().extension() != ".scenario") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const simcmd::ParsedScript parsed = simcmd::ParseScenario(testsupport::ReadFile(entry.path()),
                                                              entry.path().filename().string());
    ASSERT_FALSE(parsed.error.has_value()) << parsed.error->Text();
    EXPECT_TRUE(parsed.warnings.empty()) << parsed.warnings[0].Text();
    const simcmd::RunResult run = simcmd::RunScenario(parsed.script, sim::DefaultPluginPath());
    EXPECT_FALSE(run.error.has_value()) << run.error->Text();
  }
}

TEST(ScenarioStepRun, OutOfServiceUntilThePlayerComesBackForANewSeller) {
  const simcmd::RunResult run =
      RunSteps(testsupport::ReadFile(std::string(NS_SCENARIOS_DIR) + "/out-of-service.scenario"));
  ASSERT_FALSE(run.error.has_value()) << run.error->Text();
  // The prompt is hidden once he flees; the new seller comes with a prompt of his own.
  const auto fled = run.transcript.find("> seller flees");
  const auto hidden = run.transcript.find("\"Buy Paper\" is hidden", fled);
  const auto removed = run.transcript.find("the seller is removed", fled);
  const auto shownAgain = run.transcript.find("\"Buy Paper\" is made", fled);
  ASSERT_NE(fled, std::string::npos);
  ASSERT_NE(hidden, std::string::npos) << run.transcript;
  ASSERT_NE(removed, std::string::npos) << run.transcript;
  ASSERT_NE(shownAgain, std::string::npos) << run.transcript;
  EXPECT_LT(hidden, removed);
  EXPECT_LT(removed, shownAgain);
  EXPECT_TRUE(BuyPaper().visible);
}

TEST(ScenarioStepRun, GameMakesTheGameKindOrUnkindOnAPointOrOnAll) {
  struct GameCase {
    const char* steps;
    std::vector<seller::Variant> kind;
  };
  const GameCase cases[] = {
      {"wait 1", {}},
      {"game hold kind\ngame Textures KIND\nwait 1",
       {seller::Variant::Hold, seller::Variant::Textures}},
      {"game all kind\ngame cameras unkind\nwait 1",
       {seller::Variant::SellerModel, seller::Variant::Hold, seller::Variant::Textures,
        seller::Variant::PauseMenu, seller::Variant::ScenarioTask}},
      {"game all kind\ngame all unkind\nwait 1", {}},
  };
  for (const GameCase& c : cases) {
    SCOPED_TRACE(c.steps);
    const simcmd::RunResult run = RunSteps(c.steps);
    ASSERT_FALSE(run.error.has_value()) << run.error->Text();
    for (const seller::VariantInfo& variant : seller::GameVariants()) {
      const bool kind = std::find(c.kind.begin(), c.kind.end(), variant.variant) != c.kind.end();
      EXPECT_EQ(seller::IsKind(World(), variant.variant), kind) << variant.name;
    }
  }
}

TEST(ScenarioStepRun, LoadSetsHowLongTheGameTakesToStream) {
  RunSteps("load 90\ntime 10:00\nplace 50\nwait 80\n");
  EXPECT_EQ(World().streaming.loadFrames, 90);
  EXPECT_EQ(World().peds.ScriptPeds().size(), 0u) << "his model is still on its way";
  RunSteps("load 90\ntime 10:00\nplace 50\nwait 95\n");
  EXPECT_EQ(World().peds.ScriptPeds().size(), 1u);
  RunSteps("load never\nwait 1\n");
  EXPECT_LT(World().streaming.loadFrames, 0);
}

// Esc is Back and the game's pause menu's control: with the page open it
// closes the page alone; with the page closed the pause menu opens, and Esc
// again shuts it. The picture shows the pause menu over the screen.
TEST(ScenarioStepRun, EscClosesThePageAloneAndWithThePageClosedOpensThePauseMenu) {
  const simcmd::RunResult run = RunSteps(
      "time 10:00\nplace 3\nwait 40\nfocus\nhold-prompt \"Buy Paper\"\nunfocus\nwait 2\n"
      "press Esc\nwait 2\nsnapshot closed\npress Esc\nwait 2\nsnapshot paused\npress Esc\n"
      "wait 2\n");
  ASSERT_FALSE(run.error.has_value()) << run.error->Text();
  EXPECT_EQ(World().audio.TimesHeard("GENERIC_THANKS"), 1) << "the first Esc was Back";
  EXPECT_EQ(World().pauseMenu.timesOpened, 1) << "only the second Esc opened it";
  EXPECT_FALSE(World().pauseMenu.open) << "the third shut it";
  ASSERT_EQ(run.snapshots.size(), 2u);
  const std::string& transcript = run.transcript;
  const auto closed = transcript.find("-> 01-closed.png");
  const auto opens = transcript.find("the game's pause menu opens");
  const auto paused = transcript.find("-> 02-paused.png");
  for (auto at : {closed, opens, paused}) ASSERT_NE(at, std::string::npos) << transcript;
  EXPECT_LT(closed, opens);
  EXPECT_LT(opens, paused);
  // The pause menu's veil darkens the view where the menu would stand.
  const auto dark = [](const preview::Image& image) {
    const drawcalls::Rgba pixel = image.Pixel(300, 540);
    return pixel.r + pixel.g + pixel.b < 3 * 40;
  };
  EXPECT_FALSE(dark(*run.snapshots[0].image));
  EXPECT_TRUE(dark(*run.snapshots[1].image));
}

}  // namespace

// The transcript says when the player locks on and lets go, and counts each
// frame a held E is told the hold completed: the plug-in opens the page at
// the first of them only.
TEST(ScenarioTranscript, SaysWhenThePlayerLocksOnAndCountsTheHoldsAnswers) {
  const simcmd::RunResult run =
      RunSteps("time 10:00\nplace 3\nwait 5\nfocus\nwait 2\nhold E 33\nunfocus\nwait 2\n");
  ASSERT_FALSE(run.error.has_value()) << run.error->Text();
  const std::string& transcript = run.transcript;
  const auto lockedOn = transcript.find("the player locks on to the seller");
  const auto first = transcript.find("\"Buy Paper\" hold completed (completion 1)");
  const auto third =
      transcript.find("hold completed (completion 3, frame 3 running with the control held)");
  const auto letGo = transcript.find("the player lets go of the lock-on: off the seller");
  for (auto at : {lockedOn, first, third, letGo}) ASSERT_NE(at, std::string::npos) << transcript;
  EXPECT_LT(lockedOn, first);
  EXPECT_LT(first, third);
  EXPECT_LT(third, letGo);
  EXPECT_EQ(transcript.find("completion 4"), std::string::npos)
      << "33 frames of E: the 31st fills, the 32nd and 33rd answer again\n"
      << transcript;
  EXPECT_EQ(World().audio.TimesHeard("GREET_GENERAL_STRANGER"), 1);
}
