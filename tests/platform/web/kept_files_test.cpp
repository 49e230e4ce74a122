/*
 * Runs RestoreKeptFiles and KeepFile on real files in a temporary directory. Restoring copies from
 * the store to the working folders, and keeping carries one written or erased file the other way,
 * its result telling whether the store was changed. The tests that keep files restore first, which
 * also creates the folders.
 */
#include "platform/web/kept_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace platform::web {
namespace {

namespace fs = std::filesystem;

// Gives each test its own directory tree with two folder pairs, the working folder first in each
// and its store second.
class KeptFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the X's in place, so it needs a mutable buffer, and
    // `root` is taken from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "kelvo-kept-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    folders = {{(root / "kelvo").string(), (root / "kept/game").string()},
               {(root / "drive-c").string(), (root / "kept/drive-c").string()}};
    // The working directory belongs to the whole process, and a test that moves it into the tree
    // must not affect later ones.
    previous = fs::current_path();
  }
  void TearDown() override {
    // Leaves the tree before deleting it, as the current directory may lie inside.
    fs::current_path(previous);
    fs::remove_all(root);
  }
  // Replaces the whole content of an existing file. The stream is a temporary, closed at the end
  // of the statement, so the bytes are written before the next step reads them.
  static void Put(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // A missing file reads as an empty string, so comparing with expected text also fails when the
  // file is absent.
  static std::string Get(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path root, previous;
  std::vector<KeptFolder> folders;
};

// What the last run kept comes back over what the page brought, in both folders; a copy left
// half written is not taken.
TEST_F(KeptFilesTest, RestoreBringsBackTheKeptFiles) {
  // This file has no kept copy, so restoring must leave it as it is.
  Put(root / "kelvo/EGAVGA.BGI", "driver");
  Put(root / "kelvo/Hiscores.dat", "shipped table");
  Put(root / "kept/game/Hiscores.dat", "player's table");
  Put(root / "kept/game/Hiscores.dat.partial", "half");
  Put(root / "kept/drive-c/kelvo.cfg", "12\r\n1\r\n0\r\n");
  RestoreKeptFiles(folders);
  EXPECT_EQ(Get(root / "kelvo/Hiscores.dat"), "player's table");
  EXPECT_EQ(Get(root / "kelvo/EGAVGA.BGI"), "driver");
  EXPECT_FALSE(fs::exists(root / "kelvo/Hiscores.dat.partial"));
  EXPECT_EQ(Get(root / "drive-c/kelvo.cfg"), "12\r\n1\r\n0\r\n");

  // A first visit: nothing kept yet, and the folders exist afterwards.
  fs::remove_all(root / "kept");
  fs::remove_all(root / "drive-c");
  RestoreKeptFiles(folders);
  EXPECT_TRUE(fs::is_directory(root / "drive-c"));
  EXPECT_TRUE(fs::is_directory(root / "kept/drive-c"));
}

TEST_F(KeptFilesTest, AWrittenFileIsCopiedAndAnErasedOneRemoved) {
  RestoreKeptFiles(folders);
  fs::current_path(root / "kelvo");
  Put(root / "kelvo/Hiscores.dat", "table");
  EXPECT_TRUE(KeepFile(folders, "Hiscores.dat"));  // relative to the game directory
  EXPECT_EQ(Get(root / "kept/game/Hiscores.dat"), "table");
  Put(root / "kelvo/Hiscores.dat", "new table");
  // The same file spelled with a "." in its path must still be matched to its folder.
  EXPECT_TRUE(KeepFile(folders, (root / "kelvo/./Hiscores.dat").string()));
  EXPECT_EQ(Get(root / "kept/game/Hiscores.dat"), "new table");
  EXPECT_FALSE(fs::exists(root / "kept/game/Hiscores.dat.partial"));

  Put(root / "drive-c/kelvo.cfg", "15\r\n");
  EXPECT_TRUE(KeepFile(folders, (root / "drive-c/kelvo.cfg").string()));
  EXPECT_EQ(Get(root / "kept/drive-c/kelvo.cfg"), "15\r\n");
  fs::remove(root / "drive-c/kelvo.cfg");
  // The file is gone by now, so keeping it means removing its copy; a second call finds no copy
  // and returns false.
  EXPECT_TRUE(KeepFile(folders, (root / "drive-c/kelvo.cfg").string()));
  EXPECT_FALSE(fs::exists(root / "kept/drive-c/kelvo.cfg"));
  EXPECT_FALSE(KeepFile(folders, (root / "drive-c/kelvo.cfg").string()));  // nothing to remove
}

TEST_F(KeptFilesTest, FilesElsewhereAreNotKept) {
  RestoreKeptFiles(folders);
  Put(root / "other/note.txt", "x");
  // Lies below a kept folder but not directly in it, so it is neither kept nor flattened into the
  // top of the store.
  Put(root / "kelvo/sub/deep.dat", "x");
  EXPECT_FALSE(KeepFile(folders, (root / "other/note.txt").string()));
  EXPECT_FALSE(KeepFile(folders, (root / "kelvo/sub/deep.dat").string()));
  EXPECT_FALSE(fs::exists(root / "kept/game/deep.dat"));
  EXPECT_FALSE(fs::exists(root / "kept/note.txt"));
}

// A store that cannot be written leaves the old copy whole and says so.
TEST_F(KeptFilesTest, AStoreThatCannotBeWrittenKeepsTheOldCopy) {
  RestoreKeptFiles(folders);
  Put(root / "kept/game/Hiscores.dat", "old table");
  Put(root / "kelvo/Hiscores.dat", "new table");
  // A directory under that name cannot be opened as a file for writing, which makes the copy fail
  // whatever rights the test runs with.
  fs::create_directory(root / "kept/game/Hiscores.dat.partial");  // the temporary name is taken
  EXPECT_FALSE(KeepFile(folders, (root / "kelvo/Hiscores.dat").string()));
  EXPECT_EQ(Get(root / "kept/game/Hiscores.dat"), "old table");
}

}  // namespace
}  // namespace platform::web
