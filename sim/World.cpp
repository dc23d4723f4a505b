#include "sim/World.h"

#include "sim/Host.h"

namespace sim {

World::World(Host& host) {
  texts.Install(host);
  controls.Install(host);
  lockOn.Attach(controls, peds);
  prompts.Install(host, controls, peds, lockOn);
  streaming.Install(host);
  peds.Install(host, streaming);
  map.Install(host);
  scenarioPoints.Install(host);
  cameras.Install(host);
  audio.Install(host, peds);
  random.Install(host);
  clock.Install(host);
  story.Install(host);
  inventory.Install(host);
  money.Install(host);
  notifications.Install(host, texts);
  weather.Install(host);
}

void World::EndFrame() {
  machine.EndFrame();
  prompts.EndFrame();
  streaming.EndFrame();
  controls.EndFrame();
  texts.EndFrame();
  clock.EndFrame();
}

}  // namespace sim
