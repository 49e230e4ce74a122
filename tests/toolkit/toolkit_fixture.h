// A fresh machine in graphics mode for each toolkit test, with the mouse driver reset, and
// helpers that schedule the player's keys and clicks at virtual times.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/host/screen.h"
#include "platform/interrupts.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"
#include "support/sound_switch.h"
#include "tests/common/scratch_folder.h"
#include "toolkit/mouse.h"

using Screen = std::array<std::uint8_t, gfx::kWidth * gfx::kHeight>;

inline Screen Now() { return platform::CurrentDisplay().pixels; }
inline int At(const Screen& screen, int x, int y) { return screen[y * gfx::kWidth + x]; }

inline constexpr kbd::Keystroke kHomeKey = kbd::ExtendedKey(kbd::kHome);
inline constexpr kbd::Keystroke kEndKey = kbd::ExtendedKey(kbd::kEnd);
inline constexpr kbd::Keystroke kLeftKey = kbd::ExtendedKey(kbd::kLeft);
inline constexpr kbd::Keystroke kRightKey = kbd::ExtendedKey(kbd::kRight);
inline constexpr kbd::Keystroke kDeleteKey = kbd::ExtendedKey(kbd::kDelete);
inline constexpr kbd::Keystroke kF1Key = kbd::ExtendedKey(kbd::kF1);
inline constexpr kbd::Keystroke kBackspaceKey = kbd::CharKey(kbd::kBackspace);
inline constexpr kbd::Keystroke kEnterKey = kbd::CharKey(kbd::kEnter);
inline constexpr kbd::Keystroke kEscKey = kbd::CharKey(kbd::kEsc);

class ToolkitTest : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kMs = 1000;

  void SetUp() override { StartMachine(384 * 1024); }
  void TearDown() override {
    BindSoundSwitch(nullptr);
    if (!driverDir_.empty()) std::filesystem::remove_all(driverDir_);
  }

  void StartMachine(std::size_t heapBytes, std::uint32_t clockMs = platform::VirtualHost::kNoon,
                    const platform::FileFault& fileFault = {}) {
    host_ = std::make_unique<platform::VirtualHost>(clockMs);
    // A dialog that never ends fails its test instead of hanging it.
    host_->SetTimeLimitUs(120'000 * kMs);
    platform::MachineConfig config;
    config.host = host_.get();
    config.heapBytes = heapBytes;
    config.fileFault = fileFault;
    platform::StartRun(config);
    ResetMouseLayer();
    soundOn_ = true;
    BindSoundSwitch(&soundOn_);

    // The driver file in a folder of this test's own: tests run in parallel processes.
    if (driverDir_.empty()) {
      driverDir_ = MakeScratchFolder("kelvo-toolkit");
      ASSERT_FALSE(driverDir_.empty());
      std::ofstream(driverDir_ / std::string(gfx::kDriverFileName), std::ios::binary)
          << gfx::kDriverFileSignature;
    }
    int driver = gfx::kDriverVga;
    int mode = gfx::kModeVgaHi;
    gfx::InitGraph(driver, mode, driverDir_.string());
    ASSERT_EQ(gfx::GraphResult(), gfx::kGrOk);
    ASSERT_TRUE(MouseReset());
  }

  platform::VirtualHost& Host() { return *host_; }

  void Key(std::uint64_t atMs, kbd::Keystroke key) {
    host_->At(atMs * kMs, [key] { kbd::PushKey(key); });
  }
  void Key(std::uint64_t atMs, std::uint8_t ch) { Key(atMs, kbd::CharKey(ch)); }
  // The keys 20 ms apart from `fromMs` on, so that each finds the dialog waiting (a beep
  // takes 10 ms, and keys typed meanwhile are thrown away); returns the time after the last.
  static constexpr std::uint64_t kKeyIntervalMs = 20;
  std::uint64_t Keys(std::uint64_t fromMs, const std::vector<kbd::Keystroke>& keys) {
    for (const kbd::Keystroke& key : keys) {
      Key(fromMs, key);
      fromMs += kKeyIntervalMs;
    }
    return fromMs;
  }

  // The host's pointer at (x, y) with `buttons` down (bit 0 left, 1 right, 2 middle).
  void Pointer(std::uint64_t atMs, int x, int y, int buttons) {
    host_->At(atMs * kMs, [x, y, buttons] { platform::SetHostPointer(x, y, buttons); });
  }
  // Press at (x, y), hold 50 ms, release where `releaseX`, `releaseY` say.
  void Click(std::uint64_t atMs, int x, int y, int buttons = 1) {
    Click(atMs, x, y, buttons, x, y);
  }
  void Click(std::uint64_t atMs, int x, int y, int buttons, int releaseX, int releaseY) {
    Pointer(atMs, x, y, buttons);
    Pointer(atMs + 50, releaseX, releaseY, 0);
  }

  // The screen as it is at `atMs`, taken while the program waits there.
  std::shared_ptr<Screen> ScreenAt(std::uint64_t atMs) {
    auto screen = std::make_shared<Screen>();
    host_->At(atMs * kMs, [screen] { *screen = platform::CurrentDisplay().pixels; });
    return screen;
  }
  // Fills the screen with a pattern of all 16 colours, so a restore that is off by a pixel or
  // a colour shows.
  static void PaintBackdrop() {
    for (int y = 0; y < gfx::kHeight; ++y) {
      for (int x = 0; x < gfx::kWidth; ++x) gfx::PutPixel(x, y, (x * 7 + y * 3 + x / 5) % 16);
    }
  }

  bool soundOn_ = true;

 private:
  std::unique_ptr<platform::VirtualHost> host_;
  std::filesystem::path driverDir_;
};
