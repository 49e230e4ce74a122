// A fresh machine on the virtual host for each test of the platform services, with its own
// empty game directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"
#include "tests/common/scratch_folder.h"

namespace platform {

class ServiceRun : public ::testing::Test {
 protected:
  explicit ServiceRun(std::uint32_t startTimeOfDayMs = VirtualHost::kNoon)
      : host(startTimeOfDayMs) {}

  void SetUp() override {
    previousDir_ = std::filesystem::current_path();
    dir = MakeScratchFolder("kelvo-svc");
    ASSERT_FALSE(dir.empty());
    config.host = &host;
    config.gameDir = dir.string();
    config.heapBytes = 4096;
    StartRun(config);
  }

  void TearDown() override {
    std::filesystem::current_path(previousDir_);
    std::filesystem::remove_all(dir);
  }

  // Starts the run again after a change of `config`.
  void Restart() { StartRun(config); }

  VirtualHost host;
  MachineConfig config;
  std::filesystem::path dir;

 private:
  std::filesystem::path previousDir_;
};

}  // namespace platform
