// Scenario files: how their steps read and how a mistake is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/ScenarioMistakes.h"
#include "sim/NameHash.h"
#include "tests/support/FileText.h"
#include "tools/scenario/ScenarioScript.h"

namespace {

namespace fs = std::filesystem;
using simcmd::ParseScenario;
using simcmd::StepKind;

// Runs the refusal test once for each entry of the list in fuzz/ScenarioMistakes.h, so a mistake
// added there is tested here without further code. ScenarioRulesTest also measures the fuzzer's
// seeds against that list.
class ScenarioMistake : public ::testing::TestWithParam<fuzzing::ScenarioMistake> {};

TEST_P(ScenarioMistake, IsRefusedWithTheFileTheLineAndWhatWasExpected) {
  const fuzzing::ScenarioMistake& m = GetParam();
  const simcmd::ParsedScript parsed = ParseScenario(m.text, "walk.scenario");
  // Stops the test here when the text was accepted, since the lines below read through the
  // optional error.
  ASSERT_TRUE(parsed.error.has_value());
  EXPECT_EQ(parsed.error->line, m.line);
  const std::string text = parsed.error->Text();
  EXPECT_EQ(text.rfind("walk.scenario:" + std::to_string(m.line) + ": expected ", 0), 0u) << text;
  EXPECT_NE(text.find(m.expected), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Steps, ScenarioMistake, ::testing::ValuesIn(fuzzing::ScenarioMistakes()),
                         [](const ::testing::TestParamInfo<fuzzing::ScenarioMistake>& param) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // list and made of characters googletest takes there: letters, digits
                           // and underscores.
                           return std::string(param.param.name);
                         });

// The limit counts characters, not bytes. The word has 41 characters in 123 bytes, and the echo
// keeps 40 of them, 120 bytes, before the dots. A cut after 40 bytes would keep 13 whole
// characters and one byte of the 14th.
TEST(ScenarioFile, AQuotedWordIsCutAtACharacterNeverInsideOne) {
  const std::string character = "\xE6\x96\xB0";  // three bytes of UTF-8
  std::string word;
  for (int i = 0; i < 41; ++i) word += character;
  std::string first40;
  for (int i = 0; i < 40; ++i) first40 += character;
  EXPECT_EQ(simcmd::Echo(word), first40 + "...");
  EXPECT_EQ(simcmd::Echo(first40), first40) << "40 characters are not cut";
}

TEST(ScenarioFile, WithoutStepsIsRefusedWhole) {
  // Four ways to hold no step: nothing at all, blank lines, comments with and without an indent,
  // and a lone byte order mark. The message has no line number because no single line is at fault.
  for (const char* text : {"", "\n\n", "# only a comment\n   # and another\n", "\xEF\xBB\xBF"}) {
    const simcmd::ParsedScript parsed = ParseScenario(text, "empty.scenario");
    ASSERT_TRUE(parsed.error.has_value()) << text;
    EXPECT_EQ(parsed.error->Text(), "empty.scenario: no steps");
  }
}

// The three bytes of the mark must go before the first word is matched, or they would be taken as
// part of "wait". The literal on the next line can run straight on into "wait" because w is no hex
// digit and so ends the escape.
TEST(ScenarioFile, AByteOrderMarkAtTheStartIsSkipped) {
  const simcmd::ParsedScript parsed = ParseScenario("\xEF\xBB\xBFwait 3\n", "marked.scenario");
  // The streamed text is evaluated only when the check fails, so the empty optional is not read
  // when the parse succeeds.
  ASSERT_FALSE(parsed.error.has_value()) << parsed.error->Text();
  ASSERT_EQ(parsed.script.steps.size(), 1u);
  EXPECT_EQ(parsed.script.steps[0].count, 3);
}

TEST(ScenarioFile, LinesEndedTheWindowsWayReadAsLines) {
  const simcmd::ParsedScript parsed = ParseScenario("wait 1\r\nwait 2\r\n", "notepad.scenario");
  ASSERT_FALSE(parsed.error.has_value()) << parsed.error->Text();
  ASSERT_EQ(parsed.script.steps.size(), 2u);
  // The texts are chosen so that count and line are both i + 1. A carriage return left on the
  // number, or counted as a line of its own, would show in one of them.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(parsed.script.steps[i].kind, StepKind::Wait);
    EXPECT_EQ(parsed.script.steps[i].count, i + 1);
    EXPECT_EQ(parsed.script.steps[i].line, i + 1);
  }
}

