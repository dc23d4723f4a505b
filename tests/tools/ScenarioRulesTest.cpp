// The rules the scenario fuzzer holds the reader and the printer to: each is
// broken by a reader or printer that is wrong in one way, the real ones keep
// them on texts that are hard to read, and the fuzzer's corpus starts from
// every scenario file and every mistake the reader's tests know.
#include "fuzz/ScenarioRules.h"
#include "tests/support/FileText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/ScenarioMistakes.h"
#include "fuzz/ScenarioSeeds.h"
#include "tools/scenario/ScenarioScript.h"
#include "tools/scenario/StepText.h"

namespace {

namespace fs = std::filesystem;
using fuzzing::BrokenScenarioRule;
using fuzzing::ScenarioLanguage;
using simcmd::ParsedScript;
using simcmd::Step;

// ---- Readers and printers that are wrong in one way ------------------------

ParsedScript Read(std::string_view text, const std::string& file) {
  // Read and Print only pass on to the real reader and printer. Each case below pairs one of them
  // with a broken partner, so a broken rule can be traced to that partner.
  return simcmd::ParseScenario(text, file);
}
std::string Print(const std::vector<Step>& steps) { return simcmd::PrintSteps(steps); }

// One wrong reader or printer with a text that shows it up. The text must keep the rules with the
// real pair, or the case proves nothing about the broken one.
struct Broken {
  const char* name;
  ScenarioLanguage language;
  std::string text;
  const char* brokenRule;  // part of what BrokenScenarioRule says
};

// Googletest finds this by its name and uses it to show the parameter; otherwise it would print
// the struct's raw bytes.
void PrintTo(const Broken& broken, std::ostream* out) { *out << broken.name; }

// A printer that leaves out a step's last word where it has more than two.
std::string DropsALastWord(const std::vector<Step>& steps) {
  std::string text;
  for (const Step& step : steps) {
    std::string line = simcmd::PrintStep(step);
    // Two blanks mean three words: "hold E 31" becomes "hold E", while "wait 3" has one blank and
    // stays whole. Blanks inside quotes count as well.
    if (std::count(line.begin(), line.end(), ' ') >= 2) line.erase(line.rfind(' '));
    text += line + "\n";
  }
  return text;
}

// A printer that writes two decimals.
std::string RoundsDistances(const std::vector<Step>& steps) {
  std::string text;
  for (const Step& step : steps) {
    char distance[32];
    // 1.126 is written as 1.13, which is a valid distance but another one. The text is still
    // accepted, so only comparing the steps can show the loss.
    std::snprintf(distance, sizeof distance, "%.2f", step.distance);
    text += step.kind == simcmd::StepKind::Place ? std::string("place ") + distance
                                                 : simcmd::PrintStep(step);
    text += "\n";
  }
  return text;
}

// A printer that notes where each step was read from.
std::string NotesTheLineReadFrom(const std::vector<Step>& steps) {
  std::string text;
  for (const Step& step : steps)
    text += simcmd::PrintStep(step) + " # line " + std::to_string(step.line) + "\n";
  return text;
}

ParsedScript RefusesAtLineZero(std::string_view text, const std::string& file) {
  ParsedScript parsed = Read(text, file);
  if (parsed.error) parsed.error->line = 0;
  return parsed;
}

ParsedScript RefusesALineLater(std::string_view text, const std::string& file) {
  ParsedScript parsed = Read(text, file);
  if (parsed.error && parsed.error->line > 0) ++parsed.error->line;
  return parsed;
}

ParsedScript QuotesTheWholeText(std::string_view text, const std::string& file) {
  ParsedScript parsed = Read(text, file);
  // This one reader breaks two rules, depending on the text: a word of 600 letters makes the
  // message too long, and an escape byte gets into it raw.
  if (parsed.error) parsed.error->message += ": " + std::string(text);
  return parsed;
}

ParsedScript WarnsOfNoLine(std::string_view text, const std::string& file) {
  ParsedScript parsed = Read(text, file);
  for (simcmd::ScriptError& warning : parsed.warnings) warning.line = 0;
  return parsed;
}

ParsedScript AcceptsNothing(std::string_view text, const std::string& file) {
  ParsedScript parsed = Read(text, file);
  // Only a refusal that comes without steps is cleared, so "# nothing" turns into an accepted
  // script with no steps in it.
  if (parsed.script.steps.empty()) parsed.error.reset();
  return parsed;
}

ParsedScript NumbersEveryStepOne(std::string_view text, const std::string& file) {
  ParsedScript parsed = Read(text, file);
  for (Step& step : parsed.script.steps) step.line = 1;
  return parsed;
}

// A reader that loses a last line without its newline.
ParsedScript LosesAnUnendedLine(std::string_view text, const std::string& file) {
  // Keeps the text up to and including its last newline: "wait 1\nwait 2" is read as "wait 1\n".
  // With no newline nothing is left, so "wait 1" alone is refused as having no steps.
  const std::size_t lastNewline = text.rfind('\n');
  return Read(text.substr(0, lastNewline == std::string_view::npos ? 0 : lastNewline + 1), file);
}

// Longer than the 512 bytes a refusal may have, so quoting the word whole is enough to break that
// bound.
const std::string kLongWord(600, 'Z');

class BrokenLanguage : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenLanguage, BreaksARule) {
  const Broken& broken = GetParam();
  ASSERT_EQ(BrokenScenarioRule(broken.text), "") << "the real reader and printer keep the rules";
  // The second argument puts the broken pair in place of the real one used by the call above. A
  // broken pair that goes unnoticed gives an empty string, in which the expected part is not
  // found, so that fails too.
  const std::string rule = BrokenScenarioRule(broken.text, broken.language);
  EXPECT_NE(rule.find(broken.brokenRule), std::string::npos) << rule;
}

