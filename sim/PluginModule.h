#pragma once
// Loads a plug-in build the way the game's script host loads an .asi: the
// library's static set-up runs, then its entry point with the attach
// notification; unloading sends the detach notification and unloads the
// library, running its static clean-up. Every load starts from fresh globals.
// On Windows the system loader does all of this (LoadLibraryA, FreeLibrary);
// on Linux dlopen loads the module and the entry point is called by name.
#include <string>

namespace sim {

class PluginModule {
 public:
  explicit PluginModule(const std::string& path);
  ~PluginModule();
  PluginModule(const PluginModule&) = delete;
  PluginModule& operator=(const PluginModule&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  // Why loading failed, when it did.
  const std::string& error() const { return error_; }

 private:
  void* handle_ = nullptr;
  void* entry_ = nullptr;  // the module's DllMain
  std::string error_;
};

// Where the build put the simulator's plug-in module.
std::string DefaultPluginPath();
// A path of the build machine as this host's loader takes it: on Windows (under
// Wine) on drive Z: with backslashes; on Linux as it is.
std::string LoaderPath(const std::string& buildPath);

}  // namespace sim
