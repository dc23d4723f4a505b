/*
 * Keeps a record of what the script makes audible: the installed handlers append to two lists in
 * play order, and the counting methods scan them for exact name matches. Text is copied out of the
 * script's memory, so records outlive its buffers.
 */
#include "sim/world/Audio.h"

#include "sim/Host.h"
#include "sim/world/Peds.h"

namespace sim {

namespace {
std::string TextAt(std::uint64_t address) {
  return address != 0 ? std::string(reinterpret_cast<const char*>(address)) : std::string();
}
}  // namespace

void Audio::Install(Host& host, const Peds& peds) {
  // The speech request: slot 0 the line's name, slot 1 the voice's name.
  host.On("AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE", [this, &peds](NativeContext& call) {
    // Both slots are read once the pointer is non-null, so a request must span 16 bytes.
    const auto* request = call.Pointer<const std::uint64_t>(1);
    const bool heard = request != nullptr && peds.Find(call.Int(0)) != nullptr;
    if (heard)
      lines_.push_back({call.frame(), call.Int(0), TextAt(request[0]), TextAt(request[1])});
    call.ReturnBool(heard);
  });
  host.On("AUDIO::PLAY_SOUND_FRONTEND", [this](NativeContext& call) {
    sounds_.push_back({call.frame(), TextAt(call.Raw(0)), TextAt(call.Raw(1))});
  });
}

int Audio::TimesHeard(std::string_view line) const {
  int times = 0;
  for (const SpokenLine& spoken : lines_) times += spoken.line == line ? 1 : 0;
  return times;
}

int Audio::TimesPlayed(std::string_view sound) const {
  int times = 0;
  for (const PlayedSound& played : sounds_) times += played.name == sound ? 1 : 0;
  return times;
}

}  // namespace sim
