/*
 * Copies files between the live folders and their stores: all of them back in one pass, then
 * single files out as they change. Names ending in .partial are skipped both ways, so an
 * unfinished copy is never restored. Only files directly inside a folder count, not those in its
 * subfolders.
 */
#include "platform/web/kept_files.h"

#include <filesystem>
#include <system_error>

namespace platform::web {

namespace {

namespace fs = std::filesystem;

// A copy being written carries this ending until it is complete.
constexpr const char* kPartialEnding = ".partial";

fs::path Normal(const fs::path& path) {
  std::error_code ec;
  fs::path normal = fs::absolute(path, ec).lexically_normal();
  // A trailing slash leaves an empty file name: "/game/" becomes "/game", which can then equal a
  // file's parent path.
  if (normal.has_parent_path() && normal.filename().empty()) normal = normal.parent_path();
  return normal;
}

bool Partial(const fs::path& name) { return name.extension() == kPartialEnding; }

}  // namespace

void RestoreKeptFiles(const std::vector<KeptFolder>& folders) {
  for (const KeptFolder& folder : folders) {
    std::error_code ec;
    fs::create_directories(folder.live, ec);
    fs::create_directories(folder.store, ec);
    for (fs::directory_iterator it(folder.store, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file() || Partial(it->path())) continue;
      // Kept apart from `ec`, which ends the loop: one failed copy does not stop the rest.
      std::error_code copyError;
      fs::copy_file(it->path(), fs::path(folder.live) / it->path().filename(),
                    fs::copy_options::overwrite_existing, copyError);
    }
  }
}

bool KeepFile(const std::vector<KeptFolder>& folders, const std::string& path) {
  const fs::path file = Normal(path);
  for (const KeptFolder& folder : folders) {
    if (file.parent_path() != Normal(folder.live) || Partial(file.filename())) continue;
    const fs::path kept = fs::path(folder.store) / file.filename();
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
      // Erased: so is the copy (nothing to do when there was none).
      return fs::remove(kept, ec);
    }
    fs::path partial = kept;
    partial += kPartialEnding;
    // A false result alone may just mean the folder already exists; only `ec` tells a failure.
    if (!fs::create_directories(folder.store, ec) && ec) return false;
    if (!fs::copy_file(file, partial, fs::copy_options::overwrite_existing, ec)) {
      fs::remove(partial, ec);
      return false;
    }
    fs::rename(partial, kept, ec);
    if (ec) {
      fs::remove(partial, ec);
      return false;
    }
    return true;
  }
  return false;
}

}  // namespace platform::web
