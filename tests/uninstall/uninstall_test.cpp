#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/screen.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/program_end.h"
#include "platform/virtual/virtual_host.h"
#include "tests/common/scratch_folder.h"
#include "uninstall/uninstall_main.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSecond = 1'000'000;

const std::string kQuestion = " Opravdu chcete odinstalovat hru \"Kelvo\"? (A/N) ";
const std::string kAlreadyGone = " Hra je jiz odinstalovana nebo jeste neni nainstalovana.";
const std::string kDone = " Hotovo. Adresar se zbytkem hry je treba odstranit rucne.";
const std::string kCancelled = " Odinstalace byla zrusena.";

// One run of the uninstaller on the virtual host, with its own per-user directory holding a
// progress file (and the game's other file that must survive).
class UninstallRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeScratchFolder("kelvo-uninstall");
    ASSERT_FALSE(dir.empty());
    std::ofstream(dir / "kelvo.cfg", std::ios::binary) << "15\r\n1\r\n2\r\n";
    std::ofstream(dir / "Hiscores.dat", std::ios::binary) << "scores";
    config.configDir = dir.string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // A fresh machine whose virtual time stops at `limitUs`.
  void Start(std::uint64_t limitUs = 60 * kSecond) {
    host = std::make_unique<platform::VirtualHost>();
    host->SetTimeLimitUs(limitUs);
    config.host = host.get();
    platform::StartRun(config);
  }

  // Types `answer` after one second and `finish` (if any) after three, then runs the program.
  int Run(const std::function<void()>& answer, const std::function<void()>& finish = {}) {
    Start();
    host->At(1 * kSecond, answer);
    if (finish) host->At(3 * kSecond, finish);
    return platform::RunProgram(UninstallMain);
  }

  bool ProgressFileExists() const { return fs::exists(dir / "kelvo.cfg"); }

  // Row `row` (from 1) of the text screen without its trailing blanks, and the colour of
  // its first character.
  static std::string Row(int row) {
    std::string text;
    for (int column = 0; column < platform::kTextColumns; ++column) {
      text += static_cast<char>(
          platform::CurrentDisplay().cells[(row - 1) * platform::kTextColumns + column].ch);
    }
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
  }
  static int Colour(int row, int column = 1) {
    return platform::CurrentDisplay()
        .cells[(row - 1) * platform::kTextColumns + (column - 1)]
        .colour;
  }
  struct Line {
    std::string text;
    int colour;  // of the first character; -1 for an empty line
  };
  static void ExpectScreen(const std::vector<Line>& lines) {
    for (int row = 1; row <= platform::kTextRows; ++row) {
      const std::size_t i = static_cast<std::size_t>(row - 1);
      const std::string expected = i < lines.size() ? lines[i].text : std::string();
      const std::size_t end = expected.find_last_not_of(' ');
      EXPECT_EQ(Row(row), end == std::string::npos ? "" : expected.substr(0, end + 1))
          << "row " << row;
      if (i < lines.size() && lines[i].colour >= 0) {
        for (std::size_t c = 0; c < expected.size(); ++c) {
          EXPECT_EQ(Colour(row, static_cast<int>(c) + 1), lines[i].colour)
              << "row " << row << " column " << c + 1;
        }
      }
    }
  }

  std::unique_ptr<platform::VirtualHost> host;
  platform::MachineConfig config;
  fs::path dir;
};

TEST_F(UninstallRun, AsksInYellowAndWaitsForTheAnswer) {
  Start(5 * kSecond);
  EXPECT_THROW(platform::RunProgram(UninstallMain), platform::RunStopped);
  ExpectScreen({{"", -1}, {kQuestion, 14}});
  EXPECT_EQ(platform::CurrentDisplay().cursorRow, 3);
  EXPECT_TRUE(ProgressFileExists());
}

