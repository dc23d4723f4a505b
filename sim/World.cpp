#include "sim/World.h"

#include "sim/Host.h"

namespace sim {

// A domain that steps at the end of a frame adds that step as it installs,
// so this order is also the order of the steps at the end of every frame.
// Installing only keeps a reference to another domain, so a domain can install
// before one it uses.
World::World(Host& host) {
  machine.Install(host);
  lockOn.Attach(controls, peds);
  prompts.Install(host, controls, peds, lockOn);
  pauseMenu.Install(host, controls);
  streaming.Install(host);
  sprites.Install(host, streaming);
  controls.Install(host);
  texts.Install(host);
  clock.Install(host);
  peds.Install(host, streaming);
  map.Install(host);
  scenarioPoints.Install(host);
  cameras.Install(host);
  audio.Install(host, peds);
  random.Install(host);
  story.Install(host);
  inventory.Install(host);
  money.Install(host);
  notifications.Install(host, texts);
  weather.Install(host);
}

}  // namespace sim
