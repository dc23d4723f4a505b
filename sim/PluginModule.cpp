#include "sim/PluginModule.h"

#ifdef _WIN32
// On Windows the loader does it all, as for the game: LoadLibraryA runs the
// module's static set-up and its DllMain (under the loader lock), FreeLibrary
// the detach notification and the static clean-up.
#include <string>

#include "Win32.h"

namespace sim {

PluginModule::PluginModule(const std::string& path) {
  handle_ = LoadLibraryA(path.c_str());
  if (handle_ == nullptr) {
    error_ = "LoadLibraryA(" + path + ") failed with error " + std::to_string(GetLastError());
  }
}

PluginModule::~PluginModule() {
  if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
}

// The build machine's path, as Wine shows it on drive Z:.
std::string LoaderPath(const std::string& buildPath) {
  std::string path = buildPath;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path.starts_with('\\') ? "Z:" + path : path;
}

std::string DefaultPluginPath() { return LoaderPath(NS_PLUGIN_MODULE_PATH); }

}  // namespace sim

#else  // the simulator on Linux

#include <dlfcn.h>

#include "Win32.h"

namespace sim {
namespace {
using Entry = decltype(&DllMain);
void CallEntry(void* entry, void* module, DWORD reason) {
  reinterpret_cast<Entry>(entry)(static_cast<HINSTANCE>(module), reason, nullptr);
}
}  // namespace

PluginModule::PluginModule(const std::string& path) {
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    error_ = why != nullptr ? why : "dlopen failed";
    return;
  }
  entry_ = dlsym(handle_, "DllMain");
  if (entry_ == nullptr) {
    error_ = "the module has no DllMain";
    dlclose(handle_);
    handle_ = nullptr;
    return;
  }
  CallEntry(entry_, handle_, DLL_PROCESS_ATTACH);
}

PluginModule::~PluginModule() {
  if (handle_ == nullptr) return;
  CallEntry(entry_, handle_, DLL_PROCESS_DETACH);
  dlclose(handle_);
}

std::string LoaderPath(const std::string& buildPath) { return buildPath; }

std::string DefaultPluginPath() { return NS_PLUGIN_MODULE_PATH; }

}  // namespace sim

#endif  // _WIN32
