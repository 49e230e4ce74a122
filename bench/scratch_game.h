// A fresh copy of the built game directory and an empty configuration folder beside it, so a
// bench's run leaves the build's files as they were; gone with the object.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

struct ScratchGame {
  std::filesystem::path root;
  explicit ScratchGame(const std::filesystem::path& gameDir) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvo-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    root = pattern;
    std::filesystem::copy(gameDir, root / "game", std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root / "config");
  }
  ~ScratchGame() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  ScratchGame(const ScratchGame&) = delete;
  ScratchGame& operator=(const ScratchGame&) = delete;
};
