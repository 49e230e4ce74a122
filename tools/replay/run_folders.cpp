/*
 * Provides the game and configuration folders of a run and picks where the data files come from.
 * Fresh folders lie side by side in one temporary folder, which the destructor removes with
 * everything in it. Given folders are only made absolute, so they stay valid when the current
 * directory changes.
 */
#include "tools/replay/run_folders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/graphics.h"

namespace replay {

namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
  // mkdtemp replaces the X's in place, so the string that is returned holds the real name.
  std::string pattern = (fs::temp_directory_path() / "kelvo-replay-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw fs::filesystem_error("cannot make a temporary folder", pattern,
                               std::error_code(errno, std::generic_category()));
  return pattern;
}

bool Executable(const fs::directory_entry& entry) {
  constexpr fs::perms kAnyExec =
      fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  return (entry.status().permissions() & kAnyExec) != fs::perms::none;
}

}  // namespace

RunFolders::RunFolders(const fs::path& gameDir, const fs::path& configDir,
                       const fs::path& dataDir) {
  if (gameDir.empty() || configDir.empty()) temporary_ = MakeTemporaryFolder();
  try {
    if (gameDir.empty()) {
      gameDir_ = temporary_ / "game";
      fs::create_directory(gameDir_);
      std::error_code missing;
      // A data folder that cannot be opened leaves the game folder empty instead of throwing.
      for (const fs::directory_entry& entry : fs::directory_iterator(dataDir, missing))
        if (entry.is_regular_file() && !Executable(entry))
          fs::copy_file(entry.path(), gameDir_ / entry.path().filename());
    } else {
      gameDir_ = fs::absolute(gameDir);
    }
    if (configDir.empty()) {
      configDir_ = temporary_ / "config";
      fs::create_directory(configDir_);
    } else {
      configDir_ = fs::absolute(configDir);
    }
  } catch (...) {
    // The destructor does not run when the constructor throws, so the cleanup is done here.
    if (!temporary_.empty()) fs::remove_all(temporary_);
    throw;
  }
}

RunFolders::~RunFolders() {
  if (temporary_.empty()) return;
  std::error_code ignored;
  fs::remove_all(temporary_, ignored);
}

fs::path BuiltDataDir() { return KELVO_GAME_DIR; }

// A runner in /usr/bin looks in /usr/share/kelvo.
fs::path DataDirFor(const fs::path& executableDir) {
  // The game's own rule for an installed game: the graphics driver marks its data.
  const fs::path shared = (executableDir.parent_path() / "share" / "kelvo").lexically_normal();
  std::error_code ec;
  if (!executableDir.empty() && fs::is_regular_file(shared / gfx::kDriverFileName, ec))
    return shared;
  return BuiltDataDir();
}

}  // namespace replay
