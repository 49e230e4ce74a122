// A machine in graphics mode with the game-state record fresh, the crosshair's buffer
// allocated and every battle sprite loaded as a plain square of its own colour, so a test can
// tell from the screen which picture went where. The current directory holds the firing
// helicopters' pictures for the load a firing helicopter makes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/heap.h"
#include "platform/interrupts.h"
#include "sprites/battlefield.h"
#include "sprites/crosshair.h"
#include "sprites/game_state.h"
#include "tests/common/scratch_folder.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/mouse.h"

// The colour of each sprite's square.
constexpr int kTankColour = 6;
constexpr int kFlyerColour = 5;
constexpr int kNearFlyerColour = 13;
constexpr int kFiringColour = 4;
constexpr int kSmallBlastColour = 12;
constexpr int kBlastColour = 10;
constexpr int kSmallFlashColour = 15;
constexpr int kBigFlashColour = 9;

class BattlefieldTest : public ToolkitTest {
 protected:
  void SetUp() override { StartBattlefield(platform::VirtualHost::kNoon); }

  // A fresh machine whose clock starts at `clockMs` after midnight.
  void StartBattlefield(std::uint32_t clockMs) {
    StartMachine(384 * 1024, clockMs);
    ResetGameState();
    BindSoundSwitch(&game.soundOn);
    if (dir_.empty()) {
      dir_ = MakeScratchFolder("kelvo-battle");
      ASSERT_FALSE(dir_.empty());
      previousDir_ = std::filesystem::current_path();
    }
    std::filesystem::current_path(dir_);
    WriteBlock("apacstr.oso", Square(60, kFiringColour));
    WriteBlock("Mi24st.oso", Square(60, kFiringColour));

    game.crosshairSave = heap::GetMem(gfx::ImageSize(0, 0, 30, 30));
    game.crosshairColour = 15;
    game.groundSprite = Block(Square(30, kTankColour));
    game.flyerSprite = Block(Square(30, kFlyerColour));
    game.flyerBigSprite = Block(Square(60, kNearFlyerColour));
    game.smallBlastSprite = Block(Square(30, kSmallBlastColour));
    game.blastSprite = Block(Square(60, kBlastColour));
    game.smallFlashSprite = Block(Square(30, kSmallFlashColour));
    game.bigFlashSprite = Block(Square(60, kBigFlashColour));
    DrawBattlefield();
    MouseSetLimits(16, 16, 624, 400);
    PointAt(600, 40, 0);
  }

  void TearDown() override {
    std::filesystem::current_path(previousDir_);
    std::filesystem::remove_all(dir_);
    ToolkitTest::TearDown();
  }

  static void DrawBattlefield() {
    FillSky(0, 0, 639, 400);
    FillGround(0, 260, 639, 479);
  }

  // The pointer at (x, y) with `buttons` down, as the last mouse read saw it.
  static void PointAt(int x, int y, int buttons) {
    platform::SetHostPointer(x, y, buttons);
    MouseRead();
    PlaceCrosshair();
  }

  // A side×side square of one colour as an image block.
  static std::vector<std::uint8_t> Square(int side, int colour) {
    std::vector<std::uint8_t> block(gfx::ImageBytes(side, side));
    std::vector<std::uint8_t> saved(block.size());
    gfx::GetImage(0, 0, side - 1, side - 1, saved.data());
    gfx::SetFillStyle(gfx::kSolidFill, colour);
    gfx::Bar(0, 0, side - 1, side - 1);
    gfx::GetImage(0, 0, side - 1, side - 1, block.data());
    gfx::PutImage(0, 0, saved.data(), gfx::kCopyPut);
    return block;
  }

  static std::uint8_t* Block(const std::vector<std::uint8_t>& bytes) {
    auto* block =
        static_cast<std::uint8_t*>(heap::GetMem(static_cast<std::uint32_t>(bytes.size())));
    std::copy(bytes.begin(), bytes.end(), block);
    return block;
  }

  void WriteBlock(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // How many times the speaker was switched on at `hz`.
  int TonesAt(int hz) {
    int count = 0;
    for (const auto& tone : Host().Tones()) count += tone.hz == hz;
    return count;
  }

  static int Pixel(int x, int y) { return gfx::GetPixel(x, y); }
  // The ground's pattern at (x, y): nothing but yellow and black.
  static bool Ground(int x, int y) { return Pixel(x, y) == gfx::kYellow || Pixel(x, y) == 0; }

  std::filesystem::path dir_, previousDir_;
};
