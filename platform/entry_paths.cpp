#include "platform/entry_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

// An XDG base directory: the variable when it holds an absolute path (as the base directory
// rules say), else the given place in the home directory.
std::filesystem::path XdgDir(const char* variable, const char* underHome) {
  const char* xdg = std::getenv(variable);
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  const std::filesystem::path base = home != nullptr ? std::filesystem::path(home) : ".";
  return base / underHome;
}

}  // namespace

std::string ExecutableDir() {
  std::error_code ec;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : executable.parent_path().string();
}

std::string DefaultConfigDir(const std::string& name) {
  return (XdgDir("XDG_CONFIG_HOME", ".config") / name).string();
}

std::string DefaultDataDir(const std::string& name) {
  return (XdgDir("XDG_DATA_HOME", ".local/share") / name).string();
}

}  // namespace platform
