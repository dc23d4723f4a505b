#include "sim/PluginModule.h"

#include <dlfcn.h>

#include "sim/Win32StandIns.h"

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

std::string DefaultPluginPath() { return NS_PLUGIN_MODULE_PATH; }

}  // namespace sim
