/*
 * Sorts each sprite draw of the script by whether its texture dictionary is loaded at that moment,
 * and counts it as drawn or not drawn.
 */
#include "sim/world/Sprites.h"

#include "sim/Host.h"
#include "sim/world/Streaming.h"

namespace sim {

void Sprites::Install(Host& host, const Streaming& streaming) {
  // The handler keeps a reference to streaming, which must therefore live as long as the handler
  // can be called.
  host.On("GRAPHICS::DRAW_SPRITE", [this, &streaming](NativeContext& call) {
    const std::string dictionary = call.Text(0) != nullptr ? call.Text(0) : "";
    if (streaming.IsTextureDictLoaded(dictionary)) {
      ++drawn_[dictionary];
      return;
    }
    ++notDrawn_[dictionary];
    call.LeaveWithoutEffect();
  });
}

int Sprites::Of(const std::map<std::string, int>& counts, const std::string& dictionary) {
  auto found = counts.find(dictionary);
  return found != counts.end() ? found->second : 0;
}

int Sprites::NotDrawnInAll() const {
  int all = 0;
  for (const auto& [dictionary, count] : notDrawn_) all += count;
  return all;
}

}  // namespace sim
