// An Xvfb of a bench's own when the caller has no display and Xvfb is installed, so that a
// bench's figures are a real window's; it goes with the bench.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

class OwnXvfb {
 public:
  OwnXvfb() {
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) return;
    int number = 90;
    while (number < 100 && std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)))
      ++number;
    const std::string display = ":" + std::to_string(number);
    pid_ = fork();
    if (pid_ == 0) {
      execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    const std::filesystem::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
    for (int i = 0; i < 500 && pid_ > 0 && !std::filesystem::exists(socket); ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;  // not installed, or it failed
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (pid_ > 0 && std::filesystem::exists(socket)) {
      setenv("DISPLAY", display.c_str(), 1);
    } else {
      std::fputs("bench: no DISPLAY and no Xvfb; SDL's dummy driver stands in\n", stderr);
    }
  }
  ~OwnXvfb() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    unsetenv("DISPLAY");
  }
  OwnXvfb(const OwnXvfb&) = delete;
  OwnXvfb& operator=(const OwnXvfb&) = delete;

 private:
  pid_t pid_ = -1;
};
