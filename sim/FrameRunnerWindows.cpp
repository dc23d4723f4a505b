// On Windows the script runs on a real fiber, as the game's host runs it.
#include <cstdio>
#include <cstdlib>

#include "Win32.h"
#include "sim/CurrentFiber.h"
#include "sim/FrameRunner.h"

namespace sim {

struct ScriptRunner::Context {
  void* hostFiber = nullptr;
  void* scriptFiber = nullptr;
  // The runner made the host thread a fiber and turns it back at the end.
  bool convertedThread = false;
};

namespace {
// The runner whose script is starting; read once by the fiber's entry.
ScriptRunner* g_startingRunner = nullptr;
}  // namespace

ScriptRunner::ScriptRunner(void (*script)(), std::size_t stackBytes)
    : context_(std::make_unique<Context>()), script_(script) {
  context_->scriptFiber = CreateFiber(
      stackBytes, [](LPVOID) { Trampoline(); }, nullptr);
  if (context_->scriptFiber == nullptr) {
    std::fprintf(stderr, "sim: CreateFiber failed (%lu)\n", GetLastError());
    std::abort();
  }
}

ScriptRunner::~ScriptRunner() {
  // The script never returns: stopping it deletes its fiber, stack and all,
  // as the game's host does when a script is unregistered.
  DeleteFiber(context_->scriptFiber);
  if (context_->convertedThread) ConvertFiberToThread();
}

void ScriptRunner::Trampoline() { g_startingRunner->RunScript(); }

void ScriptRunner::SwitchToScript() {
  if (!IsThreadAFiber()) {
    ConvertThreadToFiber(nullptr);
    context_->convertedThread = true;
  }
  g_startingRunner = this;
  context_->hostFiber = CurrentFiber();
  SwitchToFiber(context_->scriptFiber);
}

void ScriptRunner::YieldToHost() { SwitchToFiber(context_->hostFiber); }

}  // namespace sim
