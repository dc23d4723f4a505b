// One form of a step, read and written: every step line of the scenario
// files is written as the printer writes that step, a step printed reads
// back as the same step, and the steps a program makes itself (a recording)
// read back as the steps it played.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/FileText.h"
#include "tools/scenario/MakeStep.h"
#include "tools/scenario/ScenarioScript.h"
#include "tools/scenario/StepText.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Element n - 1 is line n of the file. A newline at the end adds no empty line, and a carriage
  // return stays on the line until StepPart strips it.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The line as its step reads: without its comment and the blanks around it.
std::string StepPart(const std::string& line) {
  bool quoted = false;
  std::size_t end = line.size();
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Follows the quotes so that a # inside them is kept. In 'hold-prompt "#1 Paper" 7 # note' the
    // first # is quoted and the second ends the step, leaving 'hold-prompt "#1 Paper" 7'.
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) {
      end = i;
      break;
    }
  }
  const std::string part = line.substr(0, end);
  const auto first = part.find_first_not_of(" \t\r");
  // A blank line or one with only a comment ends here. Going on would call substr with npos, which
  // throws.
  if (first == std::string::npos) return "";
  return part.substr(first, part.find_last_not_of(" \t\r") - first + 1);
}

std::vector<simcmd::Step> Parsed(const std::string& text, const std::string& file) {
  const simcmd::ParsedScript parsed = simcmd::ParseScenario(text, file);
  // Records a failure but goes on, so the caller gets whatever steps were read and must check
  // their number before it indexes them.
  EXPECT_FALSE(parsed.error.has_value()) << parsed.error->Text() << "\n" << text;
  return parsed.script.steps;
}

// The same steps, wherever each was read from.
void ExpectSameSteps(std::vector<simcmd::Step> read, std::vector<simcmd::Step> expected) {
  // A fatal check leaves only this helper, not the test that called it. It keeps the loop from
  // indexing past the shorter list.
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    // Comparing steps takes in their line, so it is evened out first. The lists are passed by
    // value, which leaves the caller's own steps as they were.
    read[i].line = expected[i].line;
    EXPECT_EQ(read[i], expected[i]) << simcmd::PrintStep(expected[i]);
  }
}

TEST(StepText, EveryStepLineOfTheScenarioFilesIsWrittenAsThePrinterWritesItsStep) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(NS_SCENARIOS_DIR)) {
    if (entry.path().extension() != ".scenario") continue;
    ++files;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string text = ReadFile(entry.path());
    const std::vector<std::string> lines = Lines(text);
    const std::vector<simcmd::Step> steps = Parsed(text, entry.path().string());
    ASSERT_FALSE(steps.empty());
    std::size_t stepLines = 0;
    // Counts the lines that have something left without their comment, which must be as many as
    // the steps, so that no line is dropped or read twice.
    for (const std::string& line : lines) stepLines += StepPart(line).empty() ? 0 : 1;
    EXPECT_EQ(steps.size(), stepLines) << "a step for every line that is not a comment";
    for (const simcmd::Step& step : steps) {
      // Both bounds are checked before the line number is used as an index. The lower one comes
      // first because a negative number would turn huge in the cast.
      ASSERT_GE(step.line, 1);
      ASSERT_LE(static_cast<std::size_t>(step.line), lines.size());
      // The file must be spelled just as the printer spells it. A line "time 9:05" would read well
      // but fail here, because the printer writes 09:05.
      EXPECT_EQ(simcmd::PrintStep(step), StepPart(lines[step.line - 1])) << "line " << step.line;
    }
    // Printing leaves out comments and blank lines, so the steps move to other lines, and only
    // what they do is compared.
    ExpectSameSteps(Parsed(simcmd::PrintSteps(steps), "printed"), steps);
  }
  EXPECT_GE(files, 6) << "the scenarios folder was not read";
}

TEST(StepText, AStepPrintedReadsBackAsTheSameStep) {
  // Each text is how the printer writes its steps; the words a step may leave
  // out are left out only where they have their default.
  const char* const cases[] = {
      "screen 1366 768",
      "place 0.1",
      "walk 19.75 0.25",
      "walk 4",
      "walk 4 2.4",
      "wait 100000",
      "press INPUT_GAME_MENU_ACCEPT",
      "hold E 40",
      "hold-prompt \"Buy Paper\"",
      "hold-prompt \"Buy Paper\" 30",
      "hold-prompt \"#1 Paper\"",
      "key Shift down",
      "key Shift up",
      "hour 0",
      "time 09:05",
      "time 23:59:59",
      "complete MAR1",
      "complete \"TWO WORDS\"",
      // What the reader takes only in quotes (a fuzzer's find).
      "complete \"jj\xE2\x80\x98jj\"",
      "complete \"NO\xC2\xA0SPACE\"",
      "hold-prompt \"Buy\xE2\x80\x9D\"",
      "device keyboard",
      "device gamepad\npress X\nhold DpadDown 2",
      "device keyboard\npress X",
      "place 5\nwait 1\nseller dies",
      "place 5\nwait 1\nseller flees",
      "wait 1\nsnapshot after-purchase_2",
      "wait 1\nrestart\nscreen 1280 720\nwait 1",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    const std::vector<simcmd::Step> steps = Parsed(text, "case");
    // The text must come back unchanged but for the newline after its last step. "walk 4" must not
    // gain a second number, while "walk 4 2.4" must keep the one it has.
    EXPECT_EQ(simcmd::PrintSteps(steps), std::string(text) + "\n");
    ExpectSameSteps(Parsed(simcmd::PrintSteps(steps), "printed"), steps);
  }
}

TEST(StepText, TheStepsAProgramMakesReadBackAsTheStepsItPlayed) {
  using namespace simcmd::make;
  using simcmd::Device;
  // The order matters: the reader takes X for a key or a button by the last device step, and for a
  // key when there was none. The device given to Press and Hold must therefore match the UseDevice
  // before it.
  const std::vector<simcmd::Step> played = {Screen(1920, 1080),
                                            Complete("MAR1"),
                                            Hour(21),
                                            Place(20.0f),
                                            Walk(7.75f, 0.25f),
                                            Wait(12),
                                            Press("Enter", Device::Keyboard),
                                            Hold("E", 30, Device::Keyboard),
                                            Key("Shift", true),
                                            Key("Shift", false),
                                            Seller(false),
                                            UseDevice(Device::Gamepad),
                                            Press("X", Device::Gamepad),
                                            Hold("Y", 5, Device::Gamepad),
                                            UseDevice(Device::Keyboard),
                                            Press("X", Device::Keyboard),
                                            Restart(),
                                            Time(9, 5, 30)};
  const std::string text = simcmd::PrintSteps(played);
  ExpectSameSteps(Parsed(text, "recording"), played);
}

TEST(FloatText, ReadsBackAsTheSameFloat) {
  // 7.25 and 0.25 are exact in binary, 2.7 and 0.1 are not. Those two need enough digits in the
  // text for stof to find the same float again.
  for (float value : {7.25f, 0.25f, 2.7f, 19.0f, 0.1f}) {
    EXPECT_EQ(std::stof(simcmd::FloatText(value)), value) << simcmd::FloatText(value);
  }
  // A whole number is written without a decimal point, as in "place 5" in the scenario texts.
  EXPECT_EQ(simcmd::FloatText(19.0f), "19");
}

}  // namespace
