/*
 * Models and texture dictionaries go the same way: the first request makes a Load record, the end
 * of each frame counts it down, and the script's queries read its loaded flag. Only models are
 * checked against the image; a texture dictionary of any name can load.
 */
#include "sim/world/Streaming.h"

#include "sim/Host.h"
#include "sim/NameHash.h"
#include "sim/world/PedModels.h"

namespace sim {

Streaming::Streaming() {
  for (const PedModel& model : GamePedModels()) modelsInImage_.insert(model.hash);
}

void Streaming::Install(Host& host) {
  host.OnEndFrame([this] { EndFrame(); });
  host.On("STREAMING::IS_MODEL_IN_CDIMAGE",
          [this](NativeContext& call) { call.ReturnBool(IsModelInImage(call.Hash(0))); });
  // Every model of the image is a ped model, so every one is valid to make a ped of.
  host.On("STREAMING::IS_MODEL_VALID",
          [this](NativeContext& call) { call.ReturnBool(IsModelInImage(call.Hash(0))); });
  host.On("STREAMING::REQUEST_MODEL", [this](NativeContext& call) { RequestModel(call.Hash(0)); });
  host.On("STREAMING::HAS_MODEL_LOADED",
          [this](NativeContext& call) { call.ReturnBool(IsModelLoaded(call.Hash(0))); });
  host.On("TXD::REQUEST_STREAMED_TEXTURE_DICT",
          [this](NativeContext& call) { RequestTextureDict(call.Text(0)); });
  host.On("TXD::HAS_STREAMED_TEXTURE_DICT_LOADED", [this](NativeContext& call) {
    call.ReturnBool(call.Text(0) != nullptr && IsTextureDictLoaded(call.Text(0)));
  });
}

void Streaming::AddModel(std::string_view name) { modelsInImage_.insert(NameHash(name)); }

void Streaming::RemoveModel(std::string_view name) { modelsInImage_.erase(NameHash(name)); }

Streaming::Load Streaming::StartLoad(bool canLoad) const {
  Load load;
  // A negative count marks a load that never comes, as StepLoad passes over it. With loadFrames at
  // 2, a request in frame 0 drops to 1 at the end of that frame and to 0 at the end of frame 1, so
  // frame 2 is the first to find it loaded.
  load.framesLeft = canLoad ? loadFrames : -1;
  load.loaded = canLoad && loadFrames == 0;
  return load;
}

// A second request while the first is under way changes nothing; a model
// that is not in the image is taken as asked for and never comes.
void Streaming::RequestModel(std::uint32_t model) {
  // The image is consulted at the first request only: a model added to it later keeps its -1, and
  // another request does not start it.
  if (models_.count(model) == 0) models_[model] = StartLoad(IsModelInImage(model));
}

void Streaming::RequestTextureDict(const char* dictionary) {
  // The null test must come first, since the lookup compares the name as a string.
  if (dictionary == nullptr || textureDicts_.count(dictionary) != 0) return;
  textureDicts_[dictionary] = StartLoad(true);
}

bool Streaming::IsModelLoaded(std::uint32_t model) const {
  auto found = models_.find(model);
  return found != models_.end() && found->second.loaded;
}

void Streaming::FinishLoading(std::uint32_t model) {
  // Indexing makes the record when there is none, so a model never asked for counts as requested
  // from here on.
  Load& load = models_[model];
  load.framesLeft = 0;
  load.loaded = true;
}

bool Streaming::IsTextureDictLoaded(std::string_view dictionary) const {
  if (texturesResident) return true;
  auto found = textureDicts_.find(dictionary);
  return found != textureDicts_.end() && found->second.loaded;
}

std::set<std::string> Streaming::RequestedTextureDicts() const {
  std::set<std::string> names;
  for (const auto& [name, load] : textureDicts_) names.insert(name);
  return names;
}

namespace {

void StepLoad(auto& loads) {
  for (auto& [what, load] : loads) {
    if (load.loaded || load.framesLeft < 0) continue;
    if (--load.framesLeft <= 0) load.loaded = true;
  }
}

}  // namespace

void Streaming::EndFrame() {
  StepLoad(models_);
  StepLoad(textureDicts_);
}

}  // namespace sim
