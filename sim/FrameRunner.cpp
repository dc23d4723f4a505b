// What a frame is on every platform; switching to the script and back is each
// platform's own (FrameRunnerLinux.cpp, FrameRunnerWindows.cpp).
#include "sim/FrameRunner.h"

#include <cstdio>
#include <cstdlib>

#include "sim/Host.h"

namespace sim {

void ScriptRunner::RunFrame() {
  Host& host = Host::Get();
  ScriptRunner* outer = host.activeRunner;
  host.activeRunner = this;
  SwitchToScript();
  host.activeRunner = outer;
  ++framesRun_;
  host.EndFrame();
}

void ScriptRunner::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

void ScriptRunner::RunScript() {
  script_();
  // A script that returns has broken the host's contract; stop loudly.
  std::fprintf(stderr, "sim: the script returned\n");
  std::abort();
}

}  // namespace sim
