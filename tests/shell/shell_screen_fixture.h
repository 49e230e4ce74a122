// A fresh machine in graphics mode for one screen of the shell, with a fresh game-state record,
// the crosshair's buffer, and a folder of the test's own as the current directory (for
// "Hiscores.dat").
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/graphics.h"
#include "platform/heap.h"
#include "platform/interrupts.h"
#include "sprites/crosshair.h"
#include "sprites/game_state.h"
#include "support/sound_switch.h"
#include "tests/common/scratch_folder.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/mouse.h"

// Pixels of `colour` in the rectangle, both corners included.
inline int Count(const Screen& s, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += At(s, x, y) == colour;
  }
  return n;
}

class ShellScreenTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    dir_ = MakeScratchFolder("kelvo-screen");
    ASSERT_FALSE(dir_.empty());
    std::filesystem::current_path(dir_);
    FreshRecord();
  }

  // The game-state record as a run starts it, with the crosshair's buffer and a white
  // crosshair. After StartMachine, for a test that plays several cases.
  void FreshRecord() {
    ResetGameState();
    BindSoundSwitch(&game.soundOn);
    game.crosshairSave = heap::GetMem(gfx::ImageSize(0, 0, 30, 30));
    game.crosshairColour = 15;
  }

  void TearDown() override {
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir_);
    ToolkitTest::TearDown();
  }

  // The pointer rests at (x, y) under the menu's limits with the crosshair drawn there, as the
  // menu leaves it before it opens one of its windows.
  void CrosshairAt(int x, int y) {
    MouseSetLimits(16, 16, 624, 464);
    platform::SetHostPointer(x, y, 0);
    MouseRead();
    PlaceCrosshair();
  }

  // The time (ms) at which the screen under test returned.
  std::uint64_t NowMs() { return Host().NowUs() / kMs; }

  static void WriteFile(const std::string& name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
  }
  static std::string ReadFile(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
  }

  std::filesystem::path dir_;
};
