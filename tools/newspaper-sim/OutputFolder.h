#pragma once
// Writes a run's files into a fresh folder beside the output folder and puts
// it in the output folder's place only when every file was written, so the
// output folder never holds a half-written run.
#include <filesystem>
#include <string>

namespace simcmd {

class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path target);
  ~OutputFolder();  // removes the staging folder unless committed
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // Where a file of the run goes while staged.
  std::filesystem::path Staged(const std::string& fileName) const { return staging_ / fileName; }
  bool WriteText(const std::string& fileName, const std::string& text);
  void Fail(std::string error) {
    if (error_.empty()) error_ = std::move(error);
  }
  // Puts the staged folder in the target's place; false (and the old output
  // kept) when that fails or a write failed before.
  bool Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path staging_;
  bool committed_ = false;
  std::string error_;
};

}  // namespace simcmd
