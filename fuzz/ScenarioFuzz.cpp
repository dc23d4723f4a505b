// The fuzz target of the scenario language: every input is the text of a
// scenario file, read by the one reader both programs use and written back
// by the one printer. The rules of fuzz/ScenarioRules.h must hold; a broken
// rule stops the run with what broke. AddressSanitizer and
// UndefinedBehaviorSanitizer catch any read out of range on the way, and
// libFuzzer's -timeout and -rss_limit_mb a reader that hangs or grows.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/ScenarioRules.h"
#include "tools/scenario/ScenarioScript.h"

namespace {

// What the texts of the whole fuzzing session came to, reported at exit.
struct TextTally {
  std::uint64_t accepted = 0;
  std::uint64_t refused = 0;
  std::size_t longestMessage = 0;
  ~TextTally() {
    if (accepted + refused == 0) return;  // a merge's outer process reads none itself
    std::fprintf(stderr,
                 "scenario-fuzz: %llu texts accepted, %llu refused, longest message %zu bytes, "
                 "every rule held\n",
                 static_cast<unsigned long long>(accepted),
                 static_cast<unsigned long long>(refused), longestMessage);
  }
};
TextTally g_tally;

void Count(std::string_view text) {
  const simcmd::ParsedScript parsed = simcmd::ParseScenario(text, fuzzing::kScenarioFile);
  ++(parsed.error ? g_tally.refused : g_tally.accepted);
  if (parsed.error)
    g_tally.longestMessage = std::max(g_tally.longestMessage, parsed.error->message.size());
  for (const simcmd::ScriptError& warning : parsed.warnings)
    g_tally.longestMessage = std::max(g_tally.longestMessage, warning.message.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::string broken = fuzzing::BrokenScenarioRule(text); !broken.empty()) {
    std::fprintf(stderr, "scenario-fuzz: %s\n", broken.c_str());
    std::abort();
  }
  Count(text);
  return 0;
}
