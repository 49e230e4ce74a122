// Where Print Screen's pictures go: the pictures folder as user-dirs.dirs names it, read as
// text only, and the numbered names that never replace a file.
#include "platform/png/screenshot_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/common/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(ScreenshotFiles, ThePicturesFolderIsReadAsXdgUserDirsWritesIt) {
  const struct {
    const char* text;
    const char* folder;
  } cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/p/Pictures"},
      {"# a comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR = \"$HOME/Obrázky\"\n",
       "/home/p/Obrázky"},
      {"XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
      {"XDG_PICTURES_DIR=\"$HOME/My \\\"best\\\" pictures\"\n", "/home/p/My \"best\" pictures"},
      // The last of several lines counts.
      {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/p/b"},
      // The home folder itself is how xdg-user-dirs writes a folder switched off.
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", ""},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", ""},
      // Nothing else of a shell's is taken: no other variable, no command, no relative path.
      {"XDG_PICTURES_DIR=\"$(rm -rf ~)/Pictures\"\n", ""},
      {"XDG_PICTURES_DIR=\"`id`\"\n", ""},
      {"XDG_PICTURES_DIR=\"$HOMEX/Pictures\"\n", ""},
      {"XDG_PICTURES_DIR=\"${HOME}/Pictures\"\n", ""},
      {"XDG_PICTURES_DIR=\"Pictures\"\n", ""},
      {"XDG_PICTURES_DIR=$HOME/Pictures\n", ""},
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\n", ""},
      {"XDG_PICTURES_DIRS=\"$HOME/Pictures\"\n", ""},
      {"XDG_PICTURES_DIR=\"$HOME/a\tb\"\n", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::PicturesFolderOf(c.text, "/home/p"), c.folder) << c.text;
  }
}

TEST(ScreenshotFiles, TheFolderComesFromTheEnvironmentThenUserDirsThenHome) {
  ScratchFolder scratch;
  const std::string home = scratch.Path().string();
  const std::string ownHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(platform::ScreenshotFolder(), home + "/Pictures/Kelvo");
  fs::create_directories(scratch / ".config");
  std::ofstream(scratch / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotky\"\n";
  EXPECT_EQ(platform::ScreenshotFolder(), home + "/Fotky/Kelvo");
  setenv("XDG_PICTURES_DIR", "relative/folder", 1);
  EXPECT_EQ(platform::ScreenshotFolder(), home + "/Fotky/Kelvo");
  setenv("XDG_PICTURES_DIR", "/srv/shots", 1);
  EXPECT_EQ(platform::ScreenshotFolder(), "/srv/shots/Kelvo");
  unsetenv("XDG_PICTURES_DIR");
  setenv("HOME", ownHome.c_str(), 1);
}

// The next number follows the highest there, whatever else the folder holds; the folder is
// made when it is missing; a folder that cannot be made is named in the fault.
TEST(ScreenshotFiles, NumbersFollowTheHighestAndNeverReplaceAFile) {
  ScratchFolder scratch;
  const platform::Frame frame{2, 1, {0xAA0000, 0x00AA00}};
  const fs::path folder = scratch / "Pictures" / "Kelvo";
  const platform::SavedScreenshot first = platform::SaveScreenshot(frame, folder.string());
  EXPECT_EQ(first.fault, "");
  EXPECT_EQ(first.path, (folder / "kelvo-0001.png").string());
  for (const char* other : {"kelvo-0041.png", "kelvo-12.png.bak", "kelvo-x.png", "notes.png"})
    std::ofstream(folder / other) << "mine";
  EXPECT_EQ(platform::SaveScreenshot(frame, folder.string()).path,
            (folder / "kelvo-0042.png").string());
  std::ofstream(folder / "kelvo-9999.png") << "mine";
  EXPECT_EQ(platform::SaveScreenshot(frame, folder.string()).path,
            (folder / "kelvo-10000.png").string());
  std::ifstream kept(folder / "kelvo-0041.png");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine");

  std::ofstream(scratch / "file") << "not a folder";
  const platform::SavedScreenshot refused =
      platform::SaveScreenshot(frame, (scratch / "file" / "Kelvo").string());
  EXPECT_EQ(refused.path, "");
  EXPECT_NE(refused.fault.find("file/Kelvo"), std::string::npos) << refused.fault;
}

}  // namespace