INSTANTIATE_TEST_SUITE_P(
    ScenarioRules, BrokenLanguage,
    ::testing::Values(Broken{"PrinterDropsAWord",
                             {Read, DropsALastWord},
                             "hold E 31",
                             "printed steps are refused"},
                      Broken{"PrinterRoundsDistances",
                             {Read, RoundsDistances},
                             "place 1.126",
                             "'place 1.126', printed as 'place 1.13', reads back as another step"},
                      Broken{"PrinterWritesWhereAStepWasRead",
                             {Read, NotesTheLineReadFrom},
                             "\nwait 3",
                             "printed twice the steps differ"},
                      Broken{"RefusalAtLineZero",
                             {RefusesAtLineZero, Print},
                             "press Nothing",
                             "refused as a whole holds a mistake"},
                      Broken{"RefusalPastTheLastLine",
                             {RefusesALineLater, Print},
                             "wait 1\njump 3\n",
                             "names line 3, not one of 1 to 2"},
                      Broken{"RefusalWithoutBound",
                             {QuotesTheWholeText, Print},
                             "press " + kLongWord,
                             "bytes long, more than 512"},
                      Broken{"RefusalWithRawControlBytes",
                             {QuotesTheWholeText, Print},
                             "press \x1b[2J",
                             "control byte of the text unescaped"},
                      Broken{"WarningOfNoLine",
                             {WarnsOfNoLine, Print},
                             "complete MAR9\nwait 1",
                             "warning 'fuzz.scenario: warning: the mission 'MAR9'"},
                      Broken{"AcceptsATextWithoutSteps",
                             {AcceptsNothing, Print},
                             "# nothing\n",
                             "a text without steps is accepted"},
                      Broken{"StepsOutOfTheirLines",
                             {NumbersEveryStepOne, Print},
                             "wait 1\nwait 2",
                             "'wait 2' is read from line 1 of 2 lines, after line 1"},
                      Broken{"WholeTextRefusedThatHoldsAStep",
                             {LosesAnUnendedLine, Print},
                             "wait 1",
                             "holds a step: with 'wait 1' added at line 2 it reads as 2 steps"}),
    [](const ::testing::TestParamInfo<Broken>& param) { return std::string(param.param.name); });

