// On Linux the script runs on a ucontext of its own. The sanitizers are told
// of every switch, so they follow the script's stack as their own.
#include <ucontext.h>

#include <vector>

#include "sim/FrameRunner.h"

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
  runner->RunScript();
}

void ScriptRunner::SwitchToScript() {
  g_startingRunner = this;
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
