#include "platform/entry_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace platform {

std::string ExecutableDir() {
  std::error_code ec;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : executable.parent_path().string();
}

std::string DefaultConfigDir(const std::string& name) {
  // Only an absolute XDG_CONFIG_HOME counts, as the base directory rules say.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return (std::filesystem::path(xdg) / name).string();
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  const std::filesystem::path base = home != nullptr ? std::filesystem::path(home) : ".";
  return (base / ".config" / name).string();
}

}  // namespace platform
