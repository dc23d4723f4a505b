/*
 * Opens a scenario file, checks its kind and size, and hands out its text by line or whole. The
 * constructor puts a refusal into error_, which ok() tests, and from then on every reading call
 * returns false. ReadAll is built on ReadLine, so both move the same position and the same count
 * in read_, and only Rewind takes them back to the start.
 */
#include "tools/scenario/ScenarioFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/scenario/DanglingLink.h"
#include "tools/scenario/Echo.h"

namespace simcmd {
namespace {

std::string TooLarge() {
  return "is larger than " + std::to_string(kLargestScenarioFile >> 20) +
         " MiB, the most a scenario file may be";
}

}  // namespace

ScenarioFile::ScenarioFile(const std::string& path) : path_(Escaped(path)) {
  // Not blocking, so that opening a pipe no one writes to returns at once.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    const int why = errno;
    const auto dangling = why == ENOENT ? DanglingLinkOn(path) : std::nullopt;
    error_ = path_ + ": cannot read it: " + (dangling ? *dangling : std::strerror(why));
    return;
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    error_ = path_ + ": cannot read it: " + std::strerror(errno);
  } else if (S_ISDIR(status.st_mode)) {
    error_ = path_ + ": is a directory";
  } else if (!S_ISREG(status.st_mode)) {
    error_ = path_ + ": is not a regular file (a device, a pipe or a socket); give a scenario file";
  } else if (static_cast<std::uintmax_t>(status.st_size) > kLargestScenarioFile) {
    error_ = path_ + ": " + TooLarge();
  }
  // On success file_ owns the descriptor and closes it through Close. On every other path it still
  // belongs to this constructor, which has to close it here.
  if (!ok() || ::fcntl(descriptor, F_SETFL, 0) != 0 ||
      !(file_ = std::unique_ptr<std::FILE, Close>(::fdopen(descriptor, "rb")))) {
    if (ok()) error_ = path_ + ": cannot read it: " + std::strerror(errno);
    ::close(descriptor);
  }
}

bool ScenarioFile::ReadLine(std::string& line) {
  if (!ok()) return false;
  line.clear();
  int c = 0;
  while ((c = getc_unlocked(file_.get())) != EOF && c != '\n') {
    line += static_cast<char>(c);
    if (read_ + line.size() > kLargestScenarioFile) break;  // it grew while read
  }
  read_ += line.size() + (c == '\n' ? 1 : 0);
  if (read_ > kLargestScenarioFile) {
    error_ = path_ + ": " + TooLarge();
    return false;
  }
  if (std::ferror(file_.get())) {
    error_ = path_ + ": cannot read it: " + std::strerror(errno);
    return false;
  }
  // A last line without a newline still counts, while a newline at the very end starts no further,
  // empty line.
  return c != EOF || !line.empty();
}

bool ScenarioFile::ReadAll(std::string& text) {
  text.clear();
  std::string line;
  while (ReadLine(line)) {
    text += line;
    // ReadLine meets the end of the file only on a last line without a newline, so none is added
    // there.
    if (!std::feof(file_.get())) text += '\n';
  }
  return ok();
}

bool ScenarioFile::Rewind() {
  if (!ok()) return false;
  read_ = 0;
  std::rewind(file_.get());
  return true;
}

}  // namespace simcmd
