// The cost of a frame's picture in the play window, at 1920 x 1080: drawing
// it (the drawer's thread, cairo and pango), and the game thread's own part
// of a live frame (the frame pass, reading back its draws, describing the
// world for the panel), which is all a frame waits for. A 30 fps frame has
// 33 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "preview/Frame.h"
#include "preview/Image.h"
#include "preview/WorldPanel.h"
#include "preview/drawcalls/DrawCalls.h"
#include "sim/PluginModule.h"
#include "sim/World.h"
#include "tools/scenario/GameSession.h"
#include "tools/scenario/InputNames.h"

namespace {

// The page open at the seller with three editions, and the seller's stand
// with the menu closed.
constexpr const char* kPageOpen = R"(
screen 1920 1080
complete MAR1
complete RBCH11
complete MAR8
hour 9
place 120
walk 3 10
wait 2
focus
hold-prompt "Buy Paper"
unfocus
wait 2
)";
constexpr const char* kAtTheSeller = R"(
screen 1920 1080
hour 9
place 3
wait 10
)";

// The game the play window runs, keeping each frame's draws as it does.
class LiveGame {
 public:
  LiveGame()
      : game_({.pluginPath = sim::DefaultPluginPath()},
              {.frameRun = [this](int, const std::vector<const sim::LoggedCall*>& calls) {
                drawing_ = drawcalls::ReadFrameDrawing(calls);
              }}) {}

  bool Start(const char* scenario, benchmark::State& state) {
    const simcmd::ParsedScript parsed = simcmd::ParseScenario(scenario, "bench");
    if (parsed.error) {
      state.SkipWithError(parsed.error->Text().c_str());
      return false;
    }
    for (const simcmd::Step& step : parsed.script.steps) {
      if (!game_.Do(step)) {
        state.SkipWithError(game_.failure()->why.c_str());
        return false;
      }
    }
    return true;
  }
  simcmd::GameSession& game() { return game_; }
  const std::vector<drawcalls::DrawItem>& drawing() const { return drawing_; }

 private:
  std::vector<drawcalls::DrawItem> drawing_;
  simcmd::GameSession game_;
};

preview::ScreenSize Screen(const sim::World& world) {
  return {static_cast<double>(world.machine.screenWidth),
          static_cast<double>(world.machine.screenHeight)};
}

preview::Scene Scene(const sim::World& world) {
  return preview::DescribeWorld(world, "bench", simcmd::ButtonForPrompt);
}

void DrawFrame(benchmark::State& state, const char* scenario) {
  LiveGame live;
  if (!live.Start(scenario, state)) return;
  const std::vector<drawcalls::DrawItem> drawing = live.drawing();
  const preview::Scene scene = Scene(live.game().world());
  const preview::ScreenSize screen = Screen(live.game().world());
  for (auto _ : state) {
    preview::Image picture = preview::RenderFrame(drawing, scene, screen);
    benchmark::DoNotOptimize(picture.surface());
  }
  state.counters["draws"] = static_cast<double>(drawing.size());
}

void GameThreadFrame(benchmark::State& state, const char* scenario) {
  LiveGame live;
  if (!live.Start(scenario, state)) return;
  const simcmd::ParsedScript wait = simcmd::ParseScenario("wait 1", "bench");
  for (auto _ : state) {
    live.game().Do(wait.script.steps.front());
    std::vector<drawcalls::DrawItem> drawing = live.drawing();
    preview::Scene scene = Scene(live.game().world());
    benchmark::DoNotOptimize(drawing.data());
    benchmark::DoNotOptimize(scene.panel.data());
  }
}

BENCHMARK_CAPTURE(DrawFrame, page_open_1920x1080, kPageOpen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, menu_closed_1920x1080, kAtTheSeller)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GameThreadFrame, page_open, kPageOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  preview::ReleaseDrawingCaches();
  return 0;
}
