// Whole runs of the game through the replay runner, in a game folder of the test's own (holding
// the driver file, and the game's data files where a test wants them) and a fresh configuration
// folder for the progress file; what a run showed and left, read back: the state report and the
// state files its script wrote, the screen as palette indices, the text screen's rows.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/host/rendered_frame.h"
#include "platform/host/screen.h"
#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"
#include "tests/common/scratch_folder.h"
#include "tests/replay/replay_test_support.h"
#include "tools/replay/observations.h"
#include "tools/replay/replay.h"
#include "tools/replay/run_folders.h"

// A screen as palette indices: the graphics screen as the game drew it, or a picture of what
// the player saw (a rendered frame or a PNG shot), each pixel taken back to its palette entry.
class PaletteScreen {
 public:
  // Width 0: nothing was looked at, or the shot could not be read.
  PaletteScreen() = default;

  // The graphics screen's pixels now, without the pointer.
  static PaletteScreen Shown() {
    PaletteScreen screen(gfx::kWidth, gfx::kHeight);
    const auto& pixels = platform::CurrentDisplay().pixels;
    for (std::size_t i = 0; i < pixels.size(); ++i) screen.colours_[i] = pixels[i];
    return screen;
  }
  // The picture the player sees now: the pointer drawn while it is shown, the text screen's
  // cursor left out.
  static PaletteScreen Rendered() {
    platform::Frame frame;
    platform::RenderFrame(frame, false);
    return FromRgb(frame.width, frame.height,
                   [&frame](int x, int y) { return frame.rgb[y * frame.width + x]; });
  }
  // A PNG shot as read back.
  static PaletteScreen Of(const replay::testing::Picture& picture) {
    return FromRgb(picture.width, picture.height,
                   [&picture](int x, int y) { return picture.At(x, y); });
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The palette entry at (x, y); -1 for a colour of no entry or a place off the screen.
  int At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
    return colours_[static_cast<std::size_t>(y) * width_ + x];
  }
  // Pixels of `colour` in the rectangle, both corners included.
  int Count(int x1, int y1, int x2, int y2, int colour) const {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) count += At(x, y) == colour;
    }
    return count;
  }

 private:
  PaletteScreen(int width, int height)
      : width_(width), height_(height), colours_(static_cast<std::size_t>(width) * height, -1) {}

  template <typename RgbAt>
  static PaletteScreen FromRgb(int width, int height, RgbAt rgbAt) {
    PaletteScreen screen(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint32_t rgb = rgbAt(x, y);
        for (int c = 0; c < 16; ++c) {
          if (platform::kPalette[c] == rgb) {
            screen.colours_[static_cast<std::size_t>(y) * width + x] = static_cast<std::int8_t>(c);
            break;
          }
        }
      }
    }
    return screen;
  }

  int width_ = 0, height_ = 0;
  std::vector<std::int8_t> colours_;
};

// A fresh machine on `host` in the game's graphics mode with a black screen, for drawing what a
// run's screen is compared with. The last run's screen is gone afterwards.
inline void StartBlankScreen(platform::VirtualHost& host, const std::filesystem::path& driverDir) {
  platform::MachineConfig config;
  config.host = &host;
  platform::StartRun(config);
  int driver = gfx::kDriverVga, mode = gfx::kModeVgaHi;
  gfx::InitGraph(driver, mode, driverDir.string());
}

class GameRun : public ::testing::Test {
 protected:
  // Where a run finds its pictures and sprites: the test's own game folder with the driver file
  // alone (a test copies in what it wants), the same with every data file of the build copied
  // in, or a fresh copy of the build's folder that the runner makes for each run.
  enum class GameFolder { kDriverOnly, kDataFilesCopied, kBuilt };

