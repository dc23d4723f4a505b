/*
 * Checks one text against the rules of the scenario language and describes the first rule that
 * breaks. BrokenScenarioRule parses the text, checks the warnings, and then takes one of two
 * paths. A refused text must have a proper message and, if no line is named, must hold no step. An
 * accepted text must have steps in line order that survive being printed and read again. The
 * helpers return an empty string when their rule holds, and the reader and printer come in through
 * ScenarioLanguage, so the checks run on any pair.
 */
#include "fuzz/ScenarioRules.h"

#include <algorithm>
#include <cstdio>

#include "tools/scenario/MakeStep.h"
#include "tools/scenario/StepText.h"

namespace fuzzing {
namespace {

using simcmd::ParsedScript;
using simcmd::ScriptError;
using simcmd::Step;

std::string OfLines(int lines) { return simcmd::CountOf(lines, "line"); }

// The cast matters where char is signed: bytes from 0x80 up would be negative and count as control
// bytes, and UTF-8 text would be reported as broken.
bool IsControlByte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// Text for the report of a broken rule: quoted, control bytes as \xNN, and
// cut where it would fill the terminal.
std::string Shown(std::string_view text) {
  // The limit counts bytes of the input, so escapes can make the result longer, and a cut may fall
  // inside a UTF-8 character.
  constexpr std::size_t kLongest = 300;
  std::string shown = "'";
  for (const char c : text.substr(0, kLongest)) {
    if (!IsControlByte(c)) {
      shown += c;
      continue;
    }
    // An escape is four characters and a NUL, such as \x1B for byte 0x1B, so eight bytes are
    // enough.
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
    shown += escaped;
  }
  return shown + (text.size() > kLongest ? "...'" : "'");
}

// A message a person reads in a terminal: short, naming a line from `first`
// to `last`, and with the text's control bytes escaped.
std::string BrokenMessageRule(const ScriptError& error, int first, int last) {
  const std::string where = Shown(error.Text());
  if (error.line < first || error.line > last) {
    return where + " names line " + std::to_string(error.line) + ", not one of " +
           std::to_string(first) + " to " + std::to_string(last);
  }
  if (error.file != kScenarioFile) return where + " names another file";
  if (error.message.empty()) return where + " says nothing";
  if (error.message.size() > kLongestScenarioMessage) {
    return where + " is " + std::to_string(error.message.size()) + " bytes long, more than " +
           std::to_string(kLongestScenarioMessage);
  }
  if (std::any_of(error.message.begin(), error.message.end(), IsControlByte))
    return where + " carries a control byte of the text unescaped";
  return "";
}

// Line `number` of the text, counted from 1, without its newline.
std::string_view LineOf(std::string_view text, int number) {
  // Drops one line per round. For "a\nb" and number 2 one round leaves "b"; a number past the end
  // gives an empty view.
  for (int line = 1; line < number && !text.empty(); ++line) {
    const std::size_t newline = text.find('\n');
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
  }
  return text.substr(0, text.find('\n'));
}

// Takes the steps by value, so the caller's copy keeps the line numbers it still needs for its
// reports.
std::vector<Step> WithoutLines(std::vector<Step> steps) {
  for (Step& step : steps) step.line = 0;
  return steps;
}

// A text refused as a whole, naming no line, must hold no step: with one
// step written after it, it reads as that step alone.
std::string BrokenRefusalOfAWholeText(std::string_view text, const ScenarioLanguage& language) {
  const Step added = simcmd::make::Wait(1);
  std::string grown(text);
  // Without this newline the added step would join an unfinished last line instead of standing on
  // its own.
  if (!grown.empty() && grown.back() != '\n') grown += '\n';
  grown += language.print({added});
  const ParsedScript parsed = language.parse(grown, kScenarioFile);
  const int addedLine = LineCount(text) + 1;
  if (parsed.error) {
    return "a text refused as a whole holds a mistake once a step is added after it: " +
           Shown(parsed.error->Text());
  }
  // The size test must come first, as it keeps the index 0 from reading an empty list.
  if (parsed.script.steps.size() != 1 || WithoutLines(parsed.script.steps)[0] != added ||
      parsed.script.steps[0].line != addedLine) {
    return "a text refused as a whole holds a step: with " + Shown(simcmd::PrintStep(added)) +
           " added at line " + std::to_string(addedLine) + " it reads as " +
           simcmd::CountOf(static_cast<long long>(parsed.script.steps.size()), "step");
  }
  return "";
}

std::string BrokenRefusalRule(std::string_view text, const ScriptError& error,
                              const ScenarioLanguage& language) {
  if (error.line != 0) return BrokenMessageRule(error, 1, LineCount(text));
  if (std::string broken = BrokenMessageRule(error, 0, 0); !broken.empty()) return broken;
  return BrokenRefusalOfAWholeText(text, language);
}

// Steps come in the order of their lines, one a line.
std::string BrokenStepLines(const std::vector<Step>& steps, int lines) {
  int previous = 0;
  for (const Step& step : steps) {
    if (step.line <= previous || step.line > lines) {
      return Shown(simcmd::PrintStep(step)) + " is read from line " + std::to_string(step.line) +
             " of " + OfLines(lines) + ", after line " + std::to_string(previous);
    }
    previous = step.line;
  }
  return "";
}

// Printed and read again, the steps are the same, one a line; printed again,
// the text is the same.
std::string BrokenRoundTrip(std::string_view text, const std::vector<Step>& steps,
                            const ScenarioLanguage& language) {
  const std::string printed = language.print(steps);
  const ParsedScript reread = language.parse(printed, kScenarioFile);
  if (reread.error) {
    return "the printed steps are refused: " + Shown(reread.error->Text());
  }
  const std::vector<Step>& again = reread.script.steps;
  if (again.size() != steps.size()) {
    return simcmd::CountOf(static_cast<long long>(steps.size()), "step") + " printed read as " +
           simcmd::CountOf(static_cast<long long>(again.size()), "step");
  }
  // Comments and blank lines move steps to other lines, so the contents are compared with line
  // numbers cleared, and the lines are checked apart from them.
  const std::vector<Step> expected = WithoutLines(steps);
  const std::vector<Step> read = WithoutLines(again);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const int printedLine = static_cast<int>(i) + 1;
    if (read[i] != expected[i]) {
      return "the step of line " + std::to_string(steps[i].line) + ", " +
             Shown(LineOf(text, steps[i].line)) + ", printed as " +
             Shown(LineOf(printed, printedLine)) + ", reads back as another step";
    }
    if (again[i].line != printedLine) {
      return "the step printed at line " + std::to_string(printedLine) + " reads back from line " +
             std::to_string(again[i].line);
    }
  }
  // Steps can read back equal while the text still changes, so the text is compared as well.
  if (const std::string reprinted = language.print(again); reprinted != printed) {
    return "printed twice the steps differ: " + Shown(printed) + " then " + Shown(reprinted);
  }
  return "";
}

std::string BrokenAcceptanceRule(std::string_view text, const ParsedScript& parsed,
                                 const ScenarioLanguage& language) {
  const std::vector<Step>& steps = parsed.script.steps;
  // A text of comments or blank lines alone must therefore be refused.
  if (steps.empty()) return "a text without steps is accepted";
  if (std::string broken = BrokenStepLines(steps, LineCount(text)); !broken.empty()) return broken;
  return BrokenRoundTrip(text, steps, language);
}

}  // namespace

ScenarioLanguage TheScenarioLanguage() { return {simcmd::ParseScenario, simcmd::PrintSteps}; }

int LineCount(std::string_view text) {
  const auto newlines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  // "a\nb" has one newline and counts two lines, while "a\n" counts one. The empty test goes first
  // because back() must not be called on an empty view.
  return newlines + (text.empty() || text.back() == '\n' ? 0 : 1);
}

std::string BrokenScenarioRule(std::string_view text, const ScenarioLanguage& language) {
  const ParsedScript parsed = language.parse(text, kScenarioFile);
  for (const ScriptError& warning : parsed.warnings) {
    if (std::string broken = BrokenMessageRule(warning, 1, LineCount(text)); !broken.empty())
      return "warning " + broken;
  }
  if (parsed.error) return BrokenRefusalRule(text, *parsed.error, language);
  return BrokenAcceptanceRule(text, parsed, language);
}

}  // namespace fuzzing
