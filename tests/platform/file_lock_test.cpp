// The lock of a file being saved: where its lock file lives and that it goes, a second program
// kept waiting until the holder lets go, the unlocked fallback when the wait runs out, and one
// holder at a time among three programs taking the lock over and over.
#include "platform/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "service_run.h"
#include "tests/common/other_process.h"

namespace platform {
namespace {

class FileLockTest : public ServiceRun {
 protected:
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The lock file is named for the file as it is found, whatever case the game asks in, stands
// beside it and goes with the lock; the file itself is never touched.
TEST_F(FileLockTest, TheLockFileStandsBesideTheFileOnlyWhileHeld) {
  std::ofstream("kelvo.cfg", std::ios::binary) << "15\r\n";
  {
    const dos::FileLock lock("KELVO.CFG");
    EXPECT_TRUE(lock.Held());
    EXPECT_EQ(Names(), (std::vector<std::string>{".kelvo.cfg.lock", "kelvo.cfg"}));
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"kelvo.cfg"});
  std::ifstream in("kelvo.cfg", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "15\r\n");

  // A file not there yet is locked all the same, in its folder.
  std::filesystem::create_directory("sub");
  {
    const dos::FileLock lock("sub/Hiscores.dat");
    EXPECT_TRUE(lock.Held());
    EXPECT_TRUE(std::filesystem::exists("sub/.Hiscores.dat.lock"));
  }
  EXPECT_TRUE(std::filesystem::is_empty("sub"));
}

// A folder that takes no files, or a lock file that is no file, gives no lock, and nothing is
// made or removed.
TEST_F(FileLockTest, NoLockWhereNoLockFileCanBeMade) {
  std::ofstream("plainfile") << "x";
  ASSERT_EQ(mkfifo(".fifo.cfg.lock", 0644), 0);
  std::filesystem::create_symlink("elsewhere", ".link.cfg.lock");
  for (const char* name : {"missing/kelvo.cfg", "plainfile/kelvo.cfg", "fifo.cfg", "link.cfg"}) {
    const dos::FileLock lock(name);
    EXPECT_FALSE(lock.Held()) << name;
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{".fifo.cfg.lock", ".link.cfg.lock", "plainfile"}));
}

// The other program takes the lock and does its save's work inside it; the test's lock is had
// only once that program has let go.
TEST_F(FileLockTest, ASecondLockWaitsUntilTheHolderLetsGo) {
  config.fileLockWaitMs = 60'000;
  Restart();
  OtherProcess other([](OtherProcess& self) {
    const dos::FileLock lock("kelvo.cfg");
    if (!lock.Held()) return 1;
    self.Tell();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::ofstream("done") << "x";
    return 0;
  });
  ASSERT_TRUE(other.Hear());
  {
    const dos::FileLock lock("kelvo.cfg");
    EXPECT_TRUE(lock.Held());
    EXPECT_TRUE(std::filesystem::exists("done"));
  }
  EXPECT_EQ(other.Join(), 0);
}

// A holder that keeps the lock past the wait (a game stopped in a debugger, say) does not stop
// the save: the lock is not had, and the holder's lock file stays its own.
TEST_F(FileLockTest, AWaitThatRunsOutGivesNoLock) {
  config.fileLockWaitMs = 50;
  Restart();
  OtherProcess other([](OtherProcess& self) {
    const dos::FileLock lock("kelvo.cfg");
    if (!lock.Held()) return 1;
    self.Tell();
    self.Hear(10'000);
    return 0;
  });
  ASSERT_TRUE(other.Hear());
  {
    const dos::FileLock lock("kelvo.cfg");
    EXPECT_FALSE(lock.Held());
  }
  EXPECT_TRUE(std::filesystem::exists(".kelvo.cfg.lock"));
  other.Tell();
  EXPECT_EQ(other.Join(), 0);
  const dos::FileLock lock("kelvo.cfg");
  EXPECT_TRUE(lock.Held());
}

// Three programs take the lock 300 times each; inside it each makes a mark that only one may
// have at a time. A lock file removed by the last holder while others waited on it must not
// let two in at once.
TEST_F(FileLockTest, OneHolderAtATime) {
  config.fileLockWaitMs = 60'000;
  Restart();
  auto takeTurns = [](OtherProcess&) {
    int overlaps = 0;
    for (int i = 0; i < 300; ++i) {
      const dos::FileLock lock("Hiscores.dat");
      if (!lock.Held()) return 2;
      const int mark = open("inside", O_WRONLY | O_CREAT | O_EXCL, 0644);
      if (mark < 0) {
        ++overlaps;
        continue;
      }
      close(mark);
      unlink("inside");
    }
    return overlaps == 0 ? 0 : 1;
  };
  OtherProcess first(takeTurns), second(takeTurns);
  EXPECT_EQ(takeTurns(first), 0);
  EXPECT_EQ(first.Join(), 0);
  EXPECT_EQ(second.Join(), 0);
  EXPECT_EQ(Names(), std::vector<std::string>{});
}

}  // namespace
}  // namespace platform
