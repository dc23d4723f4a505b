#pragma once
// Mistakes a person makes in a scenario file, each with the line it is
// refused at and what the message says was expected there. The reader's
// tests check each message; the scenario fuzzer starts from them.
#include <span>
#include <string_view>

namespace fuzzing {

struct ScenarioMistake {
  const char* name;
  std::string_view text;  // may hold NUL bytes, as a file saved as UTF-16 does
  int line;
  const char* expected;  // part of the message
};

std::span<const ScenarioMistake> ScenarioMistakes();

}  // namespace fuzzing
