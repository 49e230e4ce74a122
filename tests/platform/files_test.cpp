#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "service_run.h"
#include "tests/common/as_player.h"

namespace platform {
namespace {

class FilesTest : public ServiceRun {
 protected:
  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
};

TEST_F(FilesTest, ResultCodeIsKeptUntilAskedAndThenCleared) {
  dos::TextFile text;
  dos::Reset(text, "missing.cfg");
  EXPECT_EQ(text.handle, nullptr);
  EXPECT_EQ(dos::IOResult(), dos::kFileNotFound);
  EXPECT_EQ(dos::IOResult(), dos::kOk);

  dos::RecordFile records;
  dos::Reset(records, "no-such-dir/Hiscores.dat", 23);
  EXPECT_EQ(dos::IOResult(), dos::kPathNotFound);

  // Every operation leaves its own result, so an open that works reports 0 after a failure.
  dos::Reset(text, "missing.cfg");
  Put("there.cfg", "1\r\n");
  dos::Reset(text, "there.cfg");
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  dos::Close(text);

  std::filesystem::create_directory(dir / "sub");
  struct Misuse {
    const char* what;
    void (*call)();
    int code;
  };
  const Misuse misuses[] = {
      {"read unopened",
       [] {
         dos::TextFile f;
         dos::ReadIntLine(f);
       },
       dos::kNotOpen},
      {"close unopened",
       [] {
         dos::RecordFile f;
         dos::Close(f);
       },
       dos::kNotOpen},
      {"erase missing", [] { dos::Erase("gone.dat"); }, dos::kFileNotFound},
      {"erase a directory", [] { dos::Erase("SUB"); }, dos::kAccessDenied},
      {"open a directory",
       [] {
         dos::TextFile f;
         dos::Reset(f, "sub");
       },
       dos::kAccessDenied},
  };
  for (const Misuse& m : misuses) {
    m.call();
    EXPECT_EQ(dos::IOResult(), m.code) << m.what;
  }

  dos::Reset(text, "there.cfg");
  dos::WriteIntLine(text, 5);
  EXPECT_EQ(dos::IOResult(), dos::kNotOpenForOutput);
  dos::Close(text);
  dos::Reset(records, "there.cfg", 1);
  dos::WriteRecord(records, "x");
  EXPECT_EQ(dos::IOResult(), dos::kAccessDenied);
  dos::Close(records);
  EXPECT_EQ(Get("there.cfg"), "1\r\n");
}

TEST_F(FilesTest, WritesDecimalLinesEndingInCrLf) {
  dos::TextFile file;
  dos::Rewrite(file, "kelvo.cfg");
  for (long value : {15L, 1L, 0L, -42L}) dos::WriteIntLine(file, value);
  dos::Close(file);
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  EXPECT_EQ(Get("kelvo.cfg"), "15\r\n1\r\n0\r\n-42\r\n");
}

// Whatever a line holds, reading never fails: a line without a number, and the end of the
// file, read as 0.
TEST_F(FilesTest, ReadsTheFirstIntegerOfEachLine) {
  Put("odd.cfg",
      "12\r\n  7 blanks first\r\nabc 5\r\n\r\n-3x\n+4\r256\r\n99999999999999999999\n"
      "-\n8\x1A"
      "9\r\n");
  // Digits beyond the range wrap: 10^20 - 1 modulo 2^64.
  const std::vector<long> expected = {12, 7, 0, 0, -3, 4, 256, 7766279631452241919L, 0, 8, 0, 0};
  dos::TextFile file;
  dos::Reset(file, "odd.cfg");
  ASSERT_EQ(dos::IOResult(), dos::kOk);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const long value = dos::ReadIntLine(file);
    EXPECT_EQ(dos::IOResult(), dos::kOk) << "line " << i + 1;
    EXPECT_EQ(value, expected[i]) << "line " << i + 1;
  }
  dos::Close(file);
}

TEST_F(FilesTest, RecordsAreWholeAndAShortOneIsAReadFault) {
  dos::RecordFile file;
  dos::Rewrite(file, "Hiscores.dat", 4);
  for (const char* record : {"AAAA", "BBBB"}) dos::WriteRecord(file, record);
  dos::ReadRecord(file, std::array<char, 4>{}.data());
  EXPECT_EQ(dos::IOResult(), dos::kReadFault);
  dos::Close(file);
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  Put("Hiscores.dat", Get("Hiscores.dat") + "CC");

  dos::Reset(file, "Hiscores.dat", 4);
  std::array<char, 4> record{};
  for (const char* want : {"AAAA", "BBBB"}) {
    dos::ReadRecord(file, record.data());
    EXPECT_EQ(dos::IOResult(), dos::kOk);
    EXPECT_EQ(std::string(record.data(), 4), want);
  }
  record = {'x', 'x', 'x', 'x'};
  dos::ReadRecord(file, record.data());
  EXPECT_EQ(dos::IOResult(), dos::kReadFault);
  EXPECT_EQ(std::string(record.data(), 4), "CCxx");
  dos::ReadRecord(file, record.data());
  EXPECT_EQ(dos::IOResult(), dos::kReadFault);
  dos::Close(file);
}

TEST_F(FilesTest, NamesMatchWithoutRegardToCase) {
  Put("Irak1.oud", "picture");
  dos::RecordFile file;
  dos::Reset(file, "irak1.oud", 7);
  ASSERT_EQ(dos::IOResult(), dos::kOk);
  std::array<char, 7> bytes{};
  dos::ReadRecord(file, bytes.data());
  EXPECT_EQ(std::string(bytes.data(), 7), "picture");
  dos::Close(file);

  // Creating under another case replaces the file that is there, under its own name.
  Put("Hiscores.dat", "old table");
  dos::TextFile text;
  dos::Rewrite(text, "HISCORES.DAT");
  dos::WriteIntLine(text, 3);
  dos::Close(text);
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  EXPECT_EQ(Get("Hiscores.dat"), "3\r\n");

  dos::Erase("IRAK1.OUD");
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  EXPECT_EQ(Names(), std::vector<std::string>{"Hiscores.dat"});

  // An absolute path keeps its directory and matches its last part the same way.
  EXPECT_EQ(dos::ResolvePath((dir / "hiscores.DAT").string()), (dir / "Hiscores.dat").string());
  EXPECT_EQ(dos::ResolvePath("new.cfg"), "new.cfg");
}

// The uninstaller reports a read-only progress file as not deleted; the game cannot save over
// it either. Both hold for any user, root included.
TEST_F(FilesTest, ReadOnlyFilesAreNeitherDeletedNorReplaced) {
  Put("kelvo.cfg", "15\r\n1\r\n2\r\n");
  std::filesystem::permissions(dir / "kelvo.cfg", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  dos::Erase("KELVO.CFG");
  EXPECT_EQ(dos::IOResult(), dos::kAccessDenied);
  dos::TextFile text;
  dos::Rewrite(text, "kelvo.cfg");
  EXPECT_EQ(text.handle, nullptr);
  EXPECT_EQ(dos::IOResult(), dos::kAccessDenied);
  dos::RecordFile records;
  dos::Rewrite(records, "kelvo.cfg", 4);
  EXPECT_EQ(dos::IOResult(), dos::kAccessDenied);
  EXPECT_EQ(Get("kelvo.cfg"), "15\r\n1\r\n2\r\n");

  dos::Reset(text, "kelvo.cfg");
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  EXPECT_EQ(dos::ReadIntLine(text), 15);
  dos::Close(text);
}

// Only regular files are read: a device or a FIFO would hang the start or read for ever.
TEST_F(FilesTest, WhatIsNoRegularFileCannotBeOpened) {
  ASSERT_EQ(mkfifo((dir / "fifo.cfg").c_str(), 0644), 0);
  std::vector<std::string> names = {"fifo.cfg"};
  for (const char* device : {"/dev/zero", "/dev/null", "/dev/urandom"})
    if (std::filesystem::exists(device)) names.push_back(device);
  for (const std::string& name : names) {
    dos::TextFile text;
    dos::Reset(text, name);
    EXPECT_EQ(text.handle, nullptr) << name;
    EXPECT_EQ(dos::IOResult(), dos::kAccessDenied) << name;
    dos::RecordFile records;
    dos::Reset(records, name, 23);
    EXPECT_EQ(dos::IOResult(), dos::kAccessDenied) << name;
  }
  // Nor is such a thing replaced by a save.
  dos::TextFile text;
  dos::Rewrite(text, "fifo.cfg");
  EXPECT_EQ(dos::IOResult(), dos::kAccessDenied);
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo.cfg"));

  // A regular file is read only in its first 64 KiB.
  Put("long.cfg", std::string(64 * 1024 - 6, ' ') + "7\r\n8\r\n");
  Put("longer.cfg", std::string(64 * 1024, ' ') + "7\r\n8\r\n");
  for (const auto& [name, first] : {std::pair{"long.cfg", 7L}, std::pair{"longer.cfg", 0L}}) {
    dos::Reset(text, name);
    EXPECT_EQ(dos::ReadIntLine(text), first) << name;
    EXPECT_EQ(dos::ReadIntLine(text), first == 7 ? 8 : 0) << name;
    EXPECT_EQ(dos::IOResult(), dos::kOk);
    dos::Close(text);
  }
}

// A save goes to a new file beside the old one and takes its name only once it is whole and
// on the disk: a disk that refuses the data at the sync has not lost the old file yet.
// Whichever step fails, the old file stays as it was and nothing else is left in the folder.
TEST_F(FilesTest, AFailedSaveAtAnyStepKeepsTheOldFile) {
  using platform::FileStep;
  struct Case {
    FileStep step;
    int nth;
  };
  const Case cases[] = {{FileStep::kCreate, 1}, {FileStep::kWrite, 1}, {FileStep::kWrite, 2},
                        {FileStep::kWrite, 3},  {FileStep::kFlush, 1}, {FileStep::kClose, 1},
                        {FileStep::kRename, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(c.step) << " #" << c.nth);
    config.fileFault = {c.step, c.nth};
    Restart();
    Put("kelvo.cfg", "12\r\n0\r\n1\r\n");
    Put("Hiscores.dat", "old records");
    dos::TextFile text;
    dos::Rewrite(text, "kelvo.cfg");
    for (long value : {15L, 1L, 0L}) dos::WriteIntLine(text, value);
    dos::Close(text);
    EXPECT_NE(dos::IOResult(), dos::kOk);
    EXPECT_EQ(Get("kelvo.cfg"), "12\r\n0\r\n1\r\n");

    config.fileFault = {c.step, c.nth};
    Restart();
    dos::RecordFile records;
    dos::Rewrite(records, "Hiscores.dat", 4);
    for (const char* record : {"AAAA", "BBBB", "CCCC"}) dos::WriteRecord(records, record);
    dos::Close(records);
    EXPECT_NE(dos::IOResult(), dos::kOk);
    EXPECT_EQ(Get("Hiscores.dat"), "old records");
    std::vector<std::string> names = Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Hiscores.dat", "kelvo.cfg"}));
  }
  // Without a fault the same saves replace the files, keeping their permissions.
  config.fileFault = {};
  Restart();
  std::filesystem::permissions(dir / "kelvo.cfg", std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_write |
                                                      std::filesystem::perms::group_read);
  dos::TextFile text;
  dos::Rewrite(text, "kelvo.cfg");
  dos::WriteIntLine(text, 15);
  dos::Close(text);
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  EXPECT_EQ(Get("kelvo.cfg"), "15\r\n");
  EXPECT_EQ(std::filesystem::status(dir / "kelvo.cfg").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

// A real limit, as a quota or `ulimit -f` sets it: the write fails when the data reaches the
// disk, and the old file is still there.
TEST_F(FilesTest, AFileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
  Put("kelvo.cfg", "12\r\n0\r\n1\r\n");
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = old;
  tiny.rlim_cur = 5;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  dos::TextFile file;
  dos::Rewrite(file, "kelvo.cfg");
  const bool created = dos::IOResult() == dos::kOk;
  for (long value : {15L, 1L, 0L}) dos::WriteIntLine(file, value);
  dos::Close(file);
  const int closed = dos::IOResult();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_TRUE(created);
  EXPECT_EQ(closed, dos::kWriteFault);
  EXPECT_EQ(Get("kelvo.cfg"), "12\r\n0\r\n1\r\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"kelvo.cfg"});
}

// The hall of fame of an installed game is saved in the player's data folder while the game's
// own folder, the current one, is not the player's to write: the new file is made beside the
// one it replaces, and the current folder gets nothing, not even while the save is written.
TEST_F(FilesTest, ASaveIntoAnotherFolderIsWrittenThere) {
  const ScratchFolder data("kelvo-data");
  const std::string hiscores = (data.Path() / "Hiscores.dat").string();
  std::filesystem::permissions(
      dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
      std::filesystem::perm_options::replace);
  dos::RecordFile records;
  dos::Rewrite(records, hiscores, 4);
  dos::WriteRecord(records, "AAAA");
  const std::vector<std::string> whileWriting = Names();
  dos::Close(records);
  const int closed = dos::IOResult();
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  EXPECT_TRUE(whileWriting.empty());
  EXPECT_EQ(closed, dos::kOk);
  std::ifstream in(hiscores, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "AAAA");
  EXPECT_TRUE(Names().empty());
}

// A game killed in the middle of a save leaves its unfinished file behind, named for its
// process and its count of saves; a later game with the same process number (a container's
// game always has the same) saves past such files and leaves them be.
TEST_F(FilesTest, UnfinishedSavesLeftBehindDoNotStopTheNext) {
  dos::TextFile file;
  dos::Rewrite(file, "kelvo.cfg");
  const std::vector<std::string> writing = Names();
  ASSERT_EQ(writing.size(), 1u);
  dos::WriteIntLine(file, 1);
  dos::Close(file);
  // The names this process's next saves would take.
  const std::string stem = writing[0].substr(0, writing[0].rfind('.') + 1);
  const unsigned count = std::stoul(writing[0].substr(stem.size()));
  std::vector<std::string> expected = {"kelvo.cfg"};
  for (unsigned next = count + 1; next <= count + 3; ++next) {
    Put(stem + std::to_string(next), "unfinished");
    expected.push_back(stem + std::to_string(next));
  }
  dos::Rewrite(file, "kelvo.cfg");
  dos::WriteIntLine(file, 2);
  dos::Close(file);
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  EXPECT_EQ(Get("kelvo.cfg"), "2\r\n");
  std::vector<std::string> names = Names();
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

// A save through a symbolic link replaces the file it names; the link stays a link.
TEST_F(FilesTest, ASaveThroughALinkReplacesWhatItNames) {
  std::filesystem::create_directory(dir / "real");
  Put("real/kelvo.cfg", "1\r\n");
  std::filesystem::create_symlink(dir / "real" / "kelvo.cfg", dir / "kelvo.cfg");
  dos::TextFile file;
  dos::Rewrite(file, "kelvo.cfg");
  dos::WriteIntLine(file, 2);
  dos::Close(file);
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "kelvo.cfg"));
  EXPECT_EQ(Get("real/kelvo.cfg"), "2\r\n");
}

// A link of the player's own to a file not there yet: the save makes the file the link names.
// A link someone else planted is not followed: the save replaces the link, and what it names
// stays as it was.
TEST_F(FilesTest, ASaveFollowsOnlyThePlayersOwnLinks) {
  std::filesystem::create_directory(dir / "real");
  std::filesystem::create_symlink(dir / "real" / "kelvo.cfg", dir / "kelvo.cfg");
  dos::TextFile file;
  dos::Rewrite(file, "kelvo.cfg");
  dos::WriteIntLine(file, 1);
  dos::Close(file);
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "kelvo.cfg"));
  EXPECT_EQ(Get("real/kelvo.cfg"), "1\r\n");

  if (geteuid() != 0) GTEST_SKIP() << "only root can plant a link of another user's";
  Put("real/Hiscores.dat", "theirs");
  std::filesystem::create_symlink(dir / "real" / "Hiscores.dat", dir / "Hiscores.dat");
  ASSERT_EQ(lchown((dir / "Hiscores.dat").c_str(), kNobody, kNobody), 0);
  dos::Rewrite(file, "Hiscores.dat");
  dos::WriteIntLine(file, 2);
  dos::Close(file);
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "Hiscores.dat"));
  EXPECT_EQ(Get("Hiscores.dat"), "2\r\n");
  EXPECT_EQ(Get("real/Hiscores.dat"), "theirs");
}

