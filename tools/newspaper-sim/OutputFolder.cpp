#include "tools/newspaper-sim/OutputFolder.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

namespace simcmd {
namespace fs = std::filesystem;

namespace {
fs::path Beside(const fs::path& target, const std::string& suffix) {
  fs::path absolute = fs::absolute(target).lexically_normal();
  if (absolute.filename().empty()) absolute = absolute.parent_path();
  // Appended, not "." + name: GCC 12 at -O3 warns falsely on that (-Wrestrict).
  std::string name = ".";
  name.append(absolute.filename().string()).append(suffix).append(std::to_string(::getpid()));
  return absolute.parent_path() / name;
}
}  // namespace

OutputFolder::OutputFolder(fs::path target)
    : target_(fs::absolute(std::move(target)).lexically_normal()), staging_(Beside(target_, ".staging-")) {
  if (target_.filename().empty()) target_ = target_.parent_path();
  std::error_code error;
  fs::remove_all(staging_, error);
  if (!fs::create_directories(staging_, error)) Fail("cannot make " + staging_.string() + ": " + error.message());
}

OutputFolder::~OutputFolder() {
  if (committed_) return;
  std::error_code error;
  fs::remove_all(staging_, error);
}

bool OutputFolder::WriteText(const std::string& fileName, const std::string& text) {
  std::ofstream file(Staged(fileName), std::ios::binary);
  file << text;
  file.close();
  if (!file) Fail("cannot write " + Staged(fileName).string());
  return ok();
}

bool OutputFolder::Commit() {
  if (!ok()) return false;
  std::error_code error;
  const fs::path old = Beside(target_, ".old-");
  const bool hadOld = fs::exists(target_, error);
  if (hadOld) {
    fs::remove_all(old, error);
    fs::rename(target_, old, error);
    if (error) {
      Fail("cannot move the old " + target_.string() + " aside: " + error.message());
      return false;
    }
  }
  fs::rename(staging_, target_, error);
  if (error) {
    Fail("cannot put the run in " + target_.string() + ": " + error.message());
    if (hadOld) fs::rename(old, target_, error);
    return false;
  }
  committed_ = true;
  if (hadOld) fs::remove_all(old, error);
  return true;
}

}  // namespace simcmd
