/*
 * Decides where a run reads its data and where it keeps its settings and scores. FindGameFolders
 * settles the data folder first, trying the executable's own folder before the shared one, and
 * returns early with a fault if neither has the driver. Later trouble only adds warnings, so a
 * caller checks fault before using the folders. The helpers report file errors as results or text.
 */
#include "shell/game_folders.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/graphics.h"
#include "shell/hall_of_fame.h"

namespace {

namespace fs = std::filesystem;

// Every start needs the graphics driver, so a folder with it holds the game's data.
bool HoldsData(const fs::path& dir) {
  // With an error code passed, a missing or unreadable folder answers false instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(dir / gfx::kDriverFileName, ec);
}

bool Writable(const fs::path& dir) { return access(dir.c_str(), W_OK) == 0; }

// Creates `dir`; the reason it cannot be, or empty.
std::string Create(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!ec && !fs::is_directory(dir)) ec = std::make_error_code(std::errc::not_a_directory);
  return ec ? ec.message() : std::string();
}

// The player's own copy of the table shipped with the game, made once; writable by the
// player whatever the shipped file's rights.
void CopyShippedTable(const fs::path& gameDir, const fs::path& saveDir,
                      std::vector<std::string>& warnings) {
  const fs::path shipped = gameDir / kHiscoreFileName;
  const fs::path own = saveDir / kHiscoreFileName;
  std::error_code ec;
  // A table the player already has is never overwritten, so earned scores survive later starts.
  // Having no shipped table is no fault and gives no warning.
  if (fs::exists(own, ec) || !fs::is_regular_file(shipped, ec)) return;
  fs::copy_file(shipped, own, ec);
  // copy_file carries the source's rights over, so a read-only shipped table would yield a copy
  // that could not be rewritten.
  if (!ec) fs::permissions(own, fs::perms::owner_read | fs::perms::owner_write,
                           fs::perm_options::add, ec);
  if (ec) warnings.push_back("cannot copy " + shipped.string() + " to " + own.string() + ": " +
                             ec.message());
}

}  // namespace

FoundFolders FindGameFolders(const std::string& executableDir, const std::string& configDir,
                             const std::string& dataDir) {
  FoundFolders found;
  const fs::path bin(executableDir);
  // For "/usr/bin" this gives "/usr/share/kelvo". The folder must come without a trailing slash,
  // since parent_path would then strip only the slash.
  const fs::path shared = (bin.parent_path() / "share" / "kelvo").lexically_normal();
  bool installed = false;
  if (HoldsData(bin)) {
    found.folders.gameDir = bin.string();
  } else if (HoldsData(shared)) {
    found.folders.gameDir = shared.string();
    installed = true;
  } else {
    found.fault = "the game's data are missing: neither " + bin.string() + " nor " +
                  shared.string() + " holds " + std::string(gfx::kDriverFileName);
    return found;
  }

  found.folders.configDir = configDir;
  if (const std::string why = Create(configDir); !why.empty())
    found.warnings.push_back("cannot create " + configDir + " (" + why +
                             "): the game's progress will not be saved");

  // An installed game uses the per-user folder even where the shared one is writable. Otherwise
  // saveDir stays empty.
  if (installed || !Writable(found.folders.gameDir)) {
    found.folders.saveDir = dataDir;
    if (const std::string why = Create(dataDir); !why.empty()) {
      found.warnings.push_back("cannot create " + dataDir + " (" + why +
                               "): the hall of fame will not be saved");
    } else {
      CopyShippedTable(found.folders.gameDir, dataDir, found.warnings);
    }
  }
  return found;
}
