// A fresh machine on the virtual host for each input of a fuzz target, in a folder of the
// process's own that serves as game and configuration directory (and becomes the current
// one: give the fuzzer absolute paths).
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"

namespace fuzz {

class FuzzMachine {
 public:
  FuzzMachine() {
    // In memory where there is such a folder: every input saves a file, flushed to the disk.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "kelvo-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
  }
  ~FuzzMachine() {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(dir_, ignored);
  }

  // A new run; a program that waits longer than `maxTimeMs` of virtual time is stopped.
  void Start(std::size_t heapBytes = 128 * 1024, std::uint64_t maxTimeMs = 60'000) {
    host_.emplace(platform::VirtualHost::kNoon);
    host_->SetTimeLimitUs(maxTimeMs * 1000);
    platform::MachineConfig config;
    config.host = &*host_;
    config.gameDir = dir_.string();
    config.configDir = dir_.string();
    config.heapBytes = heapBytes;
    config.seedFixed = true;
    platform::StartRun(config);
  }

  void Write(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream(dir_ / name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  const std::filesystem::path& Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::optional<platform::VirtualHost> host_;
};

}  // namespace fuzz
