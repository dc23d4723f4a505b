/*
 * Reads and writes whole files in binary mode, so that line endings and other bytes pass through
 * unchanged.
 */
#include "tests/support/FileText.h"

#include <fstream>
#include <sstream>

namespace testsupport {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace testsupport
