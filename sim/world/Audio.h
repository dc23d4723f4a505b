#pragma once
// What the player hears: lines spoken by peds (speaker, line, voice) and
// frontend sounds (name, sound set), each with the frame it was played in.
// A line is heard only when its speaker exists.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class Host;
class Peds;

struct SpokenLine {
  int frame = 0;
  std::int32_t speaker = 0;
  std::string line;
  std::string voice;
};

struct PlayedSound {
  int frame = 0;
  std::string name;
  std::string soundSet;
};

class Audio {
 public:
  void Install(Host& host, const Peds& peds);

  const std::vector<SpokenLine>& lines() const { return lines_; }
  const std::vector<PlayedSound>& sounds() const { return sounds_; }
  // How often `line` was heard, from any speaker.
  int TimesHeard(std::string_view line) const;
  int TimesPlayed(std::string_view sound) const;

 private:
  std::vector<SpokenLine> lines_;
  std::vector<PlayedSound> sounds_;
};

}  // namespace sim
