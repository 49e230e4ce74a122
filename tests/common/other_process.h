// A second program beside the test, for tests of two games at once: a forked child runs a body
// of the test's own, with a copy of the test's machine, and the two take turns by telling each
// other over a socket pair when to go on.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

class OtherProcess {
 public:
  // Starts the child, which runs `body` and ends with its result as exit code (0: all went
  // as it should). The body must not use the test's assertions: they would count nowhere.
  explicit OtherProcess(const std::function<int(OtherProcess&)>& body) {
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends_) != 0) {
      ADD_FAILURE() << "no socket pair for the other process";
      return;
    }
    pid_ = fork();
    if (pid_ < 0) {
      ADD_FAILURE() << "no other process";
      return;
    }
    inChild_ = pid_ == 0;
    close(ends_[inChild_ ? 0 : 1]);
    if (inChild_) _exit(body(*this));
  }
  // A test that gave up early does not leave the child waiting: it hears nothing more.
  ~OtherProcess() {
    if (pid_ <= 0) return;
    close(ends_[0]);
    Join();
  }
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;

  // Lets the other side go on from its Hear.
  void Tell() {
    const char go = 1;
    // A side that has ended breaks nothing: no SIGPIPE, only a failure in the test.
    if (send(End(), &go, 1, MSG_NOSIGNAL) != 1 && !inChild_) {
      ADD_FAILURE() << "the other process is gone";
    }
  }
  // Waits until the other side tells; false when it has ended or closed instead, or when
  // `timeoutMs` (when not negative) ran out first, so a side that never tells (a fault in
  // what the test checks) does not hang the other.
  bool Hear(int timeoutMs = -1) {
    pollfd ready{End(), POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) != 1) return false;
    char go = 0;
    return read(End(), &go, 1) == 1;
  }
  // Waits for the child's end: its exit code, or -1 when a signal ended it.
  int Join() {
    if (pid_ <= 0) return -1;
    if (!joined_) {
      int status = 0;
      waitpid(pid_, &status, 0);
      result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      joined_ = true;
    }
    return result_;
  }

 private:
  int End() const { return ends_[inChild_ ? 1 : 0]; }

  int ends_[2] = {-1, -1};  // the test's end, the child's end
  pid_t pid_ = -1;
  bool inChild_ = false;
  bool joined_ = false;
  int result_ = -1;
};