// Both a and A delete the progress file, and what a game killed while saving it left beside
// it, and nothing else; the program then waits for a key, which it leaves in the buffer.
TEST_F(UninstallRun, YesDeletesTheProgressFileOnly) {
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string leftover = ".kelvo.cfg." + std::to_string(gone) + ".1";
  for (const std::uint8_t answer : {std::uint8_t{'a'}, std::uint8_t{'A'}}) {
    SCOPED_TRACE(answer);
    std::ofstream(dir / "kelvo.cfg") << "15\r\n1\r\n0\r\n";
    std::ofstream(dir / leftover) << "15\r\n";
    EXPECT_EQ(Run([answer] { kbd::PushChar(answer); }, [] { kbd::PushChar('x'); }), 0);
    EXPECT_FALSE(ProgressFileExists());
    EXPECT_FALSE(fs::exists(dir / leftover));
    EXPECT_TRUE(fs::exists(dir / "Hiscores.dat"));
    ExpectScreen({{"", -1}, {kQuestion, 14}, {"", -1}, {"", -1}, {kDone, 15}});
    EXPECT_GE(host->EndedAtUs(), 3 * kSecond);
    EXPECT_EQ(kbd::ReadKey(), 'x');
  }
}

TEST_F(UninstallRun, SecondUninstallShowsTheRedLineThenTheClosingLine) {
  fs::remove(dir / "kelvo.cfg");
  EXPECT_EQ(Run([] { kbd::PushChar('A'); }, [] { kbd::PushChar(kbd::kEnter); }), 0);
  ExpectScreen({{"", -1}, {kQuestion, 14}, {kAlreadyGone, 12}, {"", -1}, {"", -1}, {kDone, 15}});
}

// The per-user directory itself missing is the same failure, with the same report.
TEST_F(UninstallRun, MissingDirectoryIsReportedAsNotInstalled) {
  config.configDir = (dir / "never-created").string();
  EXPECT_EQ(Run([] { kbd::PushChar('a'); }, [] { kbd::PushChar(' '); }), 0);
  ExpectScreen({{"", -1}, {kQuestion, 14}, {kAlreadyGone, 12}, {"", -1}, {"", -1}, {kDone, 15}});
}

TEST_F(UninstallRun, AnyOtherKeyCancels) {
  const std::vector<std::pair<const char*, std::function<void()>>> answers = {
      {"N", [] { kbd::PushChar('N'); }},
      {"n", [] { kbd::PushChar('n'); }},
      {"Enter", [] { kbd::PushChar(kbd::kEnter); }},
      {"Esc", [] { kbd::PushChar(kbd::kEsc); }},
      {"a with acute (cp852 160)", [] { kbd::PushChar(160); }},
  };
  for (const auto& [name, answer] : answers) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Run(answer, [] { kbd::PushChar('q'); }), 0);
    EXPECT_TRUE(ProgressFileExists());
    ExpectScreen({{"", -1}, {kQuestion, 14}, {"", -1}, {"", -1}, {kCancelled, 3}});
    EXPECT_GE(host->EndedAtUs(), 3 * kSecond);
  }
}

// An extended key reads as 0, so it is no; its second code is still waiting and ends the
// final wait at once, and stays in the buffer.
TEST_F(UninstallRun, ExtendedKeyCancelsAndItsSecondCodeEndsTheWait) {
  for (const std::uint8_t scan : {kbd::kUp, kbd::kF1, kbd::kAltF4}) {
    SCOPED_TRACE(int{scan});
    EXPECT_EQ(Run([scan] { kbd::PushExtended(scan); }), 0);
    EXPECT_TRUE(ProgressFileExists());
    ExpectScreen({{"", -1}, {kQuestion, 14}, {"", -1}, {"", -1}, {kCancelled, 3}});
    EXPECT_LT(host->EndedAtUs(), 2 * kSecond);
    EXPECT_EQ(kbd::ReadKey(), scan);
  }
}

}  // namespace
