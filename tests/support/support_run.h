// A fresh machine on the virtual host for each test of the support helpers, in its own empty
// game directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/host/screen.h"
#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"
#include "support/sound_switch.h"
#include "tests/common/scratch_folder.h"

// Starts a simulated machine before each test and clears it away afterwards, leaving tests to act
// on it through files, a restart or graphics mode and to read back its screen and tones. The
// machine, the config and the sound switch work on this object's own members, so changes to
// soundOn count at once, while changes to config need Restart. StartGraphics has to come before
// pixels are drawn.
class SupportRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before the machine starts, so that TearDown can return to it.
    previousDir_ = std::filesystem::current_path();
    dir = MakeScratchFolder("kelvo-support");
    // A failure here skips the test body, but TearDown still runs.
    ASSERT_FALSE(dir.empty());
    config.host = &host;
    config.gameDir = dir.string();
    config.heapBytes = 64 * 1024;
    platform::StartRun(config);
    BindSoundSwitch(&soundOn);
  }

  void TearDown() override {
    // The switch points at a member of this object, so it must be unbound before the object goes.
    BindSoundSwitch(nullptr);
    // The working directory is put back first, so the folder is not in use when it is removed.
    std::filesystem::current_path(previousDir_);
    std::filesystem::remove_all(dir);
  }

  void Restart() { platform::StartRun(config); }

  void WriteFile(const std::string& name, const std::string& content) {
    // Binary mode keeps line ends as given, and the temporary stream closes the file before the
    // method returns.
    std::ofstream(dir / name, std::ios::binary) << content;
  }

  void StartGraphics() {
    // The driver file must be in the game directory before InitGraph looks for it there.
    WriteFile(std::string(gfx::kDriverFileName), std::string(gfx::kDriverFileSignature));
    int driver = gfx::kDriverVga, mode = gfx::kModeVgaHi;
    gfx::InitGraph(driver, mode, "");
    ASSERT_EQ(gfx::GraphResult(), gfx::kGrOk);
  }

  // Row `row` (from 1) of the text screen as it stands.
  static std::string TextRow(int row) {
    std::string text;
    for (int column = 0; column < platform::kTextColumns; ++column) {
      text += static_cast<char>(
          platform::CurrentDisplay().cells[(row - 1) * platform::kTextColumns + column].ch);
    }
    // For a blank row the search finds nothing, and adding one to npos gives 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  static int Pixel(int x, int y) { return platform::CurrentDisplay().pixels[y * gfx::kWidth + x]; }

  // The tones switched on, in order (silences left out).
  std::vector<int> TonesOn() const {
    std::vector<int> tones;
    for (const auto& change : host.Tones()) {
      if (change.hz != 0) tones.push_back(change.hz);
    }
    return tones;
  }

  platform::VirtualHost host;
  platform::MachineConfig config;
  std::filesystem::path dir;
  bool soundOn = true;

 private:
  std::filesystem::path previousDir_;
};
