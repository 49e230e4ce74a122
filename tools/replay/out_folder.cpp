#include "tools/replay/out_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace replay {

namespace {

// A descriptor closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  void Reset(int fd) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }
  int Get() const { return fd_; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// O_NOFOLLOW: a step that is a symbolic link is refused (ELOOP), not followed.
int OpenStep(int dir, const std::string& step) {
  return openat(dir, step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

OutFolder::OutFolder(const std::filesystem::path& dir) {
  if (!dir.empty()) fd_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

OutFolder::~OutFolder() {
  if (fd_ >= 0) close(fd_);
}

std::FILE* OutFolder::Create(const std::filesystem::path& name) const {
  if (fd_ < 0 || name.is_absolute()) return nullptr;
  std::vector<std::string> steps;
  for (const std::filesystem::path& step : name) {
    if (step == "..") return nullptr;
    if (!step.empty() && step != ".") steps.push_back(step.string());
  }
  if (steps.empty() || !name.has_filename() || name.filename() == ".") return nullptr;

  Descriptor below;  // the folder reached so far; the out folder itself while empty
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    const int dir = below.Get() >= 0 ? below.Get() : fd_;
    int next = OpenStep(dir, steps[i]);
    if (next < 0 && errno == ENOENT &&
        (mkdirat(dir, steps[i].c_str(), 0777) == 0 || errno == EEXIST))
      next = OpenStep(dir, steps[i]);
    if (next < 0) return nullptr;
    below.Reset(next);
  }
  const int dir = below.Get() >= 0 ? below.Get() : fd_;
  // Not truncated before it is known to be a plain file of this name only; O_NONBLOCK so that a
  // named pipe fails at once instead of waiting for a reader.
  Descriptor file(openat(dir, steps.back().c_str(),
                         O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
  if (file.Get() < 0) return nullptr;
  struct stat info {};
  if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 ||
      ftruncate(file.Get(), 0) != 0)
    return nullptr;
  std::FILE* stream = fdopen(file.Get(), "wb");
  if (stream != nullptr) file.Release();
  return stream;
}

bool OutFolder::Write(const std::filesystem::path& name, std::string_view contents) const {
  std::FILE* file = Create(name);
  if (file == nullptr) return false;
  const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace replay
