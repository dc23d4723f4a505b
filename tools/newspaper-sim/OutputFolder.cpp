#include "tools/newspaper-sim/OutputFolder.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <system_error>

#include "tools/scenario/DanglingLink.h"
#include "tools/scenario/Echo.h"
#include "tools/scenario/OwnFiles.h"

namespace simcmd {
namespace fs = std::filesystem;

namespace {

// Sections: names, the staging folder, the output folder.

// ---- Names ----------------------------------------------------------------

constexpr std::string_view kStagingPrefix = ".newspaper-sim-staging-";
constexpr const char* kHowToGoOn = "give a new or empty folder, or --force to write into it anyway";
constexpr const char* kAnotherFolder = "; give a folder you may write into";

// The names of the files a run writes.
bool IsRunFileName(const std::string& name) {
  static const std::regex kPicture("[0-9]+-[A-Za-z0-9_-]+\\.png");
  return name == "transcript.txt" || name == "calls.txt" || name == "contact-sheet.png" ||
         name == "animation.webp" || std::regex_match(name, kPicture);
}

// "a, b and c"
std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return text;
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

// The folder the user named, as an absolute path without links where it
// can be resolved; as written where it cannot (a folder one may not look
// into), so that making it reports the real error.
fs::path Resolved(const std::string& shownAs) {
  std::error_code error;
  const fs::path absolute = fs::absolute(shownAs, error).lexically_normal();
  fs::path resolved = fs::weakly_canonical(absolute, error);
  if (error || resolved.empty()) resolved = absolute;
  if (resolved.filename().empty() && resolved != resolved.root_path())
    resolved = resolved.parent_path();  // "out/"
  return resolved;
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

}  // namespace

// ---- The output folder ----------------------------------------------------

OutputFolder::OutputFolder(const std::string& shownAs, bool force,
                           std::vector<std::string> runFiles)
    : shownAs_(shownAs),
      named_("--out " + (shownAs.empty() ? std::string("\"\"") : Escaped(shownAs))),
      force_(force),
      runFiles_(runFiles.begin(), runFiles.end()) {
  if (!Check() || !Open() || !RefuseForeign()) return;
  std::error_code error;
  staging_ = target_ / (std::string(kStagingPrefix) + std::to_string(::getpid()));
  if (!fs::create_directory(staging_, error)) {
    Fail(named_ + ": cannot write into the folder: " +
         (error ? error.message() : std::string("a folder of that name is in the way")) +
         kAnotherFolder);
    staging_.clear();
  }
}

OutputFolder::~OutputFolder() {
  if (!committed_) Discard();
}

// What the path itself rules out, before anything is made.
bool OutputFolder::Check() {
  if (shownAs_.empty()) {
    Fail(named_ + ": an empty path names no folder; give a folder such as out");
    return false;
  }
  if (const auto dangling = DanglingLinkOn(shownAs_)) {
    Fail(named_ + ": " + *dangling + "; make that folder, or give another");
    return false;
  }
  target_ = Resolved(shownAs_);
  std::error_code error;
  const fs::path here = fs::weakly_canonical(fs::current_path(error), error);
  if (error) {
    Fail(named_ + ": " + error.message());
    return false;
  }
  if (target_ == target_.root_path()) {
    Fail(named_ + ": will not write into the root folder; give a folder of its own");
    return false;
  }
  if (Encloses(target_, here)) {
    Fail(named_ + ": is " +
         (target_ == here ? "the current folder" : "a folder the current folder lies in") +
         "; give a folder of its own, such as out");
    return false;
  }
  const fs::file_status status = fs::status(target_, error);
  if (fs::exists(status) && !fs::is_directory(status)) {
    Fail(named_ + ": is a file, not a folder; give a folder");
    return false;
  }
  return true;
}

// Makes the folder when it is not there, and takes its lock.
bool OutputFolder::Open() {
  std::error_code error;
  if (!fs::is_directory(target_, error)) {
    if (!fs::create_directories(target_, error)) {
      Fail(named_ + ": cannot make the folder: " +
           (error ? error.message() : std::string("something is in the way")) + kAnotherFolder);
      return false;
    }
    madeTarget_ = true;
  }
  lock_ = std::make_unique<FolderLock>(target_, FolderLock::Wait::No);
  if (lock_->busy()) {
    Fail(named_ + ": another newspaper-sim is writing into it; let it end, or give another folder");
    return false;
  }
  if (!lock_->held()) {
    Fail(named_ + ": cannot open the folder: " + lock_->error() + kAnotherFolder);
    return false;
  }
  CleanUpStaleStaging();
  return true;
}

// The folder holds only what an earlier run of ours left, unchanged, or the
// user has said --force. Something other than a file where the run writes
// one would stop it midway, forced or not.
bool OutputFolder::RefuseForeign() {
  const OwnMark mark(target_, kOutputProgram);
  const std::string markName = MarkName(kOutputProgram);
  std::vector<std::string> foreign;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(target_, error)) {
    const std::string name = entry.path().filename().string();
    if (name == markName && entry.is_regular_file(error) && !entry.is_symlink(error)) continue;
    if (mark.IsOurs(name)) {
      oldFiles_.push_back(name);
    } else {
      foreign.push_back(name);
    }
  }
  if (error) {
    Fail(named_ + ": cannot read the folder: " + error.message() + kAnotherFolder);
    return false;
  }
  std::sort(foreign.begin(), foreign.end());
  for (const std::string& name : foreign) {
    const fs::file_status status = fs::symlink_status(target_ / name, error);
    const bool inTheWay =
        name == markName ||
        (runFiles_.count(name) != 0 && !fs::is_regular_file(status) && !fs::is_symlink(status));
    if (inTheWay) {
      Fail(named_ + ": holds " + (fs::is_directory(status) ? "a folder " : "") + Escaped(name) +
           " where " +
           (name == markName ? std::string("newspaper-sim keeps the list of its files")
                             : "this run writes a file of that name") +
           "; move it away, or give a new or empty folder");
      return false;
    }
  }
  if (foreign.empty() || force_) return true;
  Fail(named_ + ": " + ForeignFiles(foreign) + kHowToGoOn);
  return false;
}

// What the folder holds of others', as a refusal says it: first every file
// that --force would replace with the run's own, then what it would leave.
std::string OutputFolder::ForeignFiles(const std::vector<std::string>& foreign) const {
  const OwnMark mark(target_, kOutputProgram);
  const auto whose = [&](const std::string& name) {
    std::error_code error;
    const bool changed =
        mark.Lists(name) && fs::is_regular_file(fs::symlink_status(target_ / name, error));
    return std::string(changed ? "changed since newspaper-sim wrote it"
                               : "not written by newspaper-sim");
  };
  std::vector<std::string> replaced;
  std::vector<std::string> kept;
  for (const std::string& name : foreign) {
    if (runFiles_.count(name) != 0) {
      replaced.push_back(Escaped(name) + " (" + whose(name) + ")");
    } else {
      kept.push_back(name);
    }
  }
  const std::string others =
      kept.empty() ? std::string()
                   : Escaped(kept[0]) + (kept.size() > 1
                                             ? " and " + std::to_string(kept.size() - 1) + " more"
                                             : std::string());
  const std::string stay = kept.size() > 1 ? " as they are" : " as it is";
  if (replaced.empty()) {
    return "holds " + Escaped(kept[0]) + ", " + whose(kept[0]) +
           (kept.size() > 1 ? " (and " + std::to_string(kept.size() - 1) + " more)" : "") +
           ", which --force would leave" + stay + "; move " + (kept.size() > 1 ? "them" : "it") +
           " away, ";
  }
  return "holds files that are not newspaper-sim's own: --force would replace " + Listed(replaced) +
         " with this run's" + (kept.empty() ? std::string() : ", and leave " + others + stay) +
         "; move " + (foreign.size() > 1 ? "them" : "it") + " away, ";
}

// A staging folder is made only under the folder's lock, so while this run
// holds it every one found is a killed run's.
void OutputFolder::CleanUpStaleStaging() {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(target_, error)) {
    if (entry.path().filename().string().starts_with(kStagingPrefix) && entry.is_directory(error) &&
        !entry.is_symlink(error))
      RemoveStaging(entry.path());
  }
}