TEST(ScenarioFile, CompletingAMissionThatUnlocksNothingOrTooLateIsWarnedOf) {
  const simcmd::ParsedScript parsed =
      ParseScenario("complete mar1\ncomplete MAR9\nwait 1\ncomplete FIN2\n", "missions.scenario");
  ASSERT_FALSE(parsed.error.has_value()) << parsed.error->Text();
  ASSERT_EQ(parsed.warnings.size(), 2u) << "mar1 is MAR1, whatever the case";
  EXPECT_EQ(parsed.warnings[0].line, 2);
  EXPECT_NE(parsed.warnings[0].Text().find(
                "missions.scenario:2: warning: the mission 'MAR9' unlocks nothing"),
            std::string::npos)
      << parsed.warnings[0].Text();
  EXPECT_EQ(parsed.warnings[1].line, 4);
  EXPECT_NE(parsed.warnings[1].message.find("read the missions when the plug-in started"),
            std::string::npos)
      << parsed.warnings[1].message;
}

TEST(ScenarioSteps, TheNewStepsRead) {
  const simcmd::ParsedScript parsed = ParseScenario(
      "time 6:07:08\nseller dies\nseller flees\nhold-prompt \"Buy Paper\"\nfocus\nunfocus\n",
      "new.scenario");
  ASSERT_FALSE(parsed.error.has_value()) << parsed.error->Text();
  const auto& steps = parsed.script.steps;
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].kind, StepKind::Time);
  // A step's fields change their meaning with its kind: count is the hour here and the limit in
  // frames for hold-prompt, and flag tells dying from fleeing.
  EXPECT_EQ(steps[0].count, 6);
  EXPECT_EQ(steps[0].minute, 7);
  EXPECT_EQ(steps[0].second, 8);
  EXPECT_EQ(steps[1].kind, StepKind::Seller);
  EXPECT_TRUE(steps[1].flag) << "dies";
  EXPECT_FALSE(steps[2].flag) << "flees";
  // No number follows the label in the text, so the reader itself fills in the default limit.
  EXPECT_EQ(steps[3].count, simcmd::kHoldPromptFrames);
  EXPECT_EQ(steps[4].kind, StepKind::Focus);
  EXPECT_EQ(steps[5].kind, StepKind::Unfocus);
  EXPECT_FALSE(steps[4].RunsFrames()) << "the lock-on holds from the next frame on";
}

