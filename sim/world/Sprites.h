#pragma once
// The sprites the script draws: the game draws one only from a texture
// dictionary that is loaded, and leaves the draw without effect otherwise
// (nothing shows, nothing is said). Counted per dictionary, so that tests and
// the transcript can tell a menu drawn from one asked for in vain.
#include <map>
#include <string>

namespace sim {

class Host;
class Streaming;

class Sprites {
 public:
  void Install(Host& host, const Streaming& streaming);

  // Sprite draws of each dictionary over the whole run: drawn, and not drawn.
  int Drawn(const std::string& dictionary) const { return Of(drawn_, dictionary); }
  int NotDrawn(const std::string& dictionary) const { return Of(notDrawn_, dictionary); }
  int NotDrawnInAll() const;

 private:
  static int Of(const std::map<std::string, int>& counts, const std::string& dictionary);
  std::map<std::string, int> drawn_;
  std::map<std::string, int> notDrawn_;
};

}  // namespace sim
