// The cost of one frame pass of the plug-in, in the states that matter, each
// against the limit it is compared with: the same frame's native calls replayed
// through the bare host protocol on the same backend. After the runs a table
// gives each frame's time as a ratio to its replay, its heap allocations and
// its native calls.
//
//   Cases        the game states measured
//   Benchmarks   frame pass and replay, alternating, timed per pass (manual time)
//   Summary      the reporter that collects the runs and prints the table
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/CountingAllocator.h"

namespace bench {
namespace {

// ---- Cases -----------------------------------------------------------------

constexpr float kFarAway = 1000.0f;    // beyond the seller's spawn distance
constexpr float kAtTheSeller = 20.0f;  // within spawn distance, outside the greeting
constexpr float kFacingSeller = 2.0f;

const FrameCase kCases[] = {
    {"closed_far", kFarAway, false},
    {"closed_seller_present", kAtTheSeller, false},
    {"open_page0_4_rows", kFacingSeller, true},
    {"open_8_rows_last", kFacingSeller, true, 8, 8, 7},
    {"open_10000_rows_near_end", kFacingSeller, true, 10000, 8, 9995},
    {"open_10000_rows_near_end_4_visible", kFacingSeller, true, 10000, 4, 9995},
};

constexpr int kCountedFrames = 1000;

// Heap allocations and native calls per steady-state frame.
struct FrameFacts {
  double allocations = 0;
  double releases = 0;
  double nativeCalls = 0;
};

FrameFacts MeasureFacts(BenchGame& game) {
  const HeapCounts before = CurrentHeapCounts();
  game.RunFrames(kCountedFrames);
  const HeapCounts after = CurrentHeapCounts();
  game.RecordOneFrame();
  FrameFacts facts;
  facts.allocations = static_cast<double>(after.allocations - before.allocations) / kCountedFrames;
  facts.releases = static_cast<double>(after.releases - before.releases) / kCountedFrames;
  facts.nativeCalls = static_cast<double>(game.recordedCalls());
  return facts;
}

// ---- Benchmarks ------------------------------------------------------------

void SetFacts(benchmark::State& state, const FrameFacts& facts) {
  state.counters["allocs_per_frame"] = facts.allocations;
  state.counters["frees_per_frame"] = facts.releases;
  state.counters["native_calls"] = facts.nativeCalls;
}

// Each iteration runs one frame pass (the time reported) and then replays
// that frame's recorded calls; the two alternate, so both see the same
// machine, and the ratio compares like with like.
void MeasureFrame(benchmark::State& state, const FrameCase& frameCase) {
  BenchGame game(frameCase);
  if (!game.ready()) {
    state.SkipWithError(game.error().c_str());
    return;
  }
  const FrameFacts facts = MeasureFacts(game);
  double frameSeconds = 0;
  double replaySeconds = 0;
  for (auto _ : state) {
    const double frame = static_cast<double>(game.RunFrameNanoseconds()) * 1e-9;
    const auto start = std::chrono::steady_clock::now();
    game.ReplayRecordedFrame();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(frame);
    frameSeconds += frame;
    replaySeconds += std::chrono::duration<double>(end - start).count();
  }
  const std::string drift = game.CheckState();
  if (!drift.empty()) state.SkipWithError(drift.c_str());
  SetFacts(state, facts);
  const double iterations = static_cast<double>(state.iterations());
  state.counters["replay_ns"] = replaySeconds * 1e9 / iterations;
  state.counters["frame_per_replay"] = frameSeconds / replaySeconds;
}

void RegisterCases() {
  for (const FrameCase& frameCase : kCases) {
    const std::string name = std::string("frame/") + frameCase.name;
    benchmark::RegisterBenchmark(name.c_str(), MeasureFrame, frameCase)->UseManualTime();
  }
}

// ---- Summary ---------------------------------------------------------------

struct Measured {
  double nanoseconds = 0;
  double replayNanoseconds = 0;
  double ratio = 0;
  double allocations = 0;
  double nativeCalls = 0;
  bool error = false;
};

// Keeps, for every benchmark, the median of its repetitions (or its one run).
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!single && !median && !run.error_occurred) continue;
      Measured& m = results[run.run_name.function_name];
      m.error = run.error_occurred;
      if (run.error_occurred) continue;
      m.nanoseconds = run.GetAdjustedRealTime() * TimeUnitToNanoseconds(run.time_unit);
      m.replayNanoseconds = Counter(run, "replay_ns");
      m.ratio = Counter(run, "frame_per_replay");
      m.allocations = Counter(run, "allocs_per_frame");
      m.nativeCalls = Counter(run, "native_calls");
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, Measured> results;

 private:
  static double Counter(const Run& run, const char* name) {
    auto found = run.counters.find(name);
    return found != run.counters.end() ? static_cast<double>(found->second) : 0.0;
  }
  static double TimeUnitToNanoseconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond:
        return 1e9;
      case benchmark::kMillisecond:
        return 1e6;
      case benchmark::kMicrosecond:
        return 1e3;
      default:
        return 1.0;
    }
  }
};

void PrintSummary(const SummaryReporter& reporter) {
  std::printf(
      "\n| case | frame (ns) | replay (ns) | frame / replay | allocations per frame | native calls "
      "per frame |\n");
  std::printf("|---|---:|---:|---:|---:|---:|\n");
  auto find = [&](const std::string& name) -> const Measured* {
    auto found = reporter.results.find(name);
    return found != reporter.results.end() && !found->second.error ? &found->second : nullptr;
  };
  for (const FrameCase& frameCase : kCases) {
    const Measured* frame = find(std::string("frame/") + frameCase.name);
    if (frame == nullptr) {
      std::printf("| %s | not measured | | | | |\n", frameCase.name);
      continue;
    }
    std::printf("| %s | %.0f | %.0f | %.2f | %.2f | %.0f |\n", frameCase.name, frame->nanoseconds,
                frame->replayNanoseconds, frame->ratio, frame->allocations, frame->nativeCalls);
  }
  const Measured* four = find("frame/open_page0_4_rows");
  const Measured* eight = find("frame/open_8_rows_last");
  const Measured* longPage = find("frame/open_10000_rows_near_end");
  const Measured* longFour = find("frame/open_10000_rows_near_end_4_visible");
  std::printf("\n");
  if (four != nullptr && longPage != nullptr) {
    std::printf("10,000-row page (8 visible) / page 0 with 4 rows: %.2f\n",
                longPage->nanoseconds / four->nanoseconds);
  }
  if (four != nullptr && longFour != nullptr) {
    std::printf("10,000-row page (4 visible) / page 0 with 4 rows: %.2f\n",
                longFour->nanoseconds / four->nanoseconds);
  }
  if (eight != nullptr && longPage != nullptr) {
    std::printf("10,000-row page (8 visible) / 8-row page: %.2f\n",
                longPage->nanoseconds / eight->nanoseconds);
  }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::RegisterCases();
  bench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::PrintSummary(reporter);
  benchmark::Shutdown();
  return 0;
}
