#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/files.h"
#include "platform/machine.h"

namespace dos {

#ifdef __EMSCRIPTEN__

// The page runs one game: there is no other program to take turns with.
FileLock::FileLock(std::string_view name) : path_(name), held_(true) {}

#else

namespace {

using Clock = std::chrono::steady_clock;

// How often a save waiting for another program's lock tries again.
constexpr auto kRetry = std::chrono::milliseconds(5);

std::string LockPathFor(std::string_view name) {
  const std::filesystem::path file(ResolvePath(name));
  return (file.parent_path() / ("." + file.filename().string() + ".lock")).string();
}

// The lock file, made when it is not there; -1 when it cannot be had or is no regular file
// (a FIFO or a device there must not hang the save, nor a link lead it elsewhere).
int OpenLockFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

// Whether `fd` is still the file named `path`. The holder removes the lock file as it lets the
// lock go, so a program that waited on it may get the lock of a file no longer there, which
// keeps no one else out.
bool StillNamed(int fd, const std::string& path) {
  struct stat open, named;
  return fstat(fd, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

}  // namespace

FileLock::FileLock(std::string_view name) : path_(LockPathFor(name)) {
  const Clock::time_point deadline =
      Clock::now() + std::chrono::milliseconds(platform::Config().fileLockWaitMs);
  while ((fd_ = OpenLockFile(path_)) >= 0) {
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || Clock::now() >= deadline) {
        close(fd_);
        fd_ = -1;
        return;
      }
      std::this_thread::sleep_for(kRetry);
    }
    if (StillNamed(fd_, path_)) {
      held_ = true;
      return;
    }
    close(fd_);
    fd_ = -1;
    if (Clock::now() >= deadline) return;
  }
}

#endif

FileLock::~FileLock() {
  if (fd_ < 0) return;
  // Removed while still locked, so that no program can lock this file once it is let go.
  if (held_) unlink(path_.c_str());
  close(fd_);
}

}  // namespace dos
