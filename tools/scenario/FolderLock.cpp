#include "tools/scenario/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace simcmd {
namespace {

// How long a short job (writing a mark) waits for another to finish with the folder.
constexpr auto kBriefWait = std::chrono::seconds(2);
constexpr auto kRetryEvery = std::chrono::milliseconds(10);

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, Wait wait) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    error_ = std::strerror(errno);
    return;
  }
  const auto giveUp = std::chrono::steady_clock::now() + kBriefWait;
  while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    if (why != EWOULDBLOCK || wait == Wait::No || std::chrono::steady_clock::now() > giveUp) {
      if (why != EWOULDBLOCK) error_ = std::strerror(why);
      ::close(descriptor);
      return;
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
  descriptor_ = descriptor;
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);  // lets go of the lock
}

}  // namespace simcmd
