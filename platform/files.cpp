#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "platform/machine.h"
#include "platform/services.h"

namespace dos {

namespace {

namespace fs = std::filesystem;

// DOS text files end at a Ctrl+Z as well as at the end of the data.
constexpr int kCtrlZ = 0x1A;
// A text file is read only this far; beyond it, it reads as ended. The game's own text file
// is three short lines.
constexpr long kTextReadLimit = 64 * 1024;

// A file this run has open. A file opened for writing is written under a temporary name
// beside the file it replaces, and only a close with every write done takes that name over
// it: whatever fails on the way, and a run that ends with the file still open, leaves the old
// file whole.
struct OpenFile {
  std::string path;       // as opened: what the host hears of when a write is in place
  std::string target;     // what a write replaces on close
  std::string temporary;  // "" when reading
  bool failed = false;    // a write failed: the close throws the new file away
  long textRead = 0;      // bytes of a text file read so far
};

int lastResult = kOk;
// Every file this run has open, so that the next run can close what a halted one left open.
std::map<std::FILE*, OpenFile> openFiles;
// The step of saving a test makes fail, and how often each step has been reached.
platform::FileFault fault;
std::map<platform::FileStep, int> stepsReached;
unsigned temporaryCount = 0;

void SetResult(int code) { lastResult = code; }

// Whether this step of saving is the one the run's test makes fail.
bool Faulted(platform::FileStep step) {
  if (fault.step != step) return false;
  return ++stepsReached[step] == fault.nth;
}
// `text` with its ASCII letters made capitals, or small.
std::string Capitals(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}
std::string SmallLetters(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The DOS error number for a failed open, create or delete of `path`.
int ErrorFor(int error, const std::string& path) {
  switch (error) {
    case ENOENT: {
      std::error_code ec;
      const fs::path parent = fs::path(path).parent_path();
      return fs::is_directory(parent.empty() ? fs::path(".") : parent, ec) ? kFileNotFound
                                                                           : kPathNotFound;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EIO:
      return kWriteFault;
    default:
      return kAccessDenied;
  }
}

// DOS's read-only attribute is a file without its owner's write permission: it can be read,
// but neither replaced nor deleted, whoever runs the program.
bool ReadOnly(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0;
}

// Only regular files are read: a device, a FIFO or a folder would hang the game or read for
// ever, so they count as files that cannot be opened. The open itself must not wait for a
// FIFO's writer either.
std::FILE* OpenForReading(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    SetResult(ErrorFor(errno, path));
    return nullptr;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    SetResult(kAccessDenied);
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* handle = fdopen(fd, "rb");
  if (handle == nullptr) {
    close(fd);
    SetResult(kTooManyOpenFiles);
    return nullptr;
  }
  openFiles.emplace(handle, OpenFile{path, path, "", false, 0});
  SetResult(kOk);
  return handle;
}

// What a write to `path` replaces: the file a symbolic link of the player's own names (also one
// that does not exist yet), so the link stays. A link someone else planted in a shared folder
// is not followed: the write replaces the link itself, and the save goes nowhere else.
std::string WriteTarget(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  if (info.st_uid != geteuid()) return path;
  std::error_code ec;
  // The link's own text, so that a link to a file not there yet names that file too.
  fs::path named = fs::read_symlink(path, ec);
  if (ec) return path;
  if (named.is_relative()) named = fs::path(path).parent_path() / named;
  const fs::path target = fs::weakly_canonical(named, ec);
  return ec ? path : target.string();
}

// The name of a file being written, beside the file it replaces: ".NAME.PID.N".
std::string TemporaryName(const std::string& leaf, long pid, unsigned n) {
  return "." + leaf + "." + std::to_string(pid) + "." + std::to_string(n);
}

// The process that was writing `entry`, when it is named as TemporaryName names; 0 otherwise.
long WriterOf(const std::string& entry) {
  const std::size_t last = entry.rfind('.');
  if (entry.size() < 6 || entry[0] != '.' || last == std::string::npos || last < 3) return 0;
  const std::size_t middle = entry.rfind('.', last - 1);
  if (middle == std::string::npos || middle < 2) return 0;
  const std::string pid = entry.substr(middle + 1, last - middle - 1);
  const std::string n = entry.substr(last + 1);
  const auto digits = [](const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           text.find_first_not_of("0123456789") == std::string::npos;
  };
  return digits(pid) && digits(n) ? std::stol(pid) : 0;
}

// A new file beside `target`, named by TemporaryName, made for this write alone.
int CreateTemporary(const std::string& target, std::string& temporary) {
  const fs::path path(target);
  const fs::path dir = path.parent_path();
  for (;;) {
    const std::string name = TemporaryName(path.filename().string(), getpid(), ++temporaryCount);
    temporary = (dir / name).string();
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

std::FILE* OpenForWriting(const std::string& path) {
  const std::string target = WriteTarget(path);
  struct stat info;
  const bool exists = stat(target.c_str(), &info) == 0;
  // A read-only file stays; so does anything that is not a file, which a rename would replace.
  if (exists && (!S_ISREG(info.st_mode) || (info.st_mode & S_IWUSR) == 0)) {
    SetResult(kAccessDenied);
    return nullptr;
  }
  if (Faulted(platform::FileStep::kCreate)) {
    SetResult(kWriteFault);
    return nullptr;
  }
  std::string temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) {
    SetResult(ErrorFor(errno, target));
    return nullptr;
  }
  // The new file keeps the permissions of the one it replaces.
  if (exists) fchmod(fd, info.st_mode & 07777);
  std::FILE* handle = fdopen(fd, "wb");
  if (handle == nullptr) {
    close(fd);
    unlink(temporary.c_str());
    SetResult(kTooManyOpenFiles);
    return nullptr;
  }
  openFiles.emplace(handle, OpenFile{path, target, temporary, false, 0});
  SetResult(kOk);
  return handle;
}

// The rename itself lasts once the folder that holds it is on the disk.
void SyncFolderOf(const std::string& path) {
  const fs::path dir = fs::path(path).parent_path();
  const int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Puts what was written through `handle` on the disk; false when the disk refuses it, which
// it may say only when asked to sync.
bool Flush(std::FILE* handle) {
  const bool flushed = std::fflush(handle) == 0;
  return fsync(fileno(handle)) == 0 && !Faulted(platform::FileStep::kFlush) && flushed;
}

// Puts a finished write in place: its data on the disk first, then its name over the old
// file's, so a reader (another game, the next start) sees the old file or the new one whole.
int Commit(std::FILE* handle, const OpenFile& file) {
  bool written = !file.failed && !Faulted(platform::FileStep::kClose);
  written = Flush(handle) && written;
  written = std::fclose(handle) == 0 && written;
  if (!written) {
    unlink(file.temporary.c_str());
    return kWriteFault;
  }
  const bool faulted = Faulted(platform::FileStep::kRename);
  if (faulted || std::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
    const int error = faulted ? ENOSPC : errno;
    unlink(file.temporary.c_str());
    return ErrorFor(error, file.target);
  }
  SyncFolderOf(file.target);
  platform::CurrentHost().FileChanged(file.path);
  return kOk;
}

// Closes `handle` without putting a write in place: its temporary file goes.
void Abandon(std::FILE* handle) {
  const auto open = openFiles.find(handle);
  std::fclose(handle);
  if (open == openFiles.end()) return;
  if (!open->second.temporary.empty()) unlink(open->second.temporary.c_str());
  openFiles.erase(open);
}

// Closes `handle`; a write that cannot be put in place is a write fault, the old file kept.
void CloseHandle(std::FILE*& handle) {
  if (handle == nullptr) {
    SetResult(kNotOpen);
    return;
  }
  const auto open = openFiles.find(handle);
  const OpenFile file = open == openFiles.end() ? OpenFile{} : open->second;
  if (open != openFiles.end()) openFiles.erase(open);
  if (file.temporary.empty()) {
    std::fclose(handle);
    SetResult(kOk);
  } else {
    SetResult(Commit(handle, file));
  }
  handle = nullptr;
}

// A file still open is closed first, as a close would close it: a save it holds is put in place.
void Reopen(std::FILE*& handle, std::string_view name, bool writing) {
  if (handle != nullptr) CloseHandle(handle);
  const std::string path = ResolvePath(name);
  handle = writing ? OpenForWriting(path) : OpenForReading(path);
}

// A write through `handle` failed or was made to fail: the file will not replace the old one.
void MarkFailed(std::FILE* handle) {
  const auto open = openFiles.find(handle);
  if (open != openFiles.end()) open->second.failed = true;
}

bool WriteBytes(std::FILE* handle, const void* bytes, std::size_t count) {
  const bool put =
      !Faulted(platform::FileStep::kWrite) && std::fwrite(bytes, 1, count, handle) == count;
  if (!put) MarkFailed(handle);
  return put;
}

// The next byte of a text file, EOF past the read limit.
int GetText(std::FILE* handle, long& read) {
  if (read >= kTextReadLimit) return EOF;
  const int c = std::getc(handle);
  if (c != EOF) ++read;
  return c;
}

void UngetText(int c, std::FILE* handle, long& read) {
  std::ungetc(c, handle);
  --read;
}

}  // namespace

int IOResult() {
  const int code = lastResult;
  lastResult = kOk;
  return code;
}

std::string ResolvePath(std::string_view name) {
  const std::string given(name);
  struct stat info;
  if (given.empty() || lstat(given.c_str(), &info) == 0) return given;
  const fs::path path(given);
  const std::string leaf = path.filename().string();
  if (leaf.empty()) return given;
  const fs::path dir = path.parent_path();
  const auto in = [&dir](const std::string& entry) {
    return dir.empty() ? entry : (dir / entry).string();
  };
  std::error_code ec;
  std::string match;
  fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec);
  if (ec) {
    // A folder that may be searched but not listed: the name in DOS's capitals, or in small
    // letters, is all that can be tried.
    for (const std::string& entry : {Capitals(leaf), SmallLetters(leaf)}) {
      if (lstat(in(entry).c_str(), &info) == 0) return in(entry);
    }
    return given;
  }
  for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    const std::string candidate = it->path().filename().string();
    if (EqualIgnoringCase(candidate, leaf) && (match.empty() || candidate < match)) {
      match = candidate;
    }
  }
  if (match.empty()) return given;
  return in(match);
}

void RemoveLeftoverSaves(std::string_view folder) {
  std::error_code ec;
  const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const long writer = WriterOf(it->path().filename().string());
    if (writer <= 0 || !it->is_regular_file(ec)) continue;
    const bool gone =
        writer == getpid() || (kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH);
    if (gone) unlink(it->path().c_str());
  }
}

void Rewrite(TextFile& file, std::string_view name) {
  Reopen(file.handle, name, true);
  file.writing = true;
}

void Reset(TextFile& file, std::string_view name) {
  Reopen(file.handle, name, false);
  file.writing = false;
}

void WriteIntLine(TextFile& file, long value) {
  if (file.handle == nullptr) return SetResult(kNotOpen);
  if (!file.writing) return SetResult(kNotOpenForOutput);
  const std::string line = std::to_string(value) + "\r\n";
  SetResult(WriteBytes(file.handle, line.data(), line.size()) ? kOk : kWriteFault);
}

long ReadIntLine(TextFile& file) {
  if (file.handle == nullptr) {
    SetResult(kNotOpen);
    return 0;
  }
  if (file.writing) {
    SetResult(kNotOpenForInput);
    return 0;
  }
  std::FILE* f = file.handle;
  long& read = openFiles[f].textRead;
  int c = GetText(f, read);
  while (c == ' ' || c == '\t') c = GetText(f, read);
  const bool negative = c == '-';
  if (c == '-' || c == '+') c = GetText(f, read);
  std::uint64_t value = 0;
  for (; c >= '0' && c <= '9'; c = GetText(f, read)) {
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  while (c != EOF && c != '\n' && c != '\r' && c != kCtrlZ) c = GetText(f, read);
  if (c == '\r') {
    const int next = GetText(f, read);
    if (next != '\n' && next != EOF) UngetText(next, f, read);
  } else if (c == kCtrlZ) {
    UngetText(c, f, read);
  }
  SetResult(std::ferror(f) ? kReadFault : kOk);
  return static_cast<long>(negative ? 0 - value : value);
}

void Close(TextFile& file) {
  CloseHandle(file.handle);
  file.writing = false;
}

void Reset(RecordFile& file, std::string_view name, std::uint32_t recordSize) {
  Reopen(file.handle, name, false);
  file.recordSize = recordSize;
  file.writing = false;
}

void Rewrite(RecordFile& file, std::string_view name, std::uint32_t recordSize) {
  Reopen(file.handle, name, true);
  file.recordSize = recordSize;
  file.writing = true;
}

void ReadRecord(RecordFile& file, void* record) {
  if (file.handle == nullptr) return SetResult(kNotOpen);
  if (file.writing) return SetResult(kReadFault);
  const std::size_t got = std::fread(record, 1, file.recordSize, file.handle);
  SetResult(got == file.recordSize ? kOk : kReadFault);
}

void WriteRecord(RecordFile& file, const void* record) {
  if (file.handle == nullptr) return SetResult(kNotOpen);
  if (!file.writing) return SetResult(kAccessDenied);
  SetResult(WriteBytes(file.handle, record, file.recordSize) ? kOk : kWriteFault);
}

void Close(RecordFile& file) {
  CloseHandle(file.handle);
  file.writing = false;
}

void Erase(std::string_view name) {
  const std::string path = ResolvePath(name);
  if (ReadOnly(path)) return SetResult(kAccessDenied);
  if (unlink(path.c_str()) != 0) return SetResult(ErrorFor(errno, path));
  SetResult(kOk);
  platform::CurrentHost().FileChanged(path);
}

}  // namespace dos

namespace platform::detail {

void SetIOResult(int code) { dos::lastResult = code; }

// A halted run's files are closed; its writes are thrown away, as they were never finished.
void ResetFiles(const FileFault& fault) {
  while (!dos::openFiles.empty()) dos::Abandon(dos::openFiles.begin()->first);
  dos::lastResult = dos::kOk;
  dos::fault = fault;
  dos::stepsReached.clear();
}

}  // namespace platform::detail