// At a program's start, the files a save of a process now gone was being written under go;
// those of a game still saving, and everything else, stay.
TEST_F(FilesTest, LeftoverSavesOfProcessesGoneAreRemoved) {
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string alive = std::to_string(getppid());
  const struct {
    std::string name;
    bool stays;
  } files[] = {
      {".kelvo.cfg." + std::to_string(gone) + ".1", false},
      {".Hiscores.dat." + std::to_string(gone) + ".12", false},
      // This process has only just started: a file under its number is an older one's.
      {".kelvo.cfg." + std::to_string(getpid()) + ".3", false},
      {".kelvo.cfg." + alive + ".1", true},
      {".kelvo.cfg.lock", true},
      {"kelvo.cfg", true},
      {".kelvo.cfg." + std::to_string(gone) + ".x", true},
      {".hidden." + std::to_string(gone), true},
  };
  for (const auto& f : files) Put(f.name, "x");
  dos::RemoveLeftoverSaves(dir.string());
  for (const auto& f : files) {
    EXPECT_EQ(std::filesystem::exists(dir / f.name), f.stays) << f.name;
  }
}

// The driver file in a folder that may be searched but not listed is still found by the name
// the game asks for, in small letters.
TEST_F(FilesTest, AFolderThatCannotBeListedIsSearchedByName) {
  std::filesystem::permissions(dir, std::filesystem::perms::all, std::filesystem::perm_options::add);
  std::filesystem::create_directory(dir / "sealed");
  Put("sealed/EGAVGA.BGI", "driver");
  Put("sealed/readme.txt", "text");
  std::filesystem::permissions(dir / "sealed",
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::owner_exec |
                                   std::filesystem::perms::group_exec |
                                   std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::replace);
  const std::string sealed = (dir / "sealed").string();
  EXPECT_TRUE(AsPlayer([&] {
    return dos::ResolvePath(sealed + "/egavga.bgi") == sealed + "/EGAVGA.BGI" &&
           dos::ResolvePath(sealed + "/README.TXT") == sealed + "/readme.txt" &&
           dos::ResolvePath(sealed + "/Missing.Dat") == sealed + "/Missing.Dat";
  }));
  std::filesystem::permissions(dir / "sealed", std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
}

// Two games saving the same file at once: every read sees one save or the other, whole.
TEST_F(FilesTest, TwoGamesSavingAtOnceNeverTearTheFile) {
  auto save = [](long first) {
    dos::TextFile file;
    dos::Rewrite(file, "kelvo.cfg");
    for (long value : {first, first, first}) dos::WriteIntLine(file, value);
    dos::Close(file);
  };
  save(1111);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    for (int i = 0; i < 300; ++i) save(1111);
    _exit(0);
  }
  int torn = 0;
  for (int i = 0; i < 300; ++i) {
    save(22);
    const std::string bytes = Get("kelvo.cfg");
    if (bytes != "1111\r\n1111\r\n1111\r\n" && bytes != "22\r\n22\r\n22\r\n") ++torn;
  }
  int status = 0;
  waitpid(other, &status, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"kelvo.cfg"});
}

