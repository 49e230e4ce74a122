// The lock that a save of a shared file holds while it reads the file again, changes it and
// writes it, so that two games saving the same file (two windows, or both editions sharing the
// progress file) take turns instead of writing over each other's changes.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// Held from construction to destruction: an exclusive flock(2) of the lock file ".NAME.lock"
// beside the file that `name` stands for (see ResolvePath). The lock file is never the saved
// file itself, which a save replaces by renaming; it is made for the lock and removed when the
// lock is let go, so none outlives a save. A lock that another program holds is waited for
// (in real time, not the game's) at most the run's fileLockWaitMs; when it cannot be had by
// then, or the lock file cannot be made (a folder that takes no files), Held() is false and
// the caller saves unlocked, as before there was a lock: a game never hangs on another one.
// In the web page, which runs one game, nothing is locked and Held() is true.
class FileLock {
 public:
  explicit FileLock(std::string_view name);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return held_; }

 private:
  std::string path_;  // of the lock file
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace dos
