#pragma once
// One of our programs run as a person runs it, for the tests of its command
// line: in a folder of the test's own, its standard output and error kept,
// and the folder's files read back to show what it changed. Linux only: the
// Wine runner links the rest of the test support, and has no fork.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

// How long a run of one of our programs may take before it is taken to hang:
// far past the slowest, a sanitizer build's on a machine busy with other
// builds, so that only a hang reaches it. ctest's limit for a test is longer
// still, so that the test itself says which program it waited for.
inline constexpr std::chrono::minutes kProgramHangLimit{10};

struct ProgramOutcome {
  int exitStatus = -1;  // -1 when ended by a signal
  int signal = 0;
  std::string out;
  std::string err;
  long maxResidentKb = 0;
};

// A temporary folder per process and test (so builds testing side by side
// never share one), holding `work()`, where the program runs, and the files
// its standard output and error go to. Removed with the object, after any
// program it started that a failed test left running is killed.
class ProgramFolder {
 public:
  explicit ProgramFolder(const std::string& prefix);
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  const std::filesystem::path& work() const { return work_; }

  // Starts `program` with `args` in `work()`; `inChild` runs in the child
  // just before the program replaces it (to set its environment or user).
  pid_t Start(const std::string& program, const std::vector<std::string>& args,
              const std::function<void()>& inChild = {});
  // Waits for the program started as `pid` to end. One still running after
  // kProgramHangLimit fails the test, named with its command line, and is killed.
  ProgramOutcome Wait(pid_t pid);
  // Waits until `ready()` holds while the program started as `pid` runs,
  // asking every few milliseconds; false when the program ends first. Still
  // not so after kProgramHangLimit, the test fails for want of `what`.
  bool WaitUntil(pid_t pid, const std::function<bool()>& ready, const std::string& what);

  // Every file and folder under `work()`, with the files' contents.
  std::map<std::string, std::string> Tree() const;

 private:
  std::filesystem::path root_;
  std::filesystem::path work_;
  std::map<pid_t, std::string> commands_;  // of the programs started, as a failure names them
};

}  // namespace testsupport
