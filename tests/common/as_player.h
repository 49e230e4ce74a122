// A check run as a player who is not root, in a child process of its own: as root the child
// becomes the user nobody (65534) first, since root may read, list and write any folder.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

constexpr uid_t kNobody = 65534;

// Makes this process the user nobody, with no other groups; false when it cannot.
inline bool BecomeNobody() {
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// True when `check` held in the child; false when it failed or the child could not become a
// player. What the child needs must be open to nobody when the test runs as root.
inline bool AsPlayer(const std::function<bool()>& check) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (geteuid() == 0 && !BecomeNobody()) _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
