/*
 * Checks where the program looks for its folders: configuration and data under the XDG variables
 * or else under HOME, and the folder of the running executable. The folder tests change the
 * process environment through a scoped guard, whose nested lifetimes undo the changes in reverse
 * order.
 */
#include "platform/entry_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {
namespace {

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string because the pointer from getenv may not outlive the setenv below.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  // Empty optional means the variable was not set, which differs from set to "".
  std::optional<std::string> old_;
};

TEST(EntryPaths, ConfigDirFollowsXdgElseHome) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/cfg");
    EXPECT_EQ(DefaultConfigDir("kelvo"), "/tmp/cfg/kelvo");
  }
  // The cast gives the list one element type; a bare nullptr would not compile here.
  for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    ScopedEnv xdg("XDG_CONFIG_HOME", ignored);
    EXPECT_EQ(DefaultConfigDir("kelvo"), "/home/player/.config/kelvo");
  }
}

TEST(EntryPaths, DataDirFollowsXdgElseHome) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/tmp/data");
    EXPECT_EQ(DefaultDataDir("kelvo"), "/tmp/data/kelvo");
  }
  for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    ScopedEnv xdg("XDG_DATA_HOME", ignored);
    EXPECT_EQ(DefaultDataDir("kelvo"), "/home/player/.local/share/kelvo");
  }
}

TEST(EntryPaths, ExecutableDirHoldsTheRunningProgram) {
  const std::string dir = ExecutableDir();
  // Stops here because an empty folder would make the next check search the current one.
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "platform_tests"));
}

}  // namespace
}  // namespace platform
