#pragma once
// What the game streams in on request: ped models and texture dictionaries.
// A model is in the game's image or not (the table of sim/world/PedModels.h,
// and what a scenario adds); one that is loads a number of frames after its
// first request, one that is not never loads. A texture dictionary is
// resident (loaded from the start) or not; one that is not loads the same
// number of frames after its first request. Whatever the game lacks or has
// not loaded yet answers "not loaded", as the game does.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace sim {

class Host;

// Frames between a first request and the first frame in which it reports
// loaded, unless a scenario says otherwise; a slow disk takes 90.
inline constexpr int kDefaultLoadFrames = 2;

class Streaming {
 public:
  Streaming();
  void Install(Host& host);
  void EndFrame();

  // Frames between a first request and the first frame in which it reports
  // loaded, for models and texture dictionaries alike; 0 loads at once, a
  // negative value never loads.
  int loadFrames = kDefaultLoadFrames;

  // The game's image: the table's models, and what a scenario adds or takes.
  bool IsModelInImage(std::uint32_t model) const { return modelsInImage_.count(model) != 0; }
  void AddModel(std::string_view name);
  void RemoveModel(std::string_view name);
  bool IsModelLoaded(std::uint32_t model) const;
  bool WasModelRequested(std::uint32_t model) const { return models_.count(model) != 0; }
  // Loads a requested model now, as if streaming had just finished.
  void FinishLoading(std::uint32_t model);

  // Every texture dictionary is loaded from the start, none has to be asked for.
  bool texturesResident = false;
  bool IsTextureDictLoaded(std::string_view dictionary) const;
  // The dictionaries the script asked for, in the order of their names.
  std::set<std::string> RequestedTextureDicts() const;
  // The same, each with whether it is loaded, visited in place (a frame's transcript asks).
  template <typename Visit>
  void ForEachRequestedTextureDict(Visit visit) const {
    for (const auto& [name, load] : textureDicts_) visit(name, texturesResident || load.loaded);
  }

 private:
  struct Load {
    int framesLeft = 0;  // negative: never
    bool loaded = false;
  };
  Load StartLoad(bool canLoad) const;
  void RequestModel(std::uint32_t model);
  void RequestTextureDict(const char* dictionary);
  std::set<std::uint32_t> modelsInImage_;
  std::map<std::uint32_t, Load> models_;
  std::map<std::string, Load, std::less<>> textureDicts_;
};

}  // namespace sim
