#pragma once
// Names and texts: the hash-of-string native (the game's own name hash, and
// the simulator remembers each name so logs can show it) and the literal-string
// native, whose text values live until the end of the frame after the one
// that made them, which is longer than the plug-in ever holds one.
#include <deque>
#include <string>

namespace sim {

class Host;

class Texts {
 public:
  void Install(Host& host);
  void EndFrame();

  // The text behind a text reference this frame or the frame before, or null.
  const char* Lookup(std::uint64_t textRef) const;

 private:
  const char* Make(const char* text);
  std::deque<std::string> current_;
  std::deque<std::string> previous_;
};

}  // namespace sim
