#pragma once
// Runs a registered script the way the game's host does: on its own execution
// context, switched to once per frame; every scriptWait switches back. The
// script never returns, so stopping a run simply drops its context, as a host
// deletes its fiber. The plug-in keeps nothing on its stack across scriptWait
// that owns memory, so nothing leaks. On Windows the context is a real fiber
// (the host thread becomes a fiber on the first frame); on Linux a ucontext.
// Each platform's runner is a file of its own, chosen by sim/CMakeLists.txt.
#include <cstddef>
#include <memory>

namespace sim {

class Host;

class ScriptRunner {
 public:
  explicit ScriptRunner(void (*script)(), std::size_t stackBytes = 1 << 20);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Runs the script until its next scriptWait, then ends the frame.
  void RunFrame();
  void RunFrames(int count);
  // How many times the script has yielded.
  int framesRun() const { return framesRun_; }

  // Called by scriptWait on the script's context.
  void YieldToHost();

 private:
  struct Context;
  // The platform's part: the entry of the script's context, and the switch to
  // it that returns when the script yields.
  static void Trampoline();
  void SwitchToScript();
  // Runs the script on its own context; it never returns.
  [[noreturn]] void RunScript();
  std::unique_ptr<Context> context_;
  void (*script_)();
  int framesRun_ = 0;
};

}  // namespace sim
