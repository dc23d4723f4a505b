#pragma once
// A scenario file opened for reading, the one way both programs read one.
// What is not a regular file (a folder, a device such as /dev/zero, a pipe)
// or is larger than a scenario can sensibly be is refused at once, before a
// byte of it is read, so that reading always ends and stays small.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace simcmd {

// The largest scenario file read: 64 MiB, some nine million one-frame steps.
inline constexpr std::uintmax_t kLargestScenarioFile = 64u << 20;

class ScenarioFile {
 public:
  // Opens `path`; see ok() and error() ("my.scenario: is a directory").
  explicit ScenarioFile(const std::string& path);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // The next line, without its end of line; false at the end of the file, or
  // when it cannot be read further (error() says why).
  bool ReadLine(std::string& line);
  // The whole text; false when it cannot be read (error() says why).
  bool ReadAll(std::string& text);
  // Back to the first line, for another reading.
  bool Rewind();

 private:
  struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  std::string path_;  // as messages show it
  std::unique_ptr<std::FILE, Close> file_;
  std::uintmax_t read_ = 0;  // bytes so far, held to the limit should the file grow
  std::string error_;
};

}  // namespace simcmd
