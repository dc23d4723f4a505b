#pragma once
// The game natives that several parts of the plug-in call, each wrapped once
// under the game's own name for it.
#include <cstddef>
#include <cstdint>

#include "GameTypes.h"

// MISC::GET_HASH_KEY: the game's hash of a name; names are hashed at run time.
Hash GetHashKey(const char* name);
// MISC::VAR_STRING(10, "LITERAL_STRING", text): a game text value of plain text,
// passed on wherever a native takes display text.
TextRef VarString(const char* text);
// PLAYER::PLAYER_PED_ID: the player's ped.
Ped PlayerPedId();
// HUD::_UI_PROMPT_SET_VISIBLE: shows (true) or hides (false) a prompt.
void UiPromptSetVisible(Prompt prompt, bool visible);
// HUD::_UI_PROMPT_SET_ENABLED: enables (true) or disables (false) a prompt.
void UiPromptSetEnabled(Prompt prompt, bool enabled);
// Prompts, made by the menu ("Select", "Back") and by the seller ("Buy Paper"):
// HUD::_UI_PROMPT_REGISTER_BEGIN starts a new prompt and gives its id.
Prompt UiPromptRegisterBegin();
// HUD::_UI_PROMPT_SET_CONTROL_ACTION: the control that drives the prompt.
void UiPromptSetControlAction(Prompt prompt, Hash control);
// HUD::_UI_PROMPT_SET_PRIORITY: a fixed call in the prompt's set-up.
void UiPromptSetPriority(Prompt prompt, int priority);
// HUD::_UI_PROMPT_SET_TEXT: the prompt's label, a text value from VarString.
void UiPromptSetText(Prompt prompt, TextRef label);
// HUD::_UI_PROMPT_REGISTER_END: ends the prompt's set-up.
void UiPromptRegisterEnd(Prompt prompt);
// HUD::_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED(prompt, 0): the prompt was pressed.
bool UiPromptHasStandardModeCompleted(Prompt prompt);

// CAM::RENDER_SCRIPT_CAMS(render, 0, 3000, 1, 0, 0): the view switches to the
// scripted camera (true) or back to the game's own (false), eased over 3 s.
void RenderScriptCams(bool render);

// MAP::DISPLAY_RADAR: the minimap; hidden while the menu is open.
void DisplayRadar(bool visible);
// TXD::REQUEST_STREAMED_TEXTURE_DICT(name, 0): asks the game to load a texture
// dictionary; its sprites draw once it is loaded. No answer.
void RequestStreamedTextureDict(const char* textureDict);
// CLOCK::GET_CLOCK_HOURS, GET_CLOCK_MINUTES, GET_CLOCK_SECONDS: the game clock.
int GetClockHours();
int GetClockMinutes();
int GetClockSeconds();

// A frontend sound: a sound name in a sound set.
struct FrontendSound {
  const char* name;
  const char* soundSet;
};
// AUDIO::_STOP_SOUND_WITH_NAME, then AUDIO::PLAY_SOUND_FRONTEND(name, set, 1, 0):
// every frontend sound is played as this pair, so a sound restarts cleanly.
void PlayFrontendSound(FrontendSound sound);

// The record the speech native reads: eight 8-byte slots, each value in the
// low half of its slot.
struct SpeechRequest {
  const char* lineName = nullptr;   // slot 0
  const char* voiceName = nullptr;  // slot 1
  std::uint64_t reserved2 = 0;
  std::uint64_t paramsHash = 0;  // slot 3: the hash of "SPEECH_PARAMS_FORCE"
  std::uint64_t reserved4 = 0;
  std::uint64_t slot5 = 1;
  std::uint64_t reserved6 = 0;
  std::uint64_t reserved7 = 0;
};
static_assert(sizeof(void*) == 8, "the game's records hold 64-bit addresses");
static_assert(sizeof(SpeechRequest) == 64);
static_assert(offsetof(SpeechRequest, voiceName) == 8);
static_assert(offsetof(SpeechRequest, paramsHash) == 24);
static_assert(offsetof(SpeechRequest, slot5) == 40);

// Hashes "SPEECH_PARAMS_FORCE" and fills a request for `line` in `voice`.
SpeechRequest MakeSpeechRequest(const char* line, const char* voice);
// AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE: the ped speaks the request's line.
void PlayPedAmbientSpeechNative(Ped speaker, SpeechRequest& request);
