#pragma once
// A program of ours replaces or removes only a file it wrote itself, never a
// user's. It knows its own files in one of two ways: a text file by its
// first line, which the program always writes the same way (a recording, a
// call log), and the files of a folder by the list of them, its own mark,
// that it keeps in the folder (newspaper-sim's output folder).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace simcmd {

// Whether `path` may be written: no file is there, or one that starts with
// `firstLine` (the program's own), or an empty one. Any other file is the user's.
bool AbsentOrOurs(const std::filesystem::path& path, std::string_view firstLine);

// The plain file names (no folder, not the list itself) that a list of ours
// names, one a line; comment lines ('#') and anything else are ignored.
std::vector<std::string> ReadOwnList(const std::filesystem::path& list);
// Writes the list whole or not at all: `header` (comment lines), then the names.
bool WriteOwnList(const std::filesystem::path& list, std::string_view header,
                  const std::vector<std::string>& files);

}  // namespace simcmd