fs::path OutputFolder::Staged(const std::string& fileName) {
  if (!Contains(files_, fileName)) files_.push_back(fileName);
  return staging_ / fileName;
}

std::string OutputFolder::Shown(const std::string& fileName) const {
  return Escaped((fs::path(shownAs_) / fileName).string());
}

bool OutputFolder::Commit() {
  if (!ok()) return false;
  const HoldSignals held;
  // Should the command die midway, the mark already vouches for every file
  // here, old and new.
  OwnMark both(target_, kOutputProgram);
  for (const std::string& name : both.names()) {
    if (!Contains(oldFiles_, name)) both.Forget(name);
  }
  for (const std::string& file : files_) {
    if (!both.Record(file, staging_ / file)) {
      Fail("cannot read back " + Shown(file));
      return false;
    }
  }
  if (!both.Write()) {
    Fail("cannot write " + Shown(MarkName(kOutputProgram)));
    return false;
  }
  std::error_code error;
  for (const std::string& file : oldFiles_) {
    if (!Contains(files_, file)) fs::remove(target_ / file, error);
  }
  for (const std::string& file : files_) {
    fs::rename(staging_ / file, target_ / file, error);
    if (error) {
      Fail("cannot put " + Shown(file) + " in place: " + error.message());
      return false;
    }
  }
  for (const std::string& file : oldFiles_) {
    if (!Contains(files_, file)) both.Forget(file);
  }
  if (!both.Write()) {
    Fail("cannot write " + Shown(MarkName(kOutputProgram)));
    return false;
  }
  fs::remove(staging_, error);
  committed_ = true;
  return true;
}

void OutputFolder::Discard() {
  if (staging_.empty()) {
    if (madeTarget_ && !committed_) {
      std::error_code error;
      fs::remove(target_, error);  // only when empty
      madeTarget_ = false;
    }
    return;
  }
  std::error_code error;
  for (const std::string& file : files_) fs::remove(staging_ / file, error);
  fs::remove(staging_, error);  // only when empty
  if (madeTarget_) fs::remove(target_, error);
  staging_.clear();
}

}  // namespace simcmd
