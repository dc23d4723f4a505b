#pragma once
// The output folder of a run, which may hold nothing but what this command
// wrote there itself. A run writes its files into a staging folder inside the
// output folder and moves them in only when every file was written, so the
// output folder never holds a half-written run, and removes only the files
// that the folder's mark (tools/scenario/OwnFiles.h) lists as written by the
// run before and that are still byte for byte as written.
//
// The output folder is refused, before anything is written, when it is an
// empty path, a file, a link to nothing, `/`, the current folder or one of
// its parents, a folder another run is writing into (it holds the folder's
// lock), one holding a folder or other thing where the run writes a file,
// or, unless forced, a folder holding anything that is not an earlier run's
// own; that refusal names first every file --force would replace.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/scenario/FolderLock.h"

namespace simcmd {

// The program whose mark the output folder carries.
inline constexpr const char* kOutputProgram = "newspaper-sim";

class OutputFolder {
 public:
  // Checks the folder the user named (`shownAs`, as typed), takes its lock
  // and makes the staging folder; see ok() and error(). Cleans up staging
  // folders left in it by runs that were killed. `force`: the folder may
  // hold files of others; those the run writes again are replaced, the
  // rest are left alone. `runFiles`: the names of the files the run will
  // write, which a refusal names when --force would replace them.
  OutputFolder(const std::string& shownAs, bool force, std::vector<std::string> runFiles = {});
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
  bool Open();
  bool RefuseForeign();
  std::string ForeignFiles(const std::vector<std::string>& foreign) const;
  void CleanUpStaleStaging();

  std::string shownAs_;
  std::string named_;  // "--out DIR", how messages name the folder
  bool force_ = false;
  std::set<std::string> runFiles_;
  std::filesystem::path target_;
  std::filesystem::path staging_;
  std::unique_ptr<FolderLock> lock_;
  bool madeTarget_ = false;
  bool committed_ = false;
  std::vector<std::string> oldFiles_;  // of the run before, as its mark lists them, unchanged
  std::vector<std::string> files_;     // staged by this run
  std::string error_;
};

}  // namespace simcmd