// ---- The real reader and printer -------------------------------------------

TEST(ScenarioRules, HoldOnTextsThatAreHardToRead) {
  // The rules cover refused texts as well as accepted ones, so the list mixes both. The text with
  // a zero byte is given its length, 13, because a plain literal would end at that byte. 1e-45 and
  // 3.4028235e38 lie at the two ends of what a float can hold.
  const std::string cases[] = {
      "",
      "\xEF\xBB\xBF",
      "\xEF\xBB\xBFwait 3",
      "\n\n\n",
      "wait 1\r\nwait 2\r\n",
      "hold-prompt \"a\rb\"",
      "hold-prompt \"#\" 7 # a comment",
      "complete \"MAR1\"x\"\"",
      "complete \"two words\"",
      "complete \"#3\"",
      "complete a\x0b\x0c",
      "place -0",
      "place 1e-45",
      "walk 1 2.5000001",
      "walk 3.4028235e38 50",
      "time 7:5:09",
      "press \"\"",
      "\"",
      std::string("wait 1\0wait 2", 13),
      "snapshot " + std::string(200, 'a'),
      "press " + std::string(4000, '\x01'),
      "complete mar1\nwait 1\ncomplete FIN2",
  };
  for (const std::string& text : cases) {
    // Echo keeps the failure message short, since one of the texts has 4000 control bytes.
    EXPECT_EQ(BrokenScenarioRule(text), "") << simcmd::Echo(text);
  }
}

// A newline ends its line and does not begin another, so "wait 1" has one line with or without it.
// Blank lines count, as the line numbers in messages do.
TEST(ScenarioRules, CountLinesAsTheReaderNumbersThem) {
  EXPECT_EQ(fuzzing::LineCount(""), 0);
  EXPECT_EQ(fuzzing::LineCount("wait 1"), 1);
  EXPECT_EQ(fuzzing::LineCount("wait 1\n"), 1);
  EXPECT_EQ(fuzzing::LineCount("\n\nwait 1"), 3);
}

// ---- The fuzzer's corpus ---------------------------------------------------

using testsupport::ReadFile;

TEST(ScenarioCorpus, HoldsEveryScenarioFileAndMistakeAsItIs) {
  const std::vector<fuzzing::ScenarioSeed> seeds = fuzzing::ScenarioSeeds(NS_SCENARIOS_DIR);
  // The seeds hold the mistakes and the scenario files, so having more seeds than mistakes shows
  // that at least one file was read.
  ASSERT_GT(seeds.size(), fuzzing::ScenarioMistakes().size()) << "no scenario files read";
  for (const fuzzing::ScenarioSeed& seed : seeds) {
    const fs::path path = fs::path(NS_SCENARIO_CORPUS_DIR) / seed.name;
    ASSERT_TRUE(fs::is_regular_file(path)) << path << ": run `make fuzz-seeds`";
    // Compared byte for byte, so a scenario or mistake that is edited fails here until the corpus
    // is written again. Corpus files that match no seed are not looked at here.
    EXPECT_EQ(ReadFile(path), seed.text) << path << ": run `make fuzz-seeds`";
  }
}

TEST(ScenarioCorpus, EveryTextKeepsTheRules) {
  int texts = 0;
  // Takes each entry of the folder, whatever its name or extension, so texts added beside the
  // seeds are held to the rules too.
  for (const auto& entry : fs::directory_iterator(NS_SCENARIO_CORPUS_DIR)) {
    ++texts;
    EXPECT_EQ(BrokenScenarioRule(ReadFile(entry.path())), "") << entry.path();
  }
  EXPECT_GT(texts, 0);
}

}  // namespace
