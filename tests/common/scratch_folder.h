// A fresh, empty folder of its own for a test, under the system's temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

// Makes the folder `prefix-XXXXXX` (the Xs made unique); a test that cannot have one fails.
inline std::filesystem::path MakeScratchFolder(std::string_view prefix) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "no temporary folder for " << prefix;
    return {};
  }
  return pattern;
}

// A fresh folder, removed with everything in it at the end of the test.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view prefix = "kelvo-test")
      : path_(MakeScratchFolder(prefix)) {}
  ~ScratchFolder() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};
