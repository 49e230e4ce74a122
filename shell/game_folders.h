// Where the game's files live on this machine. The data files lie beside the executable (the
// build tree, a game unpacked into one folder) or in share/kelvo beside the bin/ that holds it
// (an installed game). The progress file lives in the per-user configuration folder. The hall
// of fame lives in the game directory, unless that is an installed game's shared folder or
// cannot be written: then in the per-user data folder, started from the table shipped with the
// game if there is one.
#pragma once

#include <string>
#include <vector>

struct GameFolders {
  std::string gameDir;    // the data files; the run's current directory
  std::string configDir;  // kelvo.cfg
  std::string saveDir;    // Hiscores.dat; empty: the game directory
};

struct FoundFolders {
  GameFolders folders;
  std::string fault;                  // why the game cannot start (its data are missing)
  std::vector<std::string> warnings;  // what will not be saved; the game runs on
};

// Finds the folders for the executable in `executableDir`, with the per-user folders given,
// and creates the per-user ones (copying the shipped hall of fame into `dataDir`).
FoundFolders FindGameFolders(const std::string& executableDir, const std::string& configDir,
                             const std::string& dataDir);
