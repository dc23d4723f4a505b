/*
 * Gathers the scenario files of one folder, not its subfolders, and the table of mistakes into one
 * list of named texts.
 */
#include "fuzz/ScenarioSeeds.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "fuzz/ScenarioMistakes.h"

namespace fuzzing {
namespace {

std::string Read(const std::filesystem::path& path) {
  // Binary mode keeps line endings and other bytes as they are on disk.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<ScenarioSeed> ScenarioSeeds(const std::filesystem::path& scenarios) {
  std::vector<ScenarioSeed> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(scenarios)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".scenario") continue;
    seeds.push_back({"seed-" + entry.path().stem().string(), Read(entry.path())});
  }
  for (const ScenarioMistake& mistake : ScenarioMistakes()) {
    seeds.push_back({std::string("seed-mistake-") + mistake.name, std::string(mistake.text)});
  }
  // A directory iterator gives entries in no set order, so sorting makes the list the same on
  // every system.
  std::sort(seeds.begin(), seeds.end(),
            [](const ScenarioSeed& a, const ScenarioSeed& b) { return a.name < b.name; });
  return seeds;
}

}  // namespace fuzzing
