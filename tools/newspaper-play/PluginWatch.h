#pragma once
// Watches the plug-in module for a rebuild, so that the window can load the
// new build live. The module is never run from where the build writes it: a
// linker writes its output in pieces, and a module written over while loaded
// breaks the program that runs it; and the system's loader would hand back
// the module it already has for that file. So each build is copied to a
// private file first, and loaded from there.
//
// A stat of the module every tenth of a second is all the watching there is:
// cheap, and it sees a file replaced in any way (renamed over, written in
// place, a link changed), where a watch on the folder's events would have to
// know each. A build is taken once its file has stayed the same (device,
// inode, size and time) for a fifth of a second.
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace play {

// What tells one build of a file from another.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> StampOf(const std::string& path);

// A copy of a module in a file of its own in the temporary folder, removed
// with the copy.
class PrivateCopy {
 public:
  // The copy, or null with `why`.
  static std::unique_ptr<PrivateCopy> Of(const std::string& module, std::string& why);
  // Takes over the file at `path`, to remove it.
  explicit PrivateCopy(std::string path) : path_(std::move(path)) {}
  ~PrivateCopy();
  PrivateCopy(const PrivateCopy&) = delete;
  PrivateCopy& operator=(const PrivateCopy&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Whether the file is a module the loader takes, with the script host's
// entry point, without starting it: empty, or why not.
std::string ProbeModule(const std::string& path);

class PluginWatch {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kPollEvery = std::chrono::milliseconds(100);
  static constexpr auto kSettledFor = std::chrono::milliseconds(200);

  explicit PluginWatch(std::string module) : module_(std::move(module)) {}

  // Copies the module as it is now; false with `why` when it cannot be.
  bool Begin(std::string& why);
  const std::string& module() const { return module_; }
  // The copy to load.
  const std::string& running() const { return running_->path(); }

  enum class Seen { Nothing, Rebuilt, Broken };
  // Looks at the module, at most every kPollEvery: Rebuilt when a new build
  // has settled and probes well (its copy is candidate()), Broken when it
  // does not (why() says why; that build is not tried again).
  Seen Poll(Clock::time_point now);
  const std::string& candidate() const { return candidate_->path(); }
  const std::string& why() const { return why_; }
  // The candidate is running now; the copy before it goes.
  void Took();
  // The candidate did not start; it goes.
  void Refused(std::string why);
  // A message of the loader's with the private copies it names called by the
  // module's own name, which the developer knows.
  std::string Named(std::string text) const;

 private:
  std::string module_;
  std::unique_ptr<PrivateCopy> running_;
  std::unique_ptr<PrivateCopy> candidate_;
  FileStamp runningStamp_;
  std::optional<FileStamp> settling_;  // a new build, until it has settled
  FileStamp candidateStamp_;
  std::optional<FileStamp> refused_;
  Clock::time_point settlingSince_;
  Clock::time_point lastPoll_;
  std::string why_;
};

}  // namespace play
