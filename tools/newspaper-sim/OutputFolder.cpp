#include "tools/newspaper-sim/OutputFolder.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <regex>
#include <system_error>

#include "tools/scenario/OwnFiles.h"

namespace simcmd {
namespace fs = std::filesystem;

namespace {

// Sections: names, the staging folder, the output folder.

// ---- Names ----------------------------------------------------------------

constexpr std::string_view kStagingPrefix = ".newspaper-sim-staging-";

// The names of the files a run writes.
bool IsRunFileName(const std::string& name) {
  static const std::regex kPicture("[0-9]+-[A-Za-z0-9_-]+\\.png");
  return name == "transcript.txt" || name == "calls.txt" || name == "contact-sheet.png" ||
         std::regex_match(name, kPicture);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Whether `folder` is `inner` or one of the folders it lies in.
bool Encloses(const fs::path& folder, const fs::path& inner) {
  auto [folderEnd, innerAt] =
      std::mismatch(folder.begin(), folder.end(), inner.begin(), inner.end());
  return folderEnd == folder.end();
}

// Signals that end the command are held back while the output is swapped,
// so it is never left half old and half new.
class HoldSignals {
 public:
  HoldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~HoldSignals() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  HoldSignals(const HoldSignals&) = delete;
  HoldSignals& operator=(const HoldSignals&) = delete;

 private:
  sigset_t before_;
};

// ---- The staging folder ---------------------------------------------------

// The process that named a staging folder, if the name is one of ours.
std::optional<pid_t> StagingOwner(const std::string& name) {
  if (!name.starts_with(kStagingPrefix)) return std::nullopt;
  const std::string digits = name.substr(kStagingPrefix.size());
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), isDigit)) {
    return std::nullopt;
  }
  return static_cast<pid_t>(std::stol(digits));
}

bool IsRunning(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

// Removes the files a run writes from a staging folder, then the folder if
// that leaves it empty.
void RemoveStaging(const fs::path& staging) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(staging, error)) {
    if (entry.is_regular_file(error) && IsRunFileName(entry.path().filename().string())) {
      fs::remove(entry.path(), error);
    }
  }
  fs::remove(staging, error);  // only when empty
}

bool WriteMark(const fs::path& folder, const std::vector<std::string>& files) {
  return WriteOwnList(folder / kOutputMark,
                      "# Written by newspaper-sim: the files of its last run into this folder, "
                      "which its\n"
                      "# next run here replaces. Anything else in the folder makes it refuse the "
                      "folder.\n",
                      files);
}

}  // namespace

// ---- The output folder ----------------------------------------------------

OutputFolder::OutputFolder(const std::string& shownAs) : shownAs_(shownAs) {
  if (!Check()) return;
  std::error_code error;
  if (!fs::exists(target_, error)) {
    if (!fs::create_directories(target_, error)) {
      Fail("--out " + shownAs_ + ": cannot make the folder: " + error.message());
      return;
    }
    madeTarget_ = true;
  }
  staging_ = target_ / (std::string(kStagingPrefix) + std::to_string(::getpid()));
  if (!fs::create_directory(staging_, error)) {
    Fail("--out " + shownAs_ + ": cannot write into the folder: " +
         (error ? error.message() : std::string("a folder of that name is in the way")));
    staging_.clear();
  }
}

OutputFolder::~OutputFolder() {
  if (!committed_) Discard();
}

bool OutputFolder::Check() {
  const std::string named = "--out " + (shownAs_.empty() ? std::string("\"\"") : shownAs_);
  if (shownAs_.empty()) {
    Fail(named + ": an empty path names no folder");
    return false;
  }
  std::error_code error;
  target_ = fs::weakly_canonical(fs::absolute(shownAs_, error), error);
  if (target_.filename().empty()) target_ = target_.parent_path();  // "out/"
  const fs::path here = fs::weakly_canonical(fs::current_path(error), error);
  if (error) {
    Fail(named + ": " + error.message());
    return false;
  }
  if (target_ == target_.root_path()) {
    Fail(named + ": will not write into the root folder; give a folder of its own");
    return false;
  }
  if (Encloses(target_, here)) {
    Fail(named + ": is " +
         (target_ == here ? "the current folder" : "a folder the current folder lies in") +
         "; give a folder of its own, such as out");
    return false;
  }
  const fs::file_status status = fs::status(target_, error);
  if (!fs::exists(status)) return true;
  if (!fs::is_directory(status)) {
    Fail(named + ": is a file, not a folder; give a folder");
    return false;
  }
  CleanUpStaleStaging();
  oldFiles_ = ReadOwnList(target_ / kOutputMark);
  std::vector<std::string> foreign;
  for (const auto& entry : fs::directory_iterator(target_, error)) {
    const std::string name = entry.path().filename().string();
    // A folder where the mark lists a file of ours is not ours.
    if (name == kOutputMark || (Contains(oldFiles_, name) && !entry.is_directory(error))) continue;
    if (const auto owner = StagingOwner(name); owner && IsRunning(*owner)) {
      Fail(named + ": another newspaper-sim (process " + std::to_string(*owner) +
           ") is writing into it");
      return false;
    }
    foreign.push_back(name);
  }
  if (error) {
    Fail(named + ": cannot read the folder: " + error.message());
    return false;
  }
  if (!foreign.empty()) {
    std::sort(foreign.begin(), foreign.end());
    Fail(named + ": holds " + foreign[0] +
         (foreign.size() > 1 ? " and " + std::to_string(foreign.size() - 1) + " more"
                             : std::string()) +
         ", not written by newspaper-sim; give a new or empty folder, or one it wrote before");
    return false;
  }
  return true;
}

void OutputFolder::CleanUpStaleStaging() {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(target_, error)) {
    const auto owner = StagingOwner(entry.path().filename().string());
    if (owner && !IsRunning(*owner) && entry.is_directory(error)) RemoveStaging(entry.path());
  }
}

fs::path OutputFolder::Staged(const std::string& fileName) {
  if (!Contains(files_, fileName)) files_.push_back(fileName);
  return staging_ / fileName;
}

std::string OutputFolder::Shown(const std::string& fileName) const {
  return (fs::path(shownAs_) / fileName).string();
}

bool OutputFolder::Commit() {
  if (!ok()) return false;
  const HoldSignals held;
  std::vector<std::string> both = oldFiles_;
  for (const std::string& file : files_) {
    if (!Contains(both, file)) both.push_back(file);
  }
  // Should the command die midway, the mark already names every file here.
  if (!WriteMark(target_, both)) {
    Fail("cannot write " + Shown(kOutputMark));
    return false;
  }
  std::error_code error;
  for (const std::string& file : oldFiles_) {
    if (Contains(files_, file) || fs::is_directory(fs::symlink_status(target_ / file, error)))
      continue;
    fs::remove(target_ / file, error);
  }
  for (const std::string& file : files_) {
    fs::rename(staging_ / file, target_ / file, error);
    if (error) {
      Fail("cannot put " + Shown(file) + " in place: " + error.message());
      return false;
    }
  }
  if (!WriteMark(target_, files_)) {
    Fail("cannot write " + Shown(kOutputMark));
    return false;
  }
  fs::remove(staging_, error);
  committed_ = true;
  return true;
}

void OutputFolder::Discard() {
  if (staging_.empty()) return;
  std::error_code error;
  for (const std::string& file : files_) fs::remove(staging_ / file, error);
  fs::remove(staging_, error);  // only when empty
  if (madeTarget_) fs::remove(target_, error);
  staging_.clear();
}

}  // namespace simcmd
