// The game and configuration folders of one replay run: the ones given, or fresh temporary
// ones that are removed again when the run is over.
#pragma once

#include <filesystem>

namespace replay {

class RunFolders {
 public:
  // An empty `gameDir` makes a fresh copy of the data files in `dataDir` (executables are left
  // out); an empty `configDir` a fresh empty folder. Given folders are used as they are.
  RunFolders(const std::filesystem::path& gameDir, const std::filesystem::path& configDir,
             const std::filesystem::path& dataDir);
  ~RunFolders();
  RunFolders(const RunFolders&) = delete;
  RunFolders& operator=(const RunFolders&) = delete;

  // Absolute.
  const std::filesystem::path& GameDir() const { return gameDir_; }
  const std::filesystem::path& ConfigDir() const { return configDir_; }

 private:
  std::filesystem::path temporary_;  // holds the fresh folders; empty when none was made
  std::filesystem::path gameDir_, configDir_;
};

// Where the build collects the data files the game reads.
std::filesystem::path BuiltDataDir();

// The data files a fresh game folder copies for a runner in `executableDir`: an installed
// runner's share/kelvo beside its bin/ (or games/) when that holds the game's data, else the
// build's.
std::filesystem::path DataDirFor(const std::filesystem::path& executableDir);

}  // namespace replay