  // A run stops at `maxTimeMs` of virtual time, ended or not.
  explicit GameRun(GameFolder folder = GameFolder::kDriverOnly, std::uint64_t maxTimeMs = 60'000)
      : folder_(folder), maxTimeMs_(maxTimeMs) {}

  void SetUp() override {
    root = MakeScratchFolder("kelvo-run");
    ASSERT_FALSE(root.empty());
    gameDir = root / "game";
    configDir = root / "config";
    std::filesystem::create_directories(gameDir);
    std::filesystem::create_directories(configDir);
    WriteFile(gameDir / "EGAVGA.BGI", std::string(gfx::kDriverFileSignature));
    if (folder_ == GameFolder::kDataFilesCopied) {
      // The programs beside them are left out.
      for (const auto& entry : std::filesystem::directory_iterator(replay::BuiltDataDir())) {
        const bool program = (entry.status().permissions() & std::filesystem::perms::owner_exec) !=
                             std::filesystem::perms::none;
        if (entry.is_regular_file() && !program) CopyDataFile(entry.path().filename().string());
      }
    }
    options.program = *replay::FindProgram("kelvo");
    options.gameDir = folder_ == GameFolder::kBuilt ? "" : gameDir.string();
    options.configDir = configDir.string();
    options.seed = 1;
    options.maxTimeMs = maxTimeMs_;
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

  // A data file as the build made it, and the same put into the game folder, over whatever
  // stands there.
  static std::string BuiltDataFile(const std::string& name) {
    return ReadFile(replay::BuiltDataDir() / name);
  }
  void CopyDataFile(const std::string& name) const {
    std::filesystem::copy_file(replay::BuiltDataDir() / name, gameDir / name,
                               std::filesystem::copy_options::overwrite_existing);
  }

  std::filesystem::path ProgressFile() const { return configDir / "kelvo.cfg"; }
  void WriteProgress(const std::string& content) { WriteFile(ProgressFile(), content); }
  std::string Progress() const { return ReadFile(ProgressFile()); }

  std::filesystem::path HallOfFameFile() const { return gameDir / "Hiscores.dat"; }
  // One entry of the hall of fame's file: the score in two bytes, low first, and the name as a
  // length byte and 20 characters, padded with zeros.
  static std::string HallOfFameEntry(int score, const std::string& name) {
    std::string entry{static_cast<char>(score & 0xFF), static_cast<char>(score >> 8),
                      static_cast<char>(name.size())};
    return entry + name + std::string(20 - name.size(), '\0');
  }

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

  // A PNG shot that a `shot` line wrote, as palette indices; a shot of the whole graphics
  // screen is expected.
  PaletteScreen Shot(const std::string& file) const {
    const PaletteScreen screen = PaletteScreen::Of(replay::testing::ReadPng(root / file));
    EXPECT_EQ(screen.Width(), 640) << file;
    return screen;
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
  PaletteScreen TextAlone(int x, int y, int font, int size, int colour,
                          const std::string& text) const {
    platform::VirtualHost host;
    StartBlankScreen(host, gameDir);
    gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
    gfx::SetTextStyle(font, gfx::kHorizontalDir, size);
    gfx::SetColor(colour);
    gfx::OutTextXY(x, y, text);
    return PaletteScreen::Shown();
  }

  // The value of a name in the program's state report now, and in a state file that a `state`
  // line of the script wrote; "(missing)" where the name is not reported.
  std::string State(const std::string& name) const { return Field(options.program.state(), name); }
  std::string Reported(const std::string& file, const std::string& name) const {
    return Field(ReadFile(root / file), name);
  }
  // A reported value that must be a count; -1, and the test fails, when it is not.
  int ReportedNumber(const std::string& file, const std::string& name) const {
    const std::string value = Reported(file, name);
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) {
      ADD_FAILURE() << file << ": " << name << "=" << value;
      return -1;
    }
    return std::stoi(value);
  }

  std::filesystem::path root, gameDir, configDir;
  replay::ReplayOptions options;
  replay::Script script;
  replay::ReplayResult result;

 private:
  static std::string Field(const std::string& report, const std::string& name) {
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind(name + "=", 0) == 0) return line.substr(name.size() + 1);
    }
    return "(missing)";
  }

  GameFolder folder_;
  std::uint64_t maxTimeMs_;
};
