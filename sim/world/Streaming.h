#pragma once
// What the game streams in on request: models, which load a configurable
// number of frames after they are first requested (or never), and texture
// dictionaries, which the simulator only records.
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace sim {

class Host;

class Streaming {
 public:
  void Install(Host& host);
  void EndFrame();

  // Frames between a model's first request and the first frame in which it
  // reports loaded; 0 loads at once, a negative value never loads.
  int modelLoadFrames = 2;

  bool IsModelLoaded(std::uint32_t model) const;
  bool WasModelRequested(std::uint32_t model) const { return models_.count(model) != 0; }
  // Loads a requested model now, as if streaming had just finished.
  void FinishLoading(std::uint32_t model);

  const std::set<std::string>& textureDictionaries() const { return textureDictionaries_; }

 private:
  struct ModelLoad {
    int framesLeft = 0;  // negative: never
    bool loaded = false;
  };
  void RequestModel(std::uint32_t model);
  std::map<std::uint32_t, ModelLoad> models_;
  std::set<std::string> textureDictionaries_;
};

}  // namespace sim
