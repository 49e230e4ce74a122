// Where the game looks for its data and keeps its files: beside the executable, in the
// installed layout's share/kelvo, and the hall of fame moved to the player's data folder
// (started from the shipped table) when the game's folder is not the player's to write.
#include "shell/game_folders.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/common/as_player.h"
#include "tests/common/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class GameFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = MakeScratchFolder("kelvo-folders");
    ASSERT_FALSE(root.empty());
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

  // Finds the folders for the executable in `bin`, all paths taken from `root`, as a player
  // who owns `root` and everything in it, in a child process of its own. Root may write any
  // folder, so as root the child gives `root` to the user nobody and becomes that user; from
  // within `root`, the folders above it need not be open to nobody.
  FoundFolders FindAsPlayer(const std::string& bin) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
      ADD_FAILURE() << "no pipe";
      return {};
    }
    const pid_t child = fork();
    if (child == 0) {
      close(pipeFds[0]);
      std::string sent = BecomePlayer();
      if (sent.empty()) {
        const FoundFolders found = FindGameFolders(bin, "config/kelvo", "data/kelvo");
        sent = found.fault + '\0' + found.folders.gameDir + '\0' + found.folders.configDir + '\0' +
               found.folders.saveDir;
        for (const std::string& warning : found.warnings) sent += '\0' + warning;
      }
      const bool written =
          write(pipeFds[1], sent.data(), sent.size()) == static_cast<ssize_t>(sent.size());
      _exit(written ? 0 : 1);
    }
    close(pipeFds[1]);
    std::string received;
    char buffer[512];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
      received.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      ADD_FAILURE() << "the player's process did not end well";
      return {};
    }
    std::vector<std::string> parts;
    std::istringstream fields(received);
    for (std::string part; std::getline(fields, part, '\0');) parts.push_back(part);
    parts.resize(std::max<std::size_t>(parts.size(), 4));
    FoundFolders found;
    found.fault = parts[0];
    found.folders = {parts[1], parts[2], parts[3]};
    found.warnings.assign(parts.begin() + 4, parts.end());
    return found;
  }

  fs::path root;

 private:
  // In the child: moves into `root` and, as root, gives it to nobody and becomes nobody. Why
  // it cannot, or empty.
  std::string BecomePlayer() const {
    if (chdir(root.c_str()) != 0) return "cannot enter " + root.string();
    if (geteuid() != 0) return "";
    std::error_code ec;
    bool given = lchown(".", kNobody, kNobody) == 0;
    for (const auto& entry : fs::recursive_directory_iterator(".", ec)) {
      given = lchown(entry.path().c_str(), kNobody, kNobody) == 0 && given;
    }
    if (ec || !given) return "cannot give " + root.string() + " to user " + std::to_string(kNobody);
    if (!BecomeNobody()) return "cannot become user " + std::to_string(kNobody);
    return "";
  }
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

// A player who may not write the game's folder keeps the hall of fame in the data folder,
// started from the table in the game's folder.
TEST_F(GameFoldersTest, UnwritableGameDirectoryMovesTheHallOfFame) {
  Write(root / "game" / "EGAVGA.BGI", "driver");
  Write(root / "game" / "Hiscores.dat", "shipped table");
  fs::permissions(root / "game", fs::perms::owner_read | fs::perms::owner_exec,
                  fs::perm_options::replace);
  const FoundFolders found = FindAsPlayer("game");
  ASSERT_EQ(found.fault, "");
  EXPECT_EQ(found.folders.gameDir, "game");
  EXPECT_EQ(found.folders.saveDir, "data/kelvo");
  EXPECT_TRUE(found.warnings.empty());
  EXPECT_EQ(Read(root / "data" / "kelvo" / "Hiscores.dat"), "shipped table");
}

TEST_F(GameFoldersTest, MissingDataAndUncreatableFoldersAreNamed) {
  fs::create_directories(root / "bin");
  const FoundFolders missing = Find(root / "bin");
  EXPECT_EQ(missing.fault, "the game's data are missing: neither " + (root / "bin").string() +
                               " nor " + (root / "share" / "kelvo").string() + " holds EGAVGA.BGI");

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