// The lower-case text is the reference, and the mixed one must give equal steps. The prompt's
// label and the snapshot's name are spelled alike in both, so this test says nothing of their
// case.
TEST(ScenarioSteps, StepWordsAreMatchedIgnoringCase) {
  const std::string lower =
      "screen 1280 720\nplace 8\nwalk 4 2\nwait 3\npress enter\nhold e 4\nhold-prompt \"Buy "
      "Paper\" 9\nkey shift down\nhour 9\ntime 09:30\ncomplete MAR1\ndevice gamepad\nseller "
      "flees\nsnapshot a\n";
  const std::string mixed =
      "SCREEN 1280 720\nPlace 8\nWALK 4 2\nWait 3\nPRESS ENTER\nHold E 4\nHOLD-PROMPT \"Buy "
      "Paper\" 9\nKey Shift DOWN\nHOUR 9\nTime 09:30\nCOMPLETE mar1\nDevice GAMEPAD\nSeller "
      "FLEES\nSNAPSHOT a\n";
  const simcmd::ParsedScript expected = ParseScenario(lower, "lower.scenario");
  const simcmd::ParsedScript parsed = ParseScenario(mixed, "mixed.scenario");
  ASSERT_FALSE(expected.error.has_value()) << expected.error->Text();
  ASSERT_FALSE(parsed.error.has_value()) << parsed.error->Text();
  // Each text has one step on each of its 14 lines, so step i comes from line i + 1.
  ASSERT_EQ(parsed.script.steps.size(), 14u);
  for (std::size_t i = 0; i < parsed.script.steps.size(); ++i) {
    simcmd::Step step = parsed.script.steps[i];
    // The reader keeps the mission as "mar1", so the name is evened out on a copy before whole
    // steps are compared. The other fields must be equal as they were read.
    if (step.kind == StepKind::Complete) step.name = "MAR1";  // the mission as written
    EXPECT_EQ(step, expected.script.steps[i]) << "line " << i + 1;
  }
}

// The device step takes an index of its own, so the two "press X" lines are steps 4 and 6. The
// reader settles what X means while reading, from the device steps above it.
TEST(ScenarioSteps, ControlsAndKeysPressTheGamesControls) {
  const simcmd::ParsedScript parsed = ParseScenario(
      "press INPUT_GAME_MENU_DOWN\npress down\nhold E 31\nkey Shift down\npress X\ndevice "
      "gamepad\npress X\n",
      "keys.scenario");
  ASSERT_FALSE(parsed.error.has_value()) << parsed.error->Text();
  const auto& steps = parsed.script.steps;
  ASSERT_EQ(steps.size(), 7u);
  // X is the keyboard's key until the gamepad is in use, then the pad's button.
  EXPECT_TRUE(steps[4].input.isKey);
  EXPECT_FALSE(steps[6].input.isKey);
  EXPECT_EQ(steps[6].input.controls,
            std::vector<std::uint32_t>{sim::NameHash("INPUT_EXPAND_RADAR")});
  // By the control's name: that control only, no keyboard message.
  EXPECT_FALSE(steps[0].input.isKey);
  EXPECT_EQ(steps[0].input.controls,
            std::vector<std::uint32_t>{sim::NameHash("INPUT_GAME_MENU_DOWN")});
  // By a key: the key's virtual-key code and the control bound to it by default.
  EXPECT_TRUE(steps[1].input.isKey);
  EXPECT_EQ(steps[1].input.virtualKey, 0x28u);
  EXPECT_EQ(steps[1].input.controls,
            std::vector<std::uint32_t>{sim::NameHash("INPUT_GAME_MENU_DOWN")});
  EXPECT_EQ(steps[2].kind, StepKind::Hold);
  EXPECT_EQ(steps[2].count, 31);
  // INPUT_ENTER is the name of a control, here the one pressed by the key E.
  EXPECT_EQ(steps[2].input.controls, std::vector<std::uint32_t>{sim::NameHash("INPUT_ENTER")});
  EXPECT_EQ(steps[3].kind, StepKind::Key);
  EXPECT_EQ(steps[3].input.virtualKey, 0x10u);
  EXPECT_TRUE(steps[3].flag);
}

TEST(ScenarioSteps, TheShippedScenariosRead) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(NS_SCENARIOS_DIR)) {
    if (entry.path().extension() != ".scenario") continue;
    ++files;
    const simcmd::ParsedScript parsed =
        ParseScenario(testsupport::ReadFile(entry.path()), entry.path().string());
    EXPECT_FALSE(parsed.error.has_value()) << parsed.error->Text();
    EXPECT_FALSE(parsed.script.steps.empty()) << entry.path();
  }
  // Without this count a folder with no scenario files would pass, as the loop would have checked
  // nothing.
  EXPECT_GT(files, 0) << "no scenario files in " << NS_SCENARIOS_DIR;
}

}  // namespace
