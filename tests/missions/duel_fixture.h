// A fresh machine in graphics mode for the duel's own steps: a fresh game-state record with the
// built sprites of the duel and its flashes, a white aim line, and a folder of the test's own
// as the current directory holding the set-up screen's picture.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "missions/duel.h"
#include "platform/program_end.h"
#include "sprites/game_state.h"
#include "sprites/sprite_loader.h"
#include "support/sound_switch.h"
#include "tests/common/scratch_folder.h"
#include "tests/toolkit/toolkit_fixture.h"

class DuelTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    dir_ = MakeScratchFolder("kelvo-duel");
    ASSERT_FALSE(dir_.empty());
    std::filesystem::copy_file(std::filesystem::path(KELVO_GAME_DIR) / "dmintro.ouu",
                               dir_ / "dmintro.ouu");
    std::filesystem::current_path(KELVO_GAME_DIR);
    FreshRecord();
    std::filesystem::current_path(dir_);
  }

  void TearDown() override {
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir_);
    ToolkitTest::TearDown();
  }

  // The record as the duel has it once its sprites are loaded; both sides played by persons.
  static void FreshRecord() {
    ResetGameState();
    BindSoundSwitch(&game.soundOn);
    game.crosshairColour = 15;
    LoadSprite(game.smallFlashSprite, "mvybv.omo");
    LoadSprite(game.bigFlashSprite, "svybv.oso");
    LoadDuelSprites();
    game.usHuman = true;
    game.iraqHuman = true;
  }

  // Runs a step of the duel as a program: true when it ended the program (exit code 0).
  static bool EndsTheProgram(const std::function<void()>& step) {
    bool returned = false;
    const int code = platform::RunProgram([&] {
      step();
      returned = true;
    });
    EXPECT_EQ(code, 0);
    return !returned;
  }

  std::uint64_t NowMs() { return Host().NowUs() / kMs; }

  std::filesystem::path dir_;
};
