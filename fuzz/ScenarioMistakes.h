#pragma once
// Mistakes a person makes in a scenario file, each with the line it is
// refused at and what the message says was expected there. The reader's
// tests check each message; the scenario fuzzer starts from them.
#include <span>

namespace fuzzing {

struct ScenarioMistake {
  const char* name;
  const char* text;
  int line;
  const char* expected;  // part of the message
};

std::span<const ScenarioMistake> ScenarioMistakes();

}  // namespace fuzzing
