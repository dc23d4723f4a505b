#pragma once
// newspaper-play's command line: its options, described by --help, and each
// value checked, so that a bad one is refused naming the option and why.
#include <string>

#include "tools/newspaper-play/Session.h"

namespace play {

// What --help prints.
extern const char* const kUsage;

struct Command {
  Options options;
  bool help = false;           // --help: print kUsage, play nothing
  bool watch = false;          // --watch: reload the plug-in module when it is rebuilt
  bool missionsGiven = false;  // some --complete, so none are completed by default
  bool noMissions = false;     // --complete none
};

// Reads the command line into `command`; what is wrong with it, or nothing.
// `defaultPlugin` is the module to run unless --plugin names another.
std::string ReadCommand(int argc, char** argv, const std::string& defaultPlugin, Command& command);

}  // namespace play
