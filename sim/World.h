#pragma once
// The simulated game world: a plain model with state that answers the natives
// the plug-in calls as the game would. Each domain keeps its own state and
// installs the handlers of its natives on the host. Scenarios and tests set
// world state (walk the player, press a control, complete a mission) and read
// it back (prompts shown, lines spoken, items granted).
#include "sim/world/Audio.h"
#include "sim/world/Cameras.h"
#include "sim/world/Clock.h"
#include "sim/world/Controls.h"
#include "sim/world/Inventory.h"
#include "sim/world/LockOn.h"
#include "sim/world/Machine.h"
#include "sim/world/Map.h"
#include "sim/world/Money.h"
#include "sim/world/Notifications.h"
#include "sim/world/PauseMenu.h"
#include "sim/world/Peds.h"
#include "sim/world/Prompts.h"
#include "sim/world/Random.h"
#include "sim/world/ScenarioPoints.h"
#include "sim/world/Sprites.h"
#include "sim/world/Story.h"
#include "sim/world/Streaming.h"
#include "sim/world/Texts.h"
#include "sim/world/Weather.h"

namespace sim {

class Host;

class World {
 public:
  explicit World(Host& host);
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Machine machine;
  Texts texts;
  Controls controls;
  Prompts prompts;
  PauseMenu pauseMenu;
  Streaming streaming;
  Sprites sprites;
  Peds peds;
  LockOn lockOn;
  Map map;
  ScenarioPoints scenarioPoints;
  Cameras cameras;
  Audio audio;
  Random random;
  Clock clock;
  Story story;
  Inventory inventory;
  Money money;
  Notifications notifications;
  Weather weather;
};

}  // namespace sim
