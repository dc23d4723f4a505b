#pragma once
// The weather page's action.
#include "GameTypes.h"

// Sets the weather and names the chosen row in a text message. Called from a
// weather row's action, so the selected row is the row that was chosen.
void SetWeatherAndNotify(Hash weatherHash);
