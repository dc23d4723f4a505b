#pragma once
// The output folder of a run, which may hold nothing but what this command
// wrote there itself. A run writes its files into a staging folder inside the
// output folder and moves them in only when every file was written, so the
// output folder never holds a half-written run, and removes only the files
// that the folder's mark (a small file of ours) lists as written by the run
// before.
//
// The output folder is refused, before anything is written, when it is an
// empty path, a file, `/`, the current folder or one of its parents, or a
// folder holding a file or folder the mark does not list.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace simcmd {

// The mark's name, in the output folder.
inline constexpr const char* kOutputMark = ".newspaper-sim-files";

class OutputFolder {
 public:
  // Checks the folder the user named (`shownAs`, as typed) and makes the
  // staging folder; see ok() and error(). Cleans up staging folders left in
  // it by runs that were killed.
  explicit OutputFolder(const std::string& shownAs);
  ~OutputFolder();  // removes the staging folder (and the output folder when it made it) unless
                    // committed
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Where a file of the run goes while staged; it becomes one of the run's files.
  std::filesystem::path Staged(const std::string& fileName);
  // The file as the user will find it, for messages: "out/03-x.png".
  std::string Shown(const std::string& fileName) const;
  void Fail(std::string error) {
    if (error_.empty()) error_ = std::move(error);
  }
  // Replaces the files of the run before with the staged ones; false (and
  // the old output kept) when that fails or a write failed before.
  bool Commit();
  // Removes what this run has staged, as for a run that failed.
  void Discard();

 private:
  bool Check();
  void CleanUpStaleStaging();

  std::string shownAs_;
  std::filesystem::path target_;
  std::filesystem::path staging_;
  bool madeTarget_ = false;
  bool committed_ = false;
  std::vector<std::string> oldFiles_;  // listed by the mark of the run before
  std::vector<std::string> files_;     // staged by this run
  std::string error_;
};

}  // namespace simcmd
