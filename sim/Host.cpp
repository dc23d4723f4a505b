/*
 * Stands in for the game's script host: one shared object behind the C functions the plug-in links
 * against. A native call arrives in pieces, first the hash, then the arguments, then the call,
 * which logs it, runs the handler installed for that hash and returns a shared result buffer.
 * Waiting hands control back to the active runner, or ends the frame directly when there is none.
 * With a quiet backend set, that backend answers natives instead, and neither log nor handlers are
 * used.
 */
#include "sim/Host.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "sim/FrameRunner.h"
#include "sim/QuietBackend.h"
#include "sim/World.h"

namespace sim {

Host& Host::Get() {
  // The constructor builds a World while this static is still being initialised, so World's
  // constructor must use the host passed to it; entering Get() again then is undefined behaviour.
  static Host host;
  return host;
}

// Keyboard handlers and the registered script are kept, so a plug-in registered before stays
// registered.
Host& Host::Reset() {
  Host& host = Get();
  host.handlers_.clear();
  host.endFrameSteps_.clear();
  host.log_.Clear();
  host.logging_ = true;
  host.quiet_ = nullptr;
  host.frame_ = 0;
  host.globals_.clear();
  host.registrationCalls_.clear();
  // The old world goes before the new one is built, which must come after the clearing above or
  // its handlers would be wiped.
  host.world_.reset();
  host.world_ = std::make_unique<World>(host);
  return host;
}

Host::Host() {
  pendingArgs_.reserve(16);
  // After every member: the world installs its handlers on this host.
  world_ = std::make_unique<World>(*this);
}

Host::~Host() = default;

void Host::On(std::string_view fullName, NativeHandler handler) {
  OnHash(NativeHashOf(fullName), std::move(handler));
}

// A second handler for the same hash replaces the first.
void Host::OnHash(std::uint64_t hash, NativeHandler handler) {
  handlers_[hash] = std::move(handler);
}

void Host::OnEndFrame(std::function<void()> step) { endFrameSteps_.push_back(std::move(step)); }

void Host::EndFrame() {
  // Steps still see the number of the frame that is ending. They must not add steps, as growing
  // the vector would break this loop.
  for (const std::function<void()>& step : endFrameSteps_) step();
  ++frame_;
}

void Host::SendKeyboardMessage(unsigned long key, bool isUpNow, bool wasDownBefore) {
  for (KeyboardHandler handler : keyboardHandlers_) {
    // The handler takes the two flags in the opposite order to this function: a first press passes
    // 0, 0 and a release 1, 1.
    handler(key, 1, 0, 0, 0, wasDownBefore ? 1 : 0, isUpNow ? 1 : 0);
  }
}

void Host::Register(HINSTANCE module, void (*script)()) {
  registrationCalls_.push_back("scriptRegister");
  module_ = module;
  script_ = script;
}

void Host::Unregister(HINSTANCE module) {
  registrationCalls_.push_back("scriptUnregister");
  // The attempt is recorded above either way, but only the module that registered last can clear
  // the script.
  if (module == module_) {
    module_ = nullptr;
    script_ = nullptr;
  }
}

void Host::Wait() {
  if (quiet_ != nullptr) quiet_->PassEnded();
  if (activeRunner != nullptr) {
    // The runner calls EndFrame itself once control is back with it; doing so here as well would
    // count the frame twice. This call returns when the script's next frame starts.
    activeRunner->YieldToHost();
  } else {
    EndFrame();
  }
  if (quiet_ != nullptr) quiet_->PassResumed();
}

void Host::AddKeyboardHandler(KeyboardHandler handler) {
  registrationCalls_.push_back("keyboardHandlerRegister");
  keyboardHandlers_.push_back(handler);
}

void Host::RemoveKeyboardHandler(KeyboardHandler handler) {
  registrationCalls_.push_back("keyboardHandlerUnregister");
  std::erase(keyboardHandlers_, handler);
}

void Host::BeginNative(std::uint64_t hash) {
  pendingHash_ = hash;
  pendingArgs_.clear();
}

void Host::PushArgument(std::uint64_t value) { pendingArgs_.push_back(value); }

std::uint64_t* Host::CallNative() {
  if (quiet_ != nullptr)
    return quiet_->Answer(pendingHash_, pendingArgs_.data(), pendingArgs_.size());
  // A native without a handler therefore answers 0. The next call reuses this buffer, so the
  // caller must read its answer first.
  result_.fill(0);
  const NativeInfo* info = FindNative(pendingHash_);
  // Copies of pointed-at data are taken before the game acts on them: what
  // the plug-in handed over, as it was.
  if (logging_) LogCall(pendingHash_, info);
  NativeContext context(info, pendingArgs_, result_, frame_);
  auto handler = handlers_.find(pendingHash_);
  if (handler != handlers_.end()) handler->second(context);
  if (logging_) log_.LastResult(result_[0], context.withoutEffect());
  return result_.data();
}

std::uint64_t* Host::GlobalPointer(int index) {
  if (logging_ && quiet_ == nullptr) {
    LoggedCall call;
    call.kind = CallKind::GlobalAccess;
    call.frame = frame_;
    // Going through 32 bits avoids sign extension: index -1 is logged as 4294967295.
    call.hash = static_cast<std::uint64_t>(static_cast<std::uint32_t>(index));
    log_.Add(std::move(call));
  }
  return &globals_[index];
}

namespace {

LoggedArg CopyArgument(const Param* param, std::uint64_t raw) {
  LoggedArg arg;
  arg.raw = raw;
  if (param == nullptr || raw == 0) return arg;
  if (param->kind == ArgKind::Text) {
    arg.text = reinterpret_cast<const char*>(raw);
  } else if (param->kind == ArgKind::Record) {
    // Rounds up to whole slots: 12 bytes take 2, and the last 4 bytes stay zero.
    const std::size_t slots = (param->recordBytes + 7) / 8;
    arg.record.assign(slots, 0);
    std::memcpy(arg.record.data(), reinterpret_cast<const void*>(raw), param->recordBytes);
    arg.recordTexts.resize(slots);
    for (std::size_t slot = 0; slot < slots; ++slot) {
      // Bit i of the mask marks slot i as a text pointer; a null one leaves its text empty.
      if ((param->textSlotMask >> slot) & 1u && arg.record[slot] != 0) {
        arg.recordTexts[slot] = reinterpret_cast<const char*>(arg.record[slot]);
      }
    }
  }
  return arg;
}

}  // namespace

void Host::LogCall(std::uint64_t hash, const NativeInfo* info) {
  LoggedCall call;
  call.frame = frame_;
  call.hash = hash;
  call.info = info;
  call.args.reserve(pendingArgs_.size());
  for (std::size_t i = 0; i < pendingArgs_.size(); ++i) {
    const Param* param = (info != nullptr && i < info->params.size()) ? &info->params[i] : nullptr;
    call.args.push_back(CopyArgument(param, pendingArgs_[i]));
  }
  log_.Add(std::move(call));
}

}  // namespace sim

// The nine host functions, as the plug-in links against them.
extern "C" {
void scriptRegister(HINSTANCE module, void (*scriptMain)()) {
  sim::Host::Get().Register(module, scriptMain);
}
void scriptUnregister(HINSTANCE module) { sim::Host::Get().Unregister(module); }
// The requested time is ignored: any wait lasts one frame.
void scriptWait(unsigned long /*waitTime*/) { sim::Host::Get().Wait(); }
void keyboardHandlerRegister(KeyboardHandler handler) {
  sim::Host::Get().AddKeyboardHandler(handler);
}
void keyboardHandlerUnregister(KeyboardHandler handler) {
  sim::Host::Get().RemoveKeyboardHandler(handler);
}
void nativeInit(unsigned long long hash) { sim::Host::Get().BeginNative(hash); }
void nativePush64(unsigned long long value) { sim::Host::Get().PushArgument(value); }
unsigned long long* nativeCall() {
  return reinterpret_cast<unsigned long long*>(sim::Host::Get().CallNative());
}
unsigned long long* getGlobalPtr(int globalId) {
  return reinterpret_cast<unsigned long long*>(sim::Host::Get().GlobalPointer(globalId));
}
}
