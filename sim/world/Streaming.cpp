#include "sim/world/Streaming.h"

#include "sim/Host.h"

namespace sim {

void Streaming::Install(Host& host) {
  host.OnEndFrame([this] { EndFrame(); });
  host.On("STREAMING::REQUEST_MODEL", [this](NativeContext& call) { RequestModel(call.Hash(0)); });
  host.On("STREAMING::HAS_MODEL_LOADED",
          [this](NativeContext& call) { call.ReturnBool(IsModelLoaded(call.Hash(0))); });
  host.On("TXD::REQUEST_STREAMED_TEXTURE_DICT", [this](NativeContext& call) {
    if (call.Text(0) != nullptr) textureDictionaries_.insert(call.Text(0));
  });
}

void Streaming::RequestModel(std::uint32_t model) {
  // A second request while the first is under way changes nothing.
  if (models_.count(model) != 0) return;
  ModelLoad load;
  load.framesLeft = modelLoadFrames;
  load.loaded = modelLoadFrames == 0;
  models_[model] = load;
}

bool Streaming::IsModelLoaded(std::uint32_t model) const {
  auto found = models_.find(model);
  return found != models_.end() && found->second.loaded;
}

void Streaming::FinishLoading(std::uint32_t model) {
  ModelLoad& load = models_[model];
  load.framesLeft = 0;
  load.loaded = true;
}

void Streaming::EndFrame() {
  for (auto& [model, load] : models_) {
    if (load.loaded || load.framesLeft < 0) continue;
    if (--load.framesLeft <= 0) load.loaded = true;
  }
}

}  // namespace sim
