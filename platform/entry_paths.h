// Where a program's files live on this machine, for the programs' entry points.
#pragma once

#include <string>

namespace platform {

// The directory of the running executable (the game directory of an installed game); empty
// when the system does not tell it.
std::string ExecutableDir();
// $XDG_CONFIG_HOME/<name>, else ~/.config/<name>: a program's per-user configuration directory
// (for the game, the stand-in for the root of drive C).
std::string DefaultConfigDir(const std::string& name);
// $XDG_DATA_HOME/<name>, else ~/.local/share/<name>: a program's per-user data directory.
std::string DefaultDataDir(const std::string& name);

}  // namespace platform
