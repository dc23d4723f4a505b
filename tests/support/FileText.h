#pragma once
// A file's bytes as text, for tests that look at what a program wrote.
#include <filesystem>
#include <string>

namespace testsupport {

// The whole file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

}  // namespace testsupport
