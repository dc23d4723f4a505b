// Writes the scenario fuzzer's seed texts (fuzz/ScenarioSeeds.h), one file
// each, into the corpus folder given; `make fuzz-seeds` runs it. It writes
// only files named seed-*, its own; what the fuzzer found stays.
//
//   scenario-seeds <scenarios folder> <corpus folder>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fuzz/ScenarioSeeds.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: scenario-seeds <scenarios folder> <corpus folder>\n");
    return 2;
  }
  if (!std::filesystem::is_directory(argv[1]) || !std::filesystem::is_directory(argv[2])) {
    std::fprintf(stderr, "scenario-seeds: %s and %s must be folders\n", argv[1], argv[2]);
    return 2;
  }
  const std::vector<fuzzing::ScenarioSeed> seeds = fuzzing::ScenarioSeeds(argv[1]);
  for (const fuzzing::ScenarioSeed& seed : seeds) {
    const std::filesystem::path path = std::filesystem::path(argv[2]) / seed.name;
    std::ofstream out(path, std::ios::binary);
    out.write(seed.text.data(), static_cast<std::streamsize>(seed.text.size()));
    if (!out) {
      std::fprintf(stderr, "scenario-seeds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  std::printf("scenario-seeds: %zu seeds in %s\n", seeds.size(), argv[2]);
  return 0;
}
