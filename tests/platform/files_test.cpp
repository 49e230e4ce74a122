#include "platform/files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "service_run.h"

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
      {"read unopened", [] { dos::TextFile f; dos::ReadIntLine(f); }, dos::kNotOpen},
      {"close unopened", [] { dos::RecordFile f; dos::Close(f); }, dos::kNotOpen},
      {"erase missing", [] { dos::Erase("gone.dat"); }, dos::kFileNotFound},
      {"erase a directory", [] { dos::Erase("SUB"); }, dos::kAccessDenied},
      {"open a directory", [] { dos::TextFile f; dos::Reset(f, "sub"); }, dos::kAccessDenied},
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
  Put("odd.cfg", "12\r\n  7 blanks first\r\nabc 5\r\n\r\n-3x\n+4\r256\r\n99999999999999999999\n"
                 "-\n8\x1A" "9\r\n");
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

TEST_F(FilesTest, FullDiskIsAWriteFault) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  dos::TextFile file;
  dos::Rewrite(file, "/dev/full");
  ASSERT_EQ(dos::IOResult(), dos::kOk);
  dos::WriteIntLine(file, 15);
  dos::Close(file);
  EXPECT_EQ(dos::IOResult(), dos::kWriteFault);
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

// A run that ended with a file open leaves nothing behind for the next one.
TEST_F(FilesTest, NewRunClosesFilesAndClearsTheResult) {
  dos::TextFile file;
  dos::Rewrite(file, "left-open.cfg");
  dos::WriteIntLine(file, 1);
  dos::Reset(file, "missing");
  dos::Rewrite(file, "left-open.cfg");
  dos::WriteIntLine(file, 2);
  Restart();
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  EXPECT_EQ(Get("left-open.cfg"), "2\r\n");
}

}  // namespace
}  // namespace platform
