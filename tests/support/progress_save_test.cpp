// A game's save of the progress file when another game shares it: the rule for each field, the
// file read again at the save, and the lock that makes a save wait for another game's save
// and gives up waiting in time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>

#include "platform/file_lock.h"
#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"
#include "support/progress_file.h"
#include "tests/common/other_process.h"
#include "tests/common/scratch_folder.h"

// Beside the record's type, where the test's checks look for them.
bool operator==(const StoredProgress& a, const StoredProgress& b) {
  return a.crosshairColour == b.crosshairColour && a.soundOn == b.soundOn &&
         a.progress == b.progress;
}

std::ostream& operator<<(std::ostream& os, const StoredProgress& p) {
  return os << '{' << int{p.crosshairColour} << ", " << (p.soundOn ? "on" : "off") << ", "
            << int{p.progress} << '}';
}

namespace {

// `read`: what this game read at its last read or save; `mine`: what it has now; `stored`:
// what the file holds when it saves.
struct MergeCase {
  const char* what;
  StoredProgress read, mine, stored, merged;
};

TEST(ProgressMerge, EachGameWritesWhatItChangedAndKeepsTheRest) {
  const MergeCase cases[] = {
      {"nothing changed anywhere", {15, true, 0}, {15, true, 0}, {15, true, 0}, {15, true, 0}},
      {"nothing changed here: the other game's values stand",
       {15, true, 0},
       {15, true, 0},
       {4, false, kUsaWon},
       {4, false, kUsaWon}},
      {"a colour here, a won mission there",
       {15, true, 0},
       {9, true, 0},
       {15, true, kIraqWon},
       {9, true, kIraqWon}},
      {"sound here, colour there", {15, true, 1}, {15, false, 1}, {3, true, 1}, {3, false, 1}},
      {"the same field changed in both: this game's save is the later",
       {15, true, 0},
       {9, true, 0},
       {4, true, 0},
       {9, true, 0}},
      {"a field changed back to what it was is no change",
       {15, true, 0},
       {15, true, 0},
       {4, true, 0},
       {4, true, 0}},
      {"a won mission here, a colour there",
       {15, true, 0},
       {15, true, kIraqWon},
       {12, true, 0},
       {12, true, kIraqWon}},
      {"both won: the greater win stands",
       {15, true, 0},
       {15, true, kIraqWon},
       {15, true, kUsaWon},
       {15, true, kUsaWon}},
      {"both won: the greater win here is written",
       {15, true, kIraqWon},
       {15, true, kUsaWon},
       {15, true, kIraqWon},
       {15, true, kUsaWon}},
      {"a win here over the other game's cheat",
       {15, true, 0},
       {15, true, kIraqWon},
       {15, true, kAllOpened},
       {15, true, kIraqWon}},
      {"the cheat here over the other game's win",
       {15, true, 0},
       {15, true, kAllOpened},
       {15, true, kUsaWon},
       {15, true, kAllOpened}},
      {"the start-up reset of the cheat, the colour changed there",
       {7, true, kAllOpened},
       {7, true, 0},
       {11, true, kAllOpened},
       {11, true, 0}},
      {"the start-up reset of the cheat over a win there",
       {7, true, kAllOpened},
       {7, true, 0},
       {7, true, kIraqWon},
       {7, true, 0}},
  };
  for (const MergeCase& c : cases) {
    EXPECT_EQ(MergeProgress(c.read, c.mine, c.stored), c.merged) << c.what;
  }
}

class ProgressSave : public ::testing::Test {
 protected:
  void SetUp() override {
    config.host = &host;
    config.configDir = folder.Path().string();
    platform::StartRun(config);
  }

  void Put(const std::string& content) {
    std::ofstream(ProgressFilePath(), std::ios::binary) << content;
  }
  static std::string Stored() {
    std::ifstream in(ProgressFilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  ScratchFolder folder;
  platform::VirtualHost host;
  platform::MachineConfig config;
};

// Another game won a mission after this one read the file: the save reads the file again and
// keeps the win beside this game's colour. With no file, this game's values go in whole.
TEST_F(ProgressSave, ReadsTheFileAgainAtTheSave) {
  Put("15\r\n1\r\n1\r\n");
  SaveProgressFile({15, true, 0}, {9, true, 0});
  EXPECT_EQ(Stored(), "9\r\n1\r\n1\r\n");
  std::filesystem::remove(ProgressFilePath());
  SaveProgressFile({15, true, 0}, {15, false, 0});
  EXPECT_EQ(Stored(), "15\r\n0\r\n0\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// The other game is inside its save, holding the lock, and writes its won mission only after
// this game has started to save its colour: this save waits for it, then reads its win.
TEST_F(ProgressSave, WaitsForAGameInsideItsSave) {
  config.fileLockWaitMs = 60'000;
  platform::StartRun(config);
  Put("15\r\n1\r\n0\r\n");
  OtherProcess other([](OtherProcess& self) {
    const dos::FileLock lock(ProgressFilePath());
    if (!lock.Held()) return 1;
    self.Tell();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    WriteProgressFile({15, true, kIraqWon});
    return 0;
  });
  ASSERT_TRUE(other.Hear());
  SaveProgressFile({15, true, 0}, {9, true, 0});
  EXPECT_EQ(other.Join(), 0);
  EXPECT_EQ(Stored(), "9\r\n1\r\n1\r\n");
}

// A game that keeps the lock past the wait does not stop this one: it saves all the same,
// still over the file as it is, while the other still holds the lock.
TEST_F(ProgressSave, SavesUnlockedWhenTheLockIsKeptTooLong) {
  config.fileLockWaitMs = 50;
  platform::StartRun(config);
  Put("15\r\n1\r\n2\r\n");
  OtherProcess other([](OtherProcess& self) {
    const dos::FileLock lock(ProgressFilePath());
    if (!lock.Held()) return 1;
    self.Tell();
    self.Hear(10'000);
    return 0;
  });
  ASSERT_TRUE(other.Hear());
  SaveProgressFile({15, true, 0}, {15, false, 0});
  EXPECT_FALSE(dos::FileLock(ProgressFilePath()).Held()) << "the save waited for the other";
  EXPECT_EQ(Stored(), "15\r\n0\r\n2\r\n");
  other.Tell();
  EXPECT_EQ(other.Join(), 0);
}

}  // namespace
