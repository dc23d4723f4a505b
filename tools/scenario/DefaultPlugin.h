#pragma once
// The plug-in module a program runs unless told otherwise: the one built
// with it, found where the build puts it relative to the program itself, so
// that a checkout moved elsewhere still runs.
#include <string>

namespace simcmd {

// `fromProgram`: the module's path relative to the program's folder, as the
// build laid them out (NS_PLUGIN_FROM_PROGRAM).
std::string DefaultPluginModule(const std::string& fromProgram);

}  // namespace simcmd
