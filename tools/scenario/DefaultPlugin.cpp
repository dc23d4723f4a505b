/*
 * Finds the running program's own file through /proc/self/exe and joins the module's relative path
 * to its folder, or uses sim::DefaultPluginPath() when that link cannot be read.
 */
#include "tools/scenario/DefaultPlugin.h"

#include <filesystem>
#include <system_error>

#include "sim/PluginModule.h"

namespace simcmd {

std::string DefaultPluginModule(const std::string& fromProgram) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return sim::DefaultPluginPath();
  return (program.parent_path() / fromProgram).lexically_normal().string();
}

}  // namespace simcmd
