// newspaper-sim: loads the plug-in into the simulated game, runs it for a few
// frames and prints every native call it made, by the game's names.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sim/FrameRunner.h"
#include "sim/Host.h"
#include "sim/PluginModule.h"

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 3;
  sim::Host& host = sim::Host::Reset();
  sim::PluginModule plugin(sim::DefaultPluginPath());
  if (!plugin.loaded()) {
    std::fprintf(stderr, "newspaper-sim: cannot load the plug-in: %s\n", plugin.error().c_str());
    return 1;
  }
  if (host.registeredScript() == nullptr) {
    std::fprintf(stderr, "newspaper-sim: the plug-in registered no script\n");
    return 1;
  }
  {
    sim::ScriptRunner runner(host.registeredScript());
    runner.RunFrames(frames > 0 ? frames : 1);
  }
  std::printf("%d frames of the newspaper seller in the simulated game:\n", frames);
  std::fputs(host.log().Dump().c_str(), stdout);
  return 0;
}
