#include "sim/World.h"

#include "sim/Host.h"

namespace sim {

World::World(Host& host) {
  texts.Install(host);
  controls.Install(host);
  prompts.Install(host, controls);
}

void World::EndFrame() {
  machine.EndFrame();
  prompts.EndFrame();
  controls.EndFrame();
  texts.EndFrame();
}

}  // namespace sim
