// The game started where there is no display: it says it needs one and ends at once, instead
// of playing in a window nobody sees.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "tests/common/scratch_folder.h"

namespace {

TEST(NoDisplay, TheGameSaysItNeedsADisplayAndEnds) {
  ScratchFolder home("kelvo-no-display");
  int err[2];
  ASSERT_EQ(pipe(err), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // SDL_VIDEODRIVER goes too: an inherited "dummy" would let SDL start its video without a
    // display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_CONFIG_HOME", home.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    dup2(err[1], STDERR_FILENO);
    close(err[0]);
    const std::string game = std::string(KELVO_GAME_DIR) + "/kelvo";
    execl(game.c_str(), "kelvo", static_cast<char*>(nullptr));
    // Reached only when execl fails; 127 is also nonzero, so only the check of the message tells
    // this from the game's own refusal.
    _exit(127);
  }
  // While the parent held this end open, read would never report the end of the output.
  close(err[1]);
  std::string said;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    // Each poll gets only what is left of the ten seconds, so output that keeps trickling in
    // cannot extend them.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    pollfd p{err[0], POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char bytes[512];
    const ssize_t n = read(err[0], bytes, sizeof bytes);
    if (n <= 0) break;
    said.append(bytes, static_cast<std::size_t>(n));
  }
  close(err[0]);
  int status = 0;
  pid_t ended = 0;
  // The output can end before the process does, so its exit is awaited separately, up to the same
  // deadline.
  while ((ended = waitpid(pid, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    poll(nullptr, 0, 10);
  }
  if (ended != pid) {
    // SIGKILL cannot be ignored, so the blocking waitpid after it returns and leaves no zombie.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    FAIL() << "the game went on without a display: " << said;
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_NE(said.find("Kelvo needs a graphical display"), std::string::npos) << said;
}

}  // namespace
