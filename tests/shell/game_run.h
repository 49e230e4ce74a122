// Whole runs of the game through the replay runner, in a game directory of the test's own
// (holding the driver file) and a fresh configuration directory for the progress file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/host/screen.h"
#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"
#include "tests/common/scratch_folder.h"
#include "tools/replay/observations.h"
#include "tools/replay/replay.h"

class GameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    root = MakeScratchFolder("kelvo-shell");
    ASSERT_FALSE(root.empty());
    gameDir = root / "game";
    configDir = root / "config";
    std::filesystem::create_directories(gameDir);
    std::filesystem::create_directories(configDir);
    WriteFile(gameDir / "EGAVGA.BGI", std::string(gfx::kDriverFileSignature));
    options.program = *replay::FindProgram("kelvo");
    options.gameDir = gameDir.string();
    options.configDir = configDir.string();
    options.seed = 1;
    options.maxTimeMs = 60'000;
  }

  void TearDown() override { std::filesystem::remove_all(root); }

  void UseEdition(const char* name) { options.program = *replay::FindProgram(name); }

  static void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
  }
  // The Iraq mission left at once in this game folder, which holds none of its pictures: each
  // missing picture's message and the two briefing pages wait for a click, and the key that
  // ends the battlefield's message breaks off the battle at its first tick, so the mission
  // returns with no result screen. Takes 1250 ms of the script's clock after the menu's click.
  static constexpr const char* kIraqLeftAtOnce =
      "wait 300\nclick left\nwait 300\nclick left\nwait 300\nclick left\nwait 300\nkey x\n";
  static constexpr std::uint64_t kIraqLeftAtOnceMs = 1250;

  std::filesystem::path ProgressFile() const { return configDir / "kelvo.cfg"; }
  void WriteProgress(const std::string& content) { WriteFile(ProgressFile(), content); }
  std::string Progress() const { return ReadFile(ProgressFile()); }

  // Script lines (the replay runner's language) and looks at given times.
  void Script(const std::string& text) {
    replay::ParsedScript parsed = replay::ParseScript(text, root);
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front().ToString();
    script = std::move(parsed.script);
  }
  void Look(std::uint64_t atMs, std::function<void()> look) {
    script.AddCall(atMs, std::move(look));
  }

  replay::ReplayResult Play() {
    result = replay::RunReplay(options, script);
    return result;
  }

  // The text screen's row (from 1) as UTF-8 with trailing blanks trimmed.
  static std::string Row(int row) {
    std::istringstream lines(replay::TextScreen());
    std::string line;
    for (int i = 0; i < row; ++i) std::getline(lines, line);
    return line;
  }
  // The colours of a row's cells from `column` (from 1) for `count` cells.
  static std::vector<int> Colours(int row, int column, int count) {
    std::vector<int> colours;
    for (int i = 0; i < count; ++i) {
      colours.push_back(platform::CurrentDisplay()
                            .cells[(row - 1) * platform::kTextColumns + column - 1 + i]
                            .colour);
    }
    return colours;
  }
  // Whether the `count` cells of a row from `column` all have `colour`.
  static bool AllColour(int row, int column, int count, int colour) {
    for (int c : Colours(row, column, count)) {
      if (c != colour) return false;
    }
    return true;
  }

  // A fresh screen, black, with only `text` on it at (x, y) in `colour`, in `font` at `size`,
  // left and top justified: what the game's texts are compared with. The game's last screen
  // is gone afterwards.
  std::array<std::uint8_t, gfx::kWidth * gfx::kHeight> TextAlone(int x, int y, int font, int size,
                                                                 int colour,
                                                                 const std::string& text) const {
    platform::VirtualHost host;
    platform::MachineConfig config;
    config.host = &host;
    platform::StartRun(config);
    int driver = gfx::kDriverVga, mode = gfx::kModeVgaHi;
    gfx::InitGraph(driver, mode, gameDir.string());
    gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
    gfx::SetTextStyle(font, gfx::kHorizontalDir, size);
    gfx::SetColor(colour);
    gfx::OutTextXY(x, y, text);
    return platform::CurrentDisplay().pixels;
  }

  // The value of a name in the program's state report.
  std::string State(const std::string& name) const {
    std::istringstream lines(options.program.state());
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind(name + "=", 0) == 0) return line.substr(name.size() + 1);
    }
    return "(missing)";
  }

  std::filesystem::path root, gameDir, configDir;
  replay::ReplayOptions options;
  replay::Script script;
  replay::ReplayResult result;
};