// A host that keeps copies elsewhere (the browser's storage) hears of each file once it is
// complete, under the name it has on disk; reading tells it nothing, nor does a failure.
TEST_F(FilesTest, TheHostHearsOfEveryFileWrittenOrErased) {
  Put("kelvo.cfg", "15\r\n");
  dos::TextFile text;
  dos::Reset(text, "KELVO.CFG");
  dos::Close(text);
  EXPECT_TRUE(host.ChangedFiles().empty());
  dos::Rewrite(text, "KELVO.CFG");
  dos::WriteIntLine(text, 12);
  EXPECT_TRUE(host.ChangedFiles().empty());
  dos::Close(text);

  dos::RecordFile records;
  const char record[2] = {1, 2};
  dos::Rewrite(records, "Hiscores.dat", 2);
  dos::WriteRecord(records, record);
  dos::Rewrite(records, "other.dat", 2);  // the first file is closed, and complete, here
  dos::Close(records);
  dos::Erase("gone.dat");
  dos::Erase("OTHER.DAT");
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  EXPECT_EQ(host.ChangedFiles(),
            (std::vector<std::string>{"kelvo.cfg", "Hiscores.dat", "other.dat", "other.dat"}));
}

// A run that ended with a file open leaves nothing behind for the next one: the unfinished
// save is thrown away. A file opened again while open is closed first, its save put in place.
TEST_F(FilesTest, NewRunClosesFilesAndClearsTheResult) {
  Put("left-open.cfg", "1\r\n");
  dos::TextFile file;
  dos::Rewrite(file, "left-open.cfg");
  dos::WriteIntLine(file, 2);
  dos::Reset(file, "missing");
  dos::Rewrite(file, "left-open.cfg");
  dos::WriteIntLine(file, 3);
  Restart();
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  EXPECT_EQ(Get("left-open.cfg"), "2\r\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"left-open.cfg"});
}

}  // namespace
}  // namespace platform
