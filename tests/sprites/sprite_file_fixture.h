// A fresh machine in graphics mode whose current directory is an empty temporary folder, and
// image-block files made in it with the kernel's own get-image.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"

class SpriteFileTest : public ::testing::Test {
 protected:
  void SetUp() override { StartMachine(160 * 1024); }

  void TearDown() override {
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir_);
  }

  void StartMachine(std::size_t heapBytes) {
    if (dir_.empty()) {
      dir_ = std::filesystem::temp_directory_path() /
             ("kelvo-sprites-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
      std::filesystem::remove_all(dir_);
      std::filesystem::create_directories(dir_);
      std::ofstream(dir_ / "EGAVGA.BGI", std::ios::binary) << gfx::kDriverFileSignature;
    }
    platform::MachineConfig config;
    config.host = &host_;
    config.gameDir = dir_.string();
    config.configDir = dir_.string();
    config.heapBytes = heapBytes;
    platform::StartRun(config);
    int driver = gfx::kDetect, mode = 0;
    gfx::InitGraph(driver, mode, "");
    ASSERT_EQ(gfx::GraphResult(), gfx::kGrOk);
  }

  // The image block of a w×h picture in `colour` with a white top-left and a light red
  // bottom-right pixel, so that its place on the screen can be told exactly.
  static std::vector<std::uint8_t> TestBlock(int w, int h, int colour) {
    gfx::SetFillStyle(gfx::kSolidFill, colour);
    gfx::Bar(0, 0, w - 1, h - 1);
    gfx::PutPixel(0, 0, 15);
    gfx::PutPixel(w - 1, h - 1, 12);
    std::vector<std::uint8_t> block(gfx::ImageBytes(w, h));
    gfx::GetImage(0, 0, w - 1, h - 1, block.data());
    gfx::ClearDevice();
    return block;
  }

  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(dir_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  void WriteTestFile(const std::string& name, int w, int h, int colour) {
    WriteFile(name, TestBlock(w, h, colour));
  }

  platform::VirtualHost host_;
  std::filesystem::path dir_;
};
