// The files a player keeps in the browser. The game's folders (the game directory with the data
// files packaged with the page, and the folder that stands in for drive C) live in the page's
// memory; beside each, a store folder on the browser's storage holds a copy of every file the
// game wrote there, brought up to date whenever the game writes or erases one.
#pragma once

#include <string>
#include <vector>

namespace platform::web {

struct KeptFolder {
  std::string live;   // where the game reads and writes
  std::string store;  // the copies, on the browser's storage
};

// Copies every file of each store folder into its live folder, creating both folders and
// replacing the files there: what the player's last run wrote wins over what the page brings.
void RestoreKeptFiles(const std::vector<KeptFolder>& folders);

// Brings the store up to date with the file at `path` (absolute, or relative to the current
// directory): copies it when it exists, removes its copy when it is gone. A copy is written under
// a temporary name and renamed over the old one, so the store never holds half a file. True when
// the store changed; false when `path` lies in no live folder or the store cannot be written.
bool KeepFile(const std::vector<KeptFolder>& folders, const std::string& path);

}  // namespace platform::web
