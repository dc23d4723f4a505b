#pragma once
// The newspaper seller in the world: his blip and scenario point at one fixed
// spot, the townsman made when the player comes near and removed when the
// player walks away, his greeting, his trading hours, and the "Buy Paper"
// prompt that opens the menu under a scripted camera.
#include "GameTypes.h"

// The seller's spot, in world units.
inline constexpr Vector3 kSellerPosition{-4129.051f, -4326.522f, 1.234f};
// He is made for a player strictly within 90 units of his spot and removed
// strictly beyond 110; he greets a player strictly within 6.5 units of him.
inline constexpr float kSellerSpawnDistance = 90.0f;
inline constexpr float kSellerRemovalDistance = 110.0f;
inline constexpr float kSellerGreetingDistance = 6.5f;
// The model he is made of where the game has it.
inline constexpr const char* kSellerModel = "a_m_m_NvoTownfolk01";

// The seller's state for one run of the script; it starts over at every run
// (features/newspaper/SellerRun.h keeps the run's).
struct SellerState {
  Hash sellerModel = 0;
  Hash fallbackModel = 0;  // for a game without sellerModel
  Blip blip = 0;
  ScenarioPoint scenarioPoint = 0;
  Prompt buyPrompt = 0;  // keeps its last id after the prompt is deleted
  bool spawned = false;
  bool greeted = false;       // the first greeting of this run has played
  bool outsideHours = false;  // the last clock reading lay outside the trading hours
  // Passes to go before a spawn whose model did not come is tried again.
  int passesBeforeRespawn = 0;
  // The hold under way has opened the page: its later answers are ignored.
  bool holdOpenedPage = false;
};

// The seller ped and the camera of the last purchase; kept across runs.
extern Ped g_SellerPed;
extern Cam g_SellerCamera;

// Hours 5 to 19 are trading hours; every other hour, and any reading outside
// 0-23, is outside them.
bool IsOutsideTradingHours(int clockHour);

// Once at start-up: the model hashes, the blip and the scenario point.
void InitSeller(SellerState& seller);
// Once per frame pass, before the menu's update: availability, distances,
// spawning and removal, the greeting and the "Buy Paper" prompt.
void UpdateSeller(SellerState& seller);
// Chooses a model the game has, makes the prompt and the ped. Waits one frame
// at a time while the model loads, a bounded number of frames; a model that
// does not come leaves him absent until a later pass tries again.
void SpawnSeller(SellerState& seller);
void DespawnSeller(SellerState& seller);
// The "Buy Paper" prompt completed: greeting, the menu, the scripted camera
// (the one made before destroyed first).
void OpenSellerMenu();
// The view goes back from the scripted camera to the game's, and no scripted
// camera is left on the seller. Run after every Back of the menu.
void ReturnViewFromSellerCamera();
// Enables the prompt inside trading hours as `outsideHours` says, marks the
// blip outside them, and sends the seller to his scenario point when he is
// there and not playing it yet.
void UpdateSellerHours(const SellerState& seller);
// The ped says `line` in the seller's voice.
void PlaySellerSpeech(Ped ped, const char* line);
