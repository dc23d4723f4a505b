#pragma once
// The simulated script host: what the nine host functions act on. It keeps
// the registered script and keyboard handlers, answers native calls through
// handlers registered by native name, logs every call, and counts frames.
//
// There is one host per process, as in the game; Host::Reset() starts a fresh
// simulated game (new world, empty log, frame 0) for the next test.
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ScriptHook.h"
#include "sim/CallLog.h"

namespace sim {

class World;
class ScriptRunner;
class QuietBackend;

// One native call being answered.
class NativeContext {
 public:
  NativeContext(const NativeInfo* info, const std::vector<std::uint64_t>& args,
                std::array<std::uint64_t, 8>& result, int frame)
      : info_(info), args_(args), result_(result), frame_(frame) {}

  const NativeInfo* info() const { return info_; }
  int frame() const { return frame_; }
  std::size_t ArgCount() const { return args_.size(); }

  std::uint64_t Raw(std::size_t i) const { return i < args_.size() ? args_[i] : 0; }
  std::int32_t Int(std::size_t i) const { return static_cast<std::int32_t>(Raw(i)); }
  std::uint32_t Hash(std::size_t i) const { return static_cast<std::uint32_t>(Raw(i)); }
  bool Bool(std::size_t i) const { return static_cast<std::uint32_t>(Raw(i)) != 0; }
  float Float(std::size_t i) const {
    return std::bit_cast<float>(static_cast<std::uint32_t>(Raw(i)));
  }
  const char* Text(std::size_t i) const { return reinterpret_cast<const char*>(Raw(i)); }
  template <typename T>
  T* Pointer(std::size_t i) const {
    return reinterpret_cast<T*>(Raw(i));
  }

  void ReturnInt(std::int32_t value) { result_[0] = static_cast<std::uint32_t>(value); }
  void ReturnHash(std::uint32_t value) { result_[0] = value; }
  void ReturnBool(bool value) { result_[0] = value ? 1 : 0; }
  void ReturnFloat(float value) { result_[0] = std::bit_cast<std::uint32_t>(value); }
  void ReturnRaw(std::uint64_t value) { result_[0] = value; }
  void ReturnText(const char* text) { result_[0] = reinterpret_cast<std::uintptr_t>(text); }
  void ReturnVector3(float x, float y, float z) {
    result_[0] = std::bit_cast<std::uint32_t>(x);
    result_[1] = std::bit_cast<std::uint32_t>(y);
    result_[2] = std::bit_cast<std::uint32_t>(z);
  }
  // The game did nothing with the call (a sprite of a texture dictionary not
  // loaded is not drawn); the log says so.
  void LeaveWithoutEffect() { withoutEffect_ = true; }
  bool withoutEffect() const { return withoutEffect_; }

 private:
  const NativeInfo* info_;
  const std::vector<std::uint64_t>& args_;
  std::array<std::uint64_t, 8>& result_;
  int frame_;
  bool withoutEffect_ = false;
};

using NativeHandler = std::function<void(NativeContext&)>;

class Host {
 public:
  static Host& Get();
  // A fresh simulated game: new world, empty log, no handlers or end-of-frame
  // steps but the world's, frame 0. Registrations (script, keyboard handlers)
  // are kept: they belong to the loaded plug-in, not to the game.
  static Host& Reset();

  World& world() { return *world_; }
  CallLog& log() { return log_; }
  int frame() const { return frame_; }

  // Answers the native `fullName` ("HUD::_UI_PROMPT_IS_VALID") with `handler`,
  // replacing any handler before. A native without a handler answers 0.
  void On(std::string_view fullName, NativeHandler handler);
  void OnHash(std::uint64_t hash, NativeHandler handler);
  // Logging can be turned off, for measuring the plug-in rather than the log.
  void SetLogging(bool enabled) { logging_ = enabled; }
  bool logging() const { return logging_; }
  // While a quiet backend is set, it alone answers every native: no handler
  // runs and nothing is logged (sim/QuietBackend.h). Null goes back to the
  // world's handlers. The host does not own it.
  void UseQuietBackend(QuietBackend* backend) { quiet_ = backend; }

  // Adds a step the world takes at the end of every frame (inputs of one
  // frame expire, models load, ...), after the steps added before it. Each
  // world domain adds its own as it installs its handlers.
  void OnEndFrame(std::function<void()> step);
  // Ends the current frame: every end-of-frame step in turn, then the frame
  // counter advances.
  void EndFrame();

  // The registrations the plug-in made.
  void (*registeredScript() const)() { return script_; }
  HINSTANCE registeredModule() const { return module_; }
  const std::vector<KeyboardHandler>& keyboardHandlers() const { return keyboardHandlers_; }
  // The registration calls the plug-in made, in order, by function name.
  const std::vector<std::string>& registrationCalls() const { return registrationCalls_; }
  // Delivers one keyboard message to every registered handler, as the host's
  // window hook does (from whatever thread calls it).
  void SendKeyboardMessage(unsigned long key, bool isUpNow, bool wasDownBefore = false);

  // Script globals, as getGlobalPtr hands them out.
  std::uint64_t& Global(int index) { return globals_[index]; }

  // The runner currently executing the script, if any (scriptWait yields to it).
  ScriptRunner* activeRunner = nullptr;

  // The nine host functions' implementations.
  void Register(HINSTANCE module, void (*script)());
  void Unregister(HINSTANCE module);
  void Wait();
  void AddKeyboardHandler(KeyboardHandler handler);
  void RemoveKeyboardHandler(KeyboardHandler handler);
  void BeginNative(std::uint64_t hash);
  void PushArgument(std::uint64_t value);
  std::uint64_t* CallNative();
  std::uint64_t* GlobalPointer(int index);

  ~Host();

 private:
  Host();
  void LogCall(std::uint64_t hash, const NativeInfo* info);

  std::unique_ptr<World> world_;
  CallLog log_;
  bool logging_ = true;
  QuietBackend* quiet_ = nullptr;
  int frame_ = 0;
  std::unordered_map<std::uint64_t, NativeHandler> handlers_;
  std::vector<std::function<void()>> endFrameSteps_;
  std::unordered_map<int, std::uint64_t> globals_;

  std::uint64_t pendingHash_ = 0;
  std::vector<std::uint64_t> pendingArgs_;
  std::array<std::uint64_t, 8> result_{};

  void (*script_)() = nullptr;
  HINSTANCE module_ = nullptr;
  std::vector<KeyboardHandler> keyboardHandlers_;
  std::vector<std::string> registrationCalls_;
};

}  // namespace sim
