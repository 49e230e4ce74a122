// The file that keeps the window as the player left it: what it says reads back the same, a
// damaged or strange file reads as none, and a write replaces the old file whole or not at all.
#include "platform/window_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/common/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::ParseWindowSettings;
using platform::Scaling;
using platform::WindowSettings;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(WindowSettings, WhatIsWrittenReadsBack) {
  for (const WindowSettings& settings :
       {WindowSettings{1280, 960, false, Scaling::kSharp},
        WindowSettings{800, 600, true, Scaling::kInteger}, WindowSettings{},
        WindowSettings{16384, 1, false, Scaling::kSharp}}) {
    EXPECT_EQ(ParseWindowSettings(platform::WindowSettingsText(settings)), settings)
        << platform::WindowSettingsText(settings);
  }
  // Written by hand: lines ending in CR LF, comments and blank lines, any order.
  EXPECT_EQ(ParseWindowSettings("# mine\r\nscaling=integer\r\n\r\nheight=600\r\nwidth=800\r\n"),
            (WindowSettings{800, 600, false, Scaling::kInteger}));
}

TEST(WindowSettings, ADamagedFileReadsAsNone) {
  for (const char* text : {
           "width=abc\nheight=600\n",
           "width=0\nheight=600\n",
           "width=16385\nheight=600\n",
           "width=-800\nheight=600\n",
           "width=800\n",  // a size without its other half
           "width=800\nheight=600\nwidth=900\n",
           "width=800 \nheight=600\n",
           "fullscreen=maybe\n",
           "scaling=smooth\n",
           "colour=12\n",
           "width\n",
           "\x7F"
           "ELF\x02\x01\x01",
       }) {
    EXPECT_EQ(ParseWindowSettings(text), std::nullopt) << text;
  }
}

TEST(WindowSettings, OnlyASmallRegularFileIsRead) {
  ScratchFolder scratch;
  EXPECT_EQ(platform::ReadWindowSettings((scratch / "window.ini").string()), std::nullopt);
  WriteText(scratch / "empty.ini", "");
  EXPECT_EQ(platform::ReadWindowSettings((scratch / "empty.ini").string()), std::nullopt);
  WriteText(scratch / "long.ini", "scaling=integer\n" + std::string(5000, '#') + "\n");
  EXPECT_EQ(platform::ReadWindowSettings((scratch / "long.ini").string()), std::nullopt);
  // A FIFO in its place would hang a read that waits for its writer.
  ASSERT_EQ(mkfifo((scratch / "fifo.ini").c_str(), 0600), 0);
  EXPECT_EQ(platform::ReadWindowSettings((scratch / "fifo.ini").string()), std::nullopt);
  fs::create_directory(scratch / "folder.ini");
  EXPECT_EQ(platform::ReadWindowSettings((scratch / "folder.ini").string()), std::nullopt);
}

// The new file takes the old one's place in one step and leaves nothing beside it; a link in its
// place is replaced, never written through; a folder that is not there is a fault, and nothing
// is left behind.
TEST(WindowSettings, AWriteReplacesTheOldFileWhole) {
  ScratchFolder scratch;
  const fs::path path = scratch / "window.ini";
  WriteText(path, "damaged");
  const WindowSettings settings{1000, 750, true, Scaling::kInteger};
  ASSERT_EQ(platform::WriteWindowSettings(path.string(), settings), "");
  EXPECT_EQ(platform::ReadWindowSettings(path.string()), settings);
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 1);

  WriteText(scratch / "other.txt", "someone else's");
  fs::remove(path);
  fs::create_symlink(scratch / "other.txt", path);
  ASSERT_EQ(platform::WriteWindowSettings(path.string(), settings), "");
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(ReadText(scratch / "other.txt"), "someone else's");

  const fs::path missing = scratch / "no" / "window.ini";
  EXPECT_NE(platform::WriteWindowSettings(missing.string(), settings).find(missing.string()),
            std::string::npos);
  EXPECT_FALSE(fs::exists(scratch / "no"));
}

}  // namespace
