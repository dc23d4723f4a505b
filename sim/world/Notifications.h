#pragma once
// What the game tells the player on screen outside the menu: the toasts at
// the right of the screen, and the text messages of the objective log.
//
// A toast takes two records: a four-slot header and a seven-slot content
// record whose slot 1 is a text value (from VAR_STRING), slot 2 the address
// of the icon's texture dictionary name, slot 3 the icon, slot 5 the colour.
//
// The objective log shows a message in four steps: set the cached text,
// print it (shown once, unless already displayed), clear the displayed mark
// (so the next message shows), clear the cached text. Printing with nothing
// cached, or again before the mark is cleared, shows nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class Host;
class Texts;

struct Toast {
  int frame = 0;
  std::array<std::uint64_t, 4> header{};
  std::array<std::uint64_t, 7> content{};
  bool textIsLive = false;  // slot 1 was a text value the game still held
  std::string text;         // the text the player read
  std::string textureDict;
  std::uint32_t icon = 0;
  std::uint32_t colour = 0;
  bool flag = false;  // the third argument
};

struct TextMessage {
  int frame = 0;
  std::string text;  // with the markup tokens, as the game got it
};

class Notifications {
 public:
  void Install(Host& host, const Texts& texts);

  const std::vector<Toast>& toasts() const { return toasts_; }
  const std::vector<TextMessage>& messages() const { return messages_; }

 private:
  std::vector<Toast> toasts_;
  std::vector<TextMessage> messages_;
  std::optional<std::string> cachedObjective_;
  bool displayed_ = false;
};

}  // namespace sim
