#include "sim/FrameRunner.h"

#include <cstdio>
#include <cstdlib>

#include "sim/Host.h"

#ifdef _WIN32
// On Windows the script runs on a real fiber, as the game's host runs it.
#include "host/Win32.h"
#include "sim/CurrentFiber.h"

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

void ScriptRunner::Trampoline() {
  ScriptRunner* runner = g_startingRunner;
  runner->script_();
  std::fprintf(stderr, "sim: the script returned\n");
  std::abort();
}

void ScriptRunner::RunFrame() {
  Host& host = Host::Get();
  if (!IsThreadAFiber()) {
    ConvertThreadToFiber(nullptr);
    context_->convertedThread = true;
  }
  ScriptRunner* outer = host.activeRunner;
  host.activeRunner = this;
  g_startingRunner = this;
  context_->hostFiber = CurrentFiber();
  SwitchToFiber(context_->scriptFiber);
  host.activeRunner = outer;
  ++framesRun_;
  host.EndFrame();
}

void ScriptRunner::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

void ScriptRunner::YieldToHost() { SwitchToFiber(context_->hostFiber); }

}  // namespace sim

#else  // the simulator on Linux: the script runs on its own ucontext

#include <ucontext.h>

#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define NS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NS_ASAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define NS_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define NS_TSAN 1
#endif
#endif

#ifdef NS_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif
#ifdef NS_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace sim {

struct ScriptRunner::Context {
  ucontext_t host{};
  ucontext_t script{};
  std::vector<unsigned char> stack;
  bool started = false;
#ifdef NS_ASAN
  void* fakeStack = nullptr;
  const void* hostStackBottom = nullptr;
  std::size_t hostStackSize = 0;
#endif
#ifdef NS_TSAN
  void* hostFiber = nullptr;
  void* scriptFiber = nullptr;
#endif
};

namespace {
// The runner whose script is starting; read once by the trampoline.
ScriptRunner* g_startingRunner = nullptr;
}  // namespace

ScriptRunner::ScriptRunner(void (*script)(), std::size_t stackBytes)
    : context_(std::make_unique<Context>()), script_(script) {
  context_->stack.resize(stackBytes);
  getcontext(&context_->script);
  context_->script.uc_stack.ss_sp = context_->stack.data();
  context_->script.uc_stack.ss_size = context_->stack.size();
  context_->script.uc_link = nullptr;
  makecontext(&context_->script, &ScriptRunner::Trampoline, 0);
#ifdef NS_TSAN
  context_->scriptFiber = __tsan_create_fiber(0);
#endif
}

ScriptRunner::~ScriptRunner() {
#ifdef NS_ASAN
  // The abandoned script stack may still carry poisoned redzones of frames
  // that will never return; clear them before the memory goes back.
  ASAN_UNPOISON_MEMORY_REGION(context_->stack.data(), context_->stack.size());
#endif
#ifdef NS_TSAN
  __tsan_destroy_fiber(context_->scriptFiber);
#endif
}

void ScriptRunner::Trampoline() {
  ScriptRunner* runner = g_startingRunner;
#ifdef NS_ASAN
  __sanitizer_finish_switch_fiber(nullptr, &runner->context_->hostStackBottom,
                                  &runner->context_->hostStackSize);
#endif
  runner->script_();
  // A script that returns has broken the host's contract; stop loudly.
  std::fprintf(stderr, "sim: the script returned\n");
  std::abort();
}

void ScriptRunner::RunFrame() {
  Host& host = Host::Get();
  ScriptRunner* outer = host.activeRunner;
  host.activeRunner = this;
  g_startingRunner = this;
  context_->started = true;
#ifdef NS_ASAN
  void* fakeStack = nullptr;
  __sanitizer_start_switch_fiber(&fakeStack, context_->stack.data(), context_->stack.size());
#endif
#ifdef NS_TSAN
  context_->hostFiber = __tsan_get_current_fiber();
  __tsan_switch_to_fiber(context_->scriptFiber, 0);
#endif
  swapcontext(&context_->host, &context_->script);
#ifdef NS_ASAN
  __sanitizer_finish_switch_fiber(fakeStack, nullptr, nullptr);
#endif
  host.activeRunner = outer;
  ++framesRun_;
  host.EndFrame();
}

void ScriptRunner::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

void ScriptRunner::YieldToHost() {
#ifdef NS_ASAN
  __sanitizer_start_switch_fiber(&context_->fakeStack, context_->hostStackBottom,
                                 context_->hostStackSize);
#endif
#ifdef NS_TSAN
  __tsan_switch_to_fiber(context_->hostFiber, 0);
#endif
  swapcontext(&context_->script, &context_->host);
#ifdef NS_ASAN
  __sanitizer_finish_switch_fiber(context_->fakeStack, &context_->hostStackBottom,
                                  &context_->hostStackSize);
#endif
}

}  // namespace sim

#endif  // _WIN32
