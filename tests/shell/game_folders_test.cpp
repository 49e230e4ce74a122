// Where the game looks for its data and keeps its files: beside the executable, in the
// installed layout's share/kelvo, and the hall of fame moved to the player's data folder
// (started from the shipped table) when the game's folder is not the player's to write.
#include "shell/game_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class GameFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kelvo-folders-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override {
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_directory()) fs::permissions(entry, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }

  static void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  FoundFolders Find(const fs::path& bin) {
    return FindGameFolders(bin.string(), (root / "config" / "kelvo").string(),
                           (root / "data" / "kelvo").string());
  }

  fs::path root;
};

TEST_F(GameFoldersTest, DataBesideTheExecutableIsTheGameDirectoryAndKeepsTheHallOfFame) {
  Write(root / "game" / "EGAVGA.BGI", "driver");
  // An installed copy beside it does not matter: the executable's own folder comes first.
  Write(root / "share" / "kelvo" / "EGAVGA.BGI", "driver");
  const FoundFolders found = Find(root / "game");
  ASSERT_EQ(found.fault, "");
  EXPECT_EQ(found.folders.gameDir, (root / "game").string());
  EXPECT_EQ(found.folders.saveDir, "");
  EXPECT_EQ(found.folders.configDir, (root / "config" / "kelvo").string());
  EXPECT_TRUE(fs::is_directory(root / "config" / "kelvo"));
  EXPECT_FALSE(fs::exists(root / "data")) << "no data folder is made when none is needed";
  EXPECT_TRUE(found.warnings.empty());
}

TEST_F(GameFoldersTest, InstalledGameKeepsItsHallOfFameInThePlayersDataFolder) {
  Write(root / "share" / "kelvo" / "EGAVGA.BGI", "driver");
  Write(root / "share" / "kelvo" / "Hiscores.dat", "shipped table");
  fs::permissions(root / "share" / "kelvo" / "Hiscores.dat", fs::perms::owner_read,
                  fs::perm_options::replace);
  fs::create_directories(root / "bin");
  const FoundFolders found = Find(root / "bin");
  ASSERT_EQ(found.fault, "");
  EXPECT_EQ(found.folders.gameDir, (root / "share" / "kelvo").string());
  EXPECT_EQ(found.folders.saveDir, (root / "data" / "kelvo").string());
  const fs::path own = root / "data" / "kelvo" / "Hiscores.dat";
  EXPECT_EQ(Read(own), "shipped table");
  EXPECT_NE(fs::status(own).permissions() & fs::perms::owner_write, fs::perms::none)
      << "the player's copy can be written";

  // The player's own table is never replaced by the shipped one again.
  Write(own, "my table");
  EXPECT_EQ(Find(root / "bin").fault, "");
  EXPECT_EQ(Read(own), "my table");
}

TEST_F(GameFoldersTest, UnwritableGameDirectoryMovesTheHallOfFame) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any folder";
  Write(root / "game" / "EGAVGA.BGI", "driver");
  fs::permissions(root / "game", fs::perms::owner_read | fs::perms::owner_exec,
                  fs::perm_options::replace);
  const FoundFolders found = Find(root / "game");
  ASSERT_EQ(found.fault, "");
  EXPECT_EQ(found.folders.gameDir, (root / "game").string());
  EXPECT_EQ(found.folders.saveDir, (root / "data" / "kelvo").string());
}

TEST_F(GameFoldersTest, MissingDataAndUncreatableFoldersAreNamed) {
  fs::create_directories(root / "bin");
  const FoundFolders missing = Find(root / "bin");
  EXPECT_EQ(missing.fault, "the game's data are missing: neither " + (root / "bin").string() +
                               " nor " + (root / "share" / "kelvo").string() +
                               " holds EGAVGA.BGI");

  // A file where the per-user folders should be: the game runs on and says what is not saved.
  Write(root / "share" / "kelvo" / "EGAVGA.BGI", "driver");
  Write(root / "config", "a file");
  Write(root / "data", "a file");
  const FoundFolders found = Find(root / "bin");
  ASSERT_EQ(found.fault, "");
  ASSERT_EQ(found.warnings.size(), 2u);
  EXPECT_EQ(found.warnings[0].rfind("cannot create " + (root / "config" / "kelvo").string(), 0),
            0u);
  EXPECT_NE(found.warnings[0].find("progress will not be saved"), std::string::npos);
  EXPECT_EQ(found.warnings[1].rfind("cannot create " + (root / "data" / "kelvo").string(), 0), 0u);
  EXPECT_NE(found.warnings[1].find("hall of fame will not be saved"), std::string::npos);
}

}  // namespace
