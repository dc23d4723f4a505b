#pragma once
// A lock on a folder that the kernel holds for this process and lets go of
// when the process ends, however it ends (flock on the folder itself): a
// run killed outright leaves no lock behind, and no other process can seem
// to hold it, as a process id written down could after the id is reused.
#include <filesystem>
#include <string>

namespace simcmd {

class FolderLock {
 public:
  enum class Wait { No, Briefly };
  // Takes the lock on `folder`; see held() and error().
  FolderLock(const std::filesystem::path& folder, Wait wait);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return descriptor_ >= 0; }
  // Why it is not held: "" when another process holds it, else the system's error.
  const std::string& error() const { return error_; }
  bool busy() const { return !held() && error_.empty(); }

 private:
  int descriptor_ = -1;
  std::string error_;
};

}  // namespace simcmd
