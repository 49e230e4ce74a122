#include "tools/replay/out_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/replay/replay_test_support.h"

namespace replay {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;

// An out folder, and beside it a folder of the player's own that holds two files of theirs.
class OutFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(out);
    fs::create_directory(theirs);
    testing::WriteWholeFile(theirs / "bashrc", "mine");
    testing::WriteWholeFile(theirs / "profile", "mine too");
  }

  // Nothing of the player's changed, and nothing new beside it.
  void ExpectTheirsUntouched() {
    EXPECT_EQ(ReadWholeFile(theirs / "bashrc"), "mine");
    EXPECT_EQ(ReadWholeFile(theirs / "profile"), "mine too");
    EXPECT_EQ(std::distance(fs::directory_iterator(theirs), fs::directory_iterator()), 2);
  }

  testing::ScratchFolder scratch;
  const fs::path out = scratch / "out";
  const fs::path theirs = scratch / "theirs";
};

TEST_F(OutFolderTest, WritesBelowTheFolderMakingTheFoldersOnTheWay) {
  const OutFolder folder(out);
  testing::WriteWholeFile(out / "old.txt", "a longer old text");
  EXPECT_TRUE(folder.Write("old.txt", "new"));
  EXPECT_TRUE(folder.Write("a/b/c.txt", "deep"));
  EXPECT_TRUE(folder.Write("./a/d.txt", ""));
  EXPECT_EQ(ReadWholeFile(out / "old.txt"), "new");
  EXPECT_EQ(ReadWholeFile(out / "a" / "b" / "c.txt"), "deep");
  EXPECT_TRUE(fs::is_regular_file(out / "a" / "d.txt"));
}

// The folder is the one opened at the start, whatever the current folder is afterwards (the
// game makes its own folder current).
TEST_F(OutFolderTest, KeepsToTheFolderItOpened) {
  const fs::path before = fs::current_path();
  fs::current_path(out);
  const OutFolder folder(".");
  fs::current_path(theirs);
  const bool written = folder.Write("shot.txt", "x");
  fs::current_path(before);
  EXPECT_TRUE(written);
  EXPECT_TRUE(fs::exists(out / "shot.txt"));
  ExpectTheirsUntouched();
}

// Links planted after the folder was opened, as one could appear during a run: not a step on
// the way nor the file itself is followed, whether it leads to a folder, a file or nowhere. A
// second name of the player's file (a hard link) is not written either.
TEST_F(OutFolderTest, NeverWritesThroughALinkOrOutOfTheFolder) {
  const OutFolder folder(out);
  fs::create_directory(out / "real");
  fs::create_directory_symlink(theirs, out / "sub");
  fs::create_directory_symlink(theirs, out / "real" / "inner");
  fs::create_symlink(theirs / "bashrc", out / "rc");
  fs::create_symlink(theirs / "new.txt", out / "dangling.txt");
  fs::create_hard_link(theirs / "profile", out / "hard.txt");
  const std::string names[] = {"sub/bashrc",
                               "sub/new.txt",
                               "real/inner/bashrc",
                               "rc",
                               "dangling.txt",
                               "hard.txt",
                               "../theirs/bashrc",
                               "real/../../theirs/new.txt",
                               theirs / "bashrc",
                               ".",
                               "real/",
                               ""};
  for (const std::string& name : names) {
    EXPECT_EQ(folder.Create(name), nullptr) << name;
    EXPECT_FALSE(folder.Write(name, "written")) << name;
  }
  ExpectTheirsUntouched();
  EXPECT_EQ(ReadWholeFile(out / "hard.txt"), "mine too");
}

TEST_F(OutFolderTest, WithoutAFolderNothingIsWritten) {
  for (const fs::path& dir : {fs::path(), scratch / "missing"}) {
    const OutFolder folder(dir);
    EXPECT_FALSE(folder.Write("a.txt", "x")) << dir;
  }
  EXPECT_FALSE(fs::exists(fs::current_path() / "a.txt"));
}

}  // namespace
}  // namespace replay
