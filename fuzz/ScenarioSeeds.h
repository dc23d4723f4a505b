#pragma once
// The scenario fuzzer's seed texts: every scenario file that ships, and
// every mistake of fuzz/ScenarioMistakes.h. scenario-seeds writes them into
// fuzz/scenario-corpus; a test checks that the corpus holds each as it is.
#include <filesystem>
#include <string>
#include <vector>

namespace fuzzing {

struct ScenarioSeed {
  std::string name;  // the corpus file: "seed-after-hours", "seed-mistake-UnknownStep"
  std::string text;
};

// The seeds, in the order of their names; the scenario files are the
// `.scenario` files of the folder given.
std::vector<ScenarioSeed> ScenarioSeeds(const std::filesystem::path& scenarios);

}  // namespace fuzzing
