#pragma once
// A program of ours replaces or removes a file only while it is, byte for
// byte, what the program itself wrote there last; anything else is the
// user's (a file of theirs, or one of ours they have edited since), left
// alone unless they say --force.
//
// The program knows its files by its mark: a small file of its own in the
// folder (".newspaper-sim-files", ".newspaper-play-files") that lists each
// file it wrote there with its size and its XXH3 digest (128 bits). XXH3 is
// no cryptographic hash, and needs none: it tells an edit, a truncation or
// another file of the same size from ours, and no one forges our marks; it
// reads as fast as the disk, so a call log of gigabytes costs about a second.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simcmd {

// "0f3a..." (32 hex digits), or nothing when the file cannot be read.
std::optional<std::string> DigestOf(const std::filesystem::path& file);

// The mark a program keeps in a folder: ".<program>-files".
std::string MarkName(std::string_view program);

// The files the mark of `program` in `folder` lists, each as it was written.
class OwnMark {
 public:
  OwnMark(std::filesystem::path folder, std::string_view program);

  // The file names the mark lists (plain names, right in the folder).
  std::vector<std::string> names() const;
  bool Lists(const std::string& name) const;
  // Whether `name` is a regular file (no link) that is byte for byte what
  // the mark records.
  bool IsOurs(const std::string& name) const;
  // Notes `name` as it is now, as this program's; false when it cannot be read.
  bool Record(const std::string& name);
  // The same for a file still being made elsewhere (staged), to be moved to `name`.
  bool Record(const std::string& name, const std::filesystem::path& file);
  void Forget(const std::string& name);
  // Writes the mark whole or not at all.
  bool Write() const;

  const std::filesystem::path& path() const { return path_; }

 private:
  struct Entry {
    std::uintmax_t size = 0;
    std::string digest;
    std::string name;
  };
  const Entry* Find(const std::string& name) const;

  std::filesystem::path folder_;
  std::filesystem::path path_;
  std::string program_;
  std::vector<Entry> entries_;
};

// For one file the user named (newspaper-play's --record and --calls):
// nothing when `path` may be written (no file is there, or one that is this
// program's own, unchanged), else why not, naming `path` and how to go on.
std::optional<std::string> RefusalToReplace(const std::filesystem::path& path,
                                            std::string_view program);
// Records in the mark of `path`'s folder that this program wrote `path` as
// it is now, so that its next run may replace it; false (and `error` says
// why) when the mark could not be written.
bool RecordOwnFile(const std::filesystem::path& path, std::string_view program, std::string& error);

}  // namespace simcmd
