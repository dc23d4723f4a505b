/*
 * The wrappers fix the hash, the argument order and the C++ argument types of each native;
 * NativeCall encodes the arguments by those types and reads the result as its template argument
 * says. Nothing is kept between calls. A prompt is built in sequence: UiPromptRegisterBegin yields
 * the id that the setters take, VarString makes its label, and UiPromptRegisterEnd closes the
 * set-up. Speech takes two steps: MakeSpeechRequest fills a record and PlayPedAmbientSpeechNative
 * hands it to the game.
 */
#include "host/Natives.h"

#include "host/NativeCall.h"

namespace {
constexpr std::uint64_t kGetHashKey = 0xFD340785ADF8CFB7;
constexpr std::uint64_t kVarString = 0xFA925AC00EB830B9;
constexpr std::uint64_t kPlayerPedId = 0x096275889B8E0EE0;
constexpr std::uint64_t kUiPromptSetVisible = 0x71215ACCFDE075EE;
constexpr std::uint64_t kUiPromptSetEnabled = 0x8A0FB4D03A630D21;
constexpr std::uint64_t kUiPromptRegisterBegin = 0x04F97DE45A519419;
constexpr std::uint64_t kUiPromptSetControlAction = 0xB5352B7494A08258;
constexpr std::uint64_t kUiPromptSetPriority = 0xCA24F528D0D16289;
constexpr std::uint64_t kUiPromptSetText = 0x5DD02A8318420DD7;
constexpr std::uint64_t kUiPromptRegisterEnd = 0xF7AA2696A22AD8B9;
constexpr std::uint64_t kUiPromptHasStandardModeCompleted = 0xC92AC953F0A982AE;
constexpr std::uint64_t kRenderScriptCams = 0x33281167E4942E4F;
constexpr std::uint64_t kDisplayRadar = 0x1B3DA717B9AFF828;
constexpr std::uint64_t kStopSoundWithName = 0x0F2A2175734926D8;
constexpr std::uint64_t kPlaySoundFrontend = 0x67C540AA08E4A6F5;
constexpr std::uint64_t kGetClockHours = 0xC82CF208C2B19199;
constexpr std::uint64_t kGetClockMinutes = 0x4E162231B823DBBF;
constexpr std::uint64_t kGetClockSeconds = 0xB6101ABE62B5F080;
constexpr std::uint64_t kPlayPedAmbientSpeechNative = 0x8E04FEDD28D42462;
constexpr std::uint64_t kRequestStreamedTextureDict = 0xC1BA29DF5631B0F8;

// VAR_STRING's first argument: the text is a plain literal string.
constexpr int kVarStringLiteral = 10;
}  // namespace

Hash GetHashKey(const char* name) { return NativeCall<Hash>(kGetHashKey, name); }

TextRef VarString(const char* text) {
  return NativeCall<TextRef>(kVarString, kVarStringLiteral, "LITERAL_STRING", text);
}

Ped PlayerPedId() { return NativeCall<Ped>(kPlayerPedId); }

void UiPromptSetVisible(Prompt prompt, bool visible) {
  NativeCall(kUiPromptSetVisible, prompt, visible);
}

void UiPromptSetEnabled(Prompt prompt, bool enabled) {
  NativeCall(kUiPromptSetEnabled, prompt, enabled);
}

Prompt UiPromptRegisterBegin() { return NativeCall<Prompt>(kUiPromptRegisterBegin); }

void UiPromptSetControlAction(Prompt prompt, Hash control) {
  NativeCall(kUiPromptSetControlAction, prompt, control);
}

void UiPromptSetPriority(Prompt prompt, int priority) {
  NativeCall(kUiPromptSetPriority, prompt, priority);
}

void UiPromptSetText(Prompt prompt, TextRef label) { NativeCall(kUiPromptSetText, prompt, label); }

void UiPromptRegisterEnd(Prompt prompt) { NativeCall(kUiPromptRegisterEnd, prompt); }

bool UiPromptHasStandardModeCompleted(Prompt prompt) {
  // The 0 is an int with a slot of its own; any nonzero low half of the result reads as true.
  return NativeCall<bool>(kUiPromptHasStandardModeCompleted, prompt, 0);
}

void RenderScriptCams(bool render) {
  // Must stay an integer: as 3000.0f the slot would carry the bit pattern 0x453B8000 instead of
  // 3000.
  constexpr int kEaseMilliseconds = 3000;
  NativeCall(kRenderScriptCams, render, false, kEaseMilliseconds, true, false, 0);
}

void DisplayRadar(bool visible) { NativeCall(kDisplayRadar, visible); }

void RequestStreamedTextureDict(const char* textureDict) {
  NativeCall(kRequestStreamedTextureDict, textureDict, false);
}

int GetClockHours() { return NativeCall<int>(kGetClockHours); }
int GetClockMinutes() { return NativeCall<int>(kGetClockMinutes); }
int GetClockSeconds() { return NativeCall<int>(kGetClockSeconds); }

void PlayFrontendSound(FrontendSound sound) {
  // The stop comes first: in the other order it would name the sound just started.
  NativeCall(kStopSoundWithName, sound.name, sound.soundSet);
  NativeCall(kPlaySoundFrontend, sound.name, sound.soundSet, true, 0);
}

// Only the addresses of `line` and `voice` are stored, so both strings must outlive the request's
// use; the slots not set here keep their defaults, slot5 at 1.
SpeechRequest MakeSpeechRequest(const char* line, const char* voice) {
  SpeechRequest request;
  request.paramsHash = GetHashKey("SPEECH_PARAMS_FORCE");
  request.lineName = line;
  request.voiceName = voice;
  return request;
}

void PlayPedAmbientSpeechNative(Ped speaker, SpeechRequest& request) {
  // The slot carries the record's address, since EncodeArgument has no encoding for a
  // SpeechRequest itself.
  NativeCall(kPlayPedAmbientSpeechNative, speaker, &request);
}
