// The built uninstaller on a real pseudo-terminal and with its input at its end, as a player
// or a script would run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "tests/common/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr auto kPatience = milliseconds(10000);

class UninstallProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    home = MakeScratchFolder("kelvo-uninstall-tty");
    ASSERT_FALSE(home.empty());
    fs::create_directories(home / "kelvo");
    std::ofstream(ProgressFile(), std::ios::binary) << "15\r\n1\r\n1\r\n";
  }
  void TearDown() override {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (fd >= 0) close(fd);
    fs::remove_all(home);
  }

  fs::path ProgressFile() const { return home / "kelvo" / "kelvo.cfg"; }

  [[noreturn]] void Exec() const {
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    execl(KELVO_UNINSTALL_BINARY, "uninstall", option, static_cast<char*>(nullptr));
    _exit(127);
  }

  // The times the program's process has been switched to since it started.
  long Wakeups() const {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    long wakeups = 0;
    for (std::string line; std::getline(status, line);) {
      const std::size_t colon = line.find(':');
      if (line.find("ctxt_switches") != std::string::npos && colon != std::string::npos)
        wakeups += std::stol(line.substr(colon + 1));
    }
    return wakeups;
  }

  // Starts the program on a new 80×25 pseudo-terminal; `fd` is the terminal's other end.
  void StartOnTerminal() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid = forkpty(&fd, nullptr, nullptr, &size);
    ASSERT_GE(pid, 0);
    if (pid == 0) Exec();
  }

  // Starts the program with its input at its end at once and its output into a pipe.
  void StartWithoutInput() {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const int none = open("/dev/null", O_RDONLY);
      dup2(none, STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      Exec();
    }
    close(out[1]);
    fd = out[0];
  }

  // Reads the program's output until it holds `text` (true) or the output ends or the
  // patience runs out (false).
  bool ReadUntil(std::string_view text) {
    const auto deadline = steady_clock::now() + kPatience;
    while (output.find(text) == std::string::npos) {
      const auto left =
          std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now()).count();
      if (left <= 0) return false;
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      char bytes[512];
      const ssize_t n = read(fd, bytes, sizeof bytes);
      if (n <= 0) return false;
      output.append(bytes, static_cast<std::size_t>(n));
    }
    return true;
  }

  void Send(std::string_view bytes) {
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // The program's exit code; -1 when it did not end in time or not by itself.
  int Wait() {
    const int status = WaitStatus();
    return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The program's wait status; -1 when it did not end in time.
  int WaitStatus() {
    const auto deadline = steady_clock::now() + kPatience;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (steady_clock::now() > deadline) return -1;
      // Keep the terminal's output flowing so the program never blocks writing.
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 10) > 0) {
        char bytes[512];
        const ssize_t n = read(fd, bytes, sizeof bytes);
        if (n > 0) output.append(bytes, static_cast<std::size_t>(n));
      }
    }
    pid = -1;
    // What the program wrote last may still be on its way through the terminal after it ended.
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, 100) > 0) {
      char bytes[512];
      const ssize_t n = read(fd, bytes, sizeof bytes);
      if (n <= 0) break;
      output.append(bytes, static_cast<std::size_t>(n));
    }
    return status;
  }

  fs::path home;
  const char* option = nullptr;  // the one command-line argument, if any
  pid_t pid = -1;
  int fd = -1;
  std::string output;
};

TEST_F(UninstallProgram, AnswerAOnATerminalDeletesTheFileAndRestoresTheTerminal) {
  StartOnTerminal();
  ASSERT_TRUE(ReadUntil("(A/N)")) << output;
  EXPECT_NE(output.find("\x1b[93mOpravdu chcete odinstalovat hru \"Kelvo\"? (A/N)"),
            std::string::npos)
      << "the question in yellow: " << output;
  Send("a");
  ASSERT_TRUE(ReadUntil("rucne.")) << output;
  EXPECT_FALSE(fs::exists(ProgressFile()));
  EXPECT_EQ(output.find("odinstalovana"), std::string::npos) << output;
  termios mode{};
  ASSERT_EQ(tcgetattr(fd, &mode), 0);
  EXPECT_EQ(mode.c_lflag & (ECHO | ICANON), 0u) << "keys are read raw while it runs";
  Send("x");
  EXPECT_EQ(Wait(), 0);
  ASSERT_EQ(tcgetattr(fd, &mode), 0);
  EXPECT_EQ(mode.c_lflag & (ECHO | ICANON), tcflag_t(ECHO | ICANON)) << "terminal given back";
}

TEST_F(UninstallProgram, TerminalIsGivenBackWhenASignalEndsIt) {
  StartOnTerminal();
  ASSERT_TRUE(ReadUntil("(A/N)")) << output;
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  const int status = WaitStatus();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  termios mode{};
  ASSERT_EQ(tcgetattr(fd, &mode), 0);
  EXPECT_EQ(mode.c_lflag & (ECHO | ICANON), tcflag_t(ECHO | ICANON));
  EXPECT_TRUE(fs::exists(ProgressFile()));
}

// An arrow key is no; the second code of the extended key ends the program at once.
TEST_F(UninstallProgram, ArrowKeyCancelsAndEndsTheProgram) {
  StartOnTerminal();
  ASSERT_TRUE(ReadUntil("(A/N)")) << output;
  Send("\x1b[B");
  EXPECT_EQ(Wait(), 0);
  EXPECT_TRUE(fs::exists(ProgressFile()));
  EXPECT_NE(output.find("\x1b[36mOdinstalace byla zrusena."), std::string::npos) << output;
}

// With no input at all the program must not hang: the end of the input counts as Esc, which
// is no, and then as the key that ends it.
TEST_F(UninstallProgram, InputAtItsEndCancelsAndEnds) {
  StartWithoutInput();
  EXPECT_EQ(Wait(), 0);
  EXPECT_TRUE(fs::exists(ProgressFile()));
  EXPECT_NE(output.find("Odinstalace byla zrusena."), std::string::npos) << output;
}

// Waiting for the answer, the program sleeps until a key comes or the clock steps, instead of
// looking for input every millisecond.
TEST_F(UninstallProgram, WaitsForTheAnswerWithoutWakingEveryMillisecond) {
  StartOnTerminal();
  ASSERT_TRUE(ReadUntil("(A/N)")) << output;
  const long before = Wakeups();
  std::this_thread::sleep_for(milliseconds(500));
  // 18.2 clock steps a second and two looks at the terminal's size: about 10 in half a second.
  EXPECT_LT(Wakeups() - before, 40);
  Send("n");
  ASSERT_TRUE(ReadUntil("zrusena.")) << output;
  Send("x");
  EXPECT_EQ(Wait(), 0);
}

// --help and --version answer on standard output and end; anything else is refused with the
// usage. None of them asks or touches the progress file.
TEST_F(UninstallProgram, AnswersHelpAndVersionAndRefusesOtherArguments) {
  const struct {
    const char* option;
    int code;
    const char* says;
  } cases[] = {{"--help", 0, "usage: kelvo-uninstall [--help | --version]"},
               {"--version", 0, "kelvo-uninstall 1."},
               {"--uninstall", 2, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    option = c.option;
    output.clear();
    StartWithoutInput();
    EXPECT_EQ(Wait(), c.code);
    close(fd);
    fd = -1;
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
    EXPECT_EQ(output.find("(A/N)"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(ProgressFile()));
  }
}

}  // namespace
