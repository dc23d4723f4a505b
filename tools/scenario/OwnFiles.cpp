#include "tools/scenario/OwnFiles.h"

#include <fstream>
#include <system_error>

namespace simcmd {
namespace fs = std::filesystem;

namespace {

// A name a list may hold: a file right in the folder, no path.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

bool AbsentOrOurs(const fs::path& path, std::string_view firstLine) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return !fs::exists(path);
  std::string line;
  std::getline(in, line);
  return (line.empty() && in.eof()) || line.starts_with(firstLine);
}

std::vector<std::string> ReadOwnList(const fs::path& list) {
  std::vector<std::string> files;
  std::ifstream in(list, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || !IsPlainName(line) || line == list.filename()) continue;
    files.push_back(line);
  }
  return files;
}

bool WriteOwnList(const fs::path& list, std::string_view header,
                  const std::vector<std::string>& files) {
  const fs::path written = list.string() + ".new";
  {
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    out << header;
    for (const std::string& file : files) out << file << "\n";
    out.close();
    if (!out) return false;
  }
  std::error_code error;
  fs::rename(written, list, error);
  return !error;
}

}  // namespace simcmd
