#pragma once
// The rules every text handed to the scenario reader keeps, whatever bytes it
// holds: the reader accepts it, or refuses it with a message that names one
// of its lines and stays short; and the steps it accepts, written out by the
// printer, read back as the same steps and print as the same text again.
// The fuzz target checks them on every input; the tests check them on the
// corpus and on readers and printers broken on purpose. What a program
// checks before it reads a file (its size, a file that is no regular file)
// is the program's own, tested with its other mistakes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/scenario/ScenarioScript.h"

namespace fuzzing {

// The longest message a refusal or a warning may carry, its file and line
// aside: the longest expectation with a quoted word cut as Echo cuts it
// fits several times over.
inline constexpr std::size_t kLongestScenarioMessage = 512;

// The file name the rules hand the reader.
inline constexpr const char* kScenarioFile = "fuzz.scenario";

// The reader and the printer the rules hold to.
struct ScenarioLanguage {
  simcmd::ParsedScript (*parse)(std::string_view text, const std::string& file);
  std::string (*print)(const std::vector<simcmd::Step>& steps);
};
// ParseScenario and PrintSteps.
ScenarioLanguage TheScenarioLanguage();

// The lines of the text as the reader numbers them: every newline ends one,
// and text after the last newline is one more.
int LineCount(std::string_view text);

// The first rule the text breaks, said for a person; empty when it keeps them all.
std::string BrokenScenarioRule(std::string_view text,
                               const ScenarioLanguage& language = TheScenarioLanguage());

}  // namespace fuzzing
