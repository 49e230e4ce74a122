#include "platform/files.h"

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

int lastResult = kOk;
// Every file this run has open, so that the next run can close what a halted one left open,
// with the path of each one opened for writing (the host hears of it when it is closed).
std::map<std::FILE*, std::string> openFiles;

void SetResult(int code) { lastResult = code; }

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

std::FILE* Open(std::string_view name, const char* mode) {
  const std::string path = ResolvePath(name);
  if (mode[0] == 'w' && ReadOnly(path)) {
    SetResult(kAccessDenied);
    return nullptr;
  }
  std::FILE* handle = std::fopen(path.c_str(), mode);
  if (handle == nullptr) {
    SetResult(ErrorFor(errno, path));
    return nullptr;
  }
  struct stat info;
  if (fstat(fileno(handle), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(handle);
    SetResult(kAccessDenied);
    return nullptr;
  }
  openFiles.emplace(handle, mode[0] == 'w' ? path : std::string());
  SetResult(kOk);
  return handle;
}

// Closes `handle` and returns whether its data reached the file; the host hears of a file
// that was written.
bool CloseAndTell(std::FILE* handle) {
  const auto open = openFiles.find(handle);
  const std::string written = open != openFiles.end() ? open->second : std::string();
  if (open != openFiles.end()) openFiles.erase(open);
  const bool flushed = std::fclose(handle) == 0;
  if (!written.empty()) platform::CurrentHost().FileChanged(written);
  return flushed;
}

// Closes `handle`; a failed flush of a written file is a write fault.
void CloseHandle(std::FILE*& handle, bool writing) {
  if (handle == nullptr) {
    SetResult(kNotOpen);
    return;
  }
  const bool flushed = CloseAndTell(handle);
  handle = nullptr;
  SetResult(flushed || !writing ? kOk : kWriteFault);
}

void Reopen(std::FILE*& handle, std::string_view name, const char* mode) {
  if (handle != nullptr) CloseAndTell(handle);
  handle = Open(name, mode);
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
  std::error_code ec;
  std::string match;
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string candidate = it->path().filename().string();
    if (EqualIgnoringCase(candidate, leaf) && (match.empty() || candidate < match)) {
      match = candidate;
    }
  }
  if (match.empty()) return given;
  return dir.empty() ? match : (dir / match).string();
}

void Rewrite(TextFile& file, std::string_view name) {
  Reopen(file.handle, name, "wb");
  file.writing = true;
}

void Reset(TextFile& file, std::string_view name) {
  Reopen(file.handle, name, "rb");
  file.writing = false;
}

void WriteIntLine(TextFile& file, long value) {
  if (file.handle == nullptr) return SetResult(kNotOpen);
  if (!file.writing) return SetResult(kNotOpenForOutput);
  SetResult(std::fprintf(file.handle, "%ld\r\n", value) < 0 ? kWriteFault : kOk);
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
  int c = std::getc(f);
  while (c == ' ' || c == '\t') c = std::getc(f);
  const bool negative = c == '-';
  if (c == '-' || c == '+') c = std::getc(f);
  std::uint64_t value = 0;
  for (; c >= '0' && c <= '9'; c = std::getc(f)) {
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  while (c != EOF && c != '\n' && c != '\r' && c != kCtrlZ) c = std::getc(f);
  if (c == '\r') {
    const int next = std::getc(f);
    if (next != '\n' && next != EOF) std::ungetc(next, f);
  } else if (c == kCtrlZ) {
    std::ungetc(c, f);
  }
  SetResult(std::ferror(f) ? kReadFault : kOk);
  return static_cast<long>(negative ? 0 - value : value);
}

void Close(TextFile& file) {
  CloseHandle(file.handle, file.writing);
  file.writing = false;
}

void Reset(RecordFile& file, std::string_view name, std::uint32_t recordSize) {
  Reopen(file.handle, name, "rb");
  file.recordSize = recordSize;
  file.writing = false;
}

void Rewrite(RecordFile& file, std::string_view name, std::uint32_t recordSize) {
  Reopen(file.handle, name, "wb");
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
  const std::size_t put = std::fwrite(record, 1, file.recordSize, file.handle);
  SetResult(put == file.recordSize ? kOk : kWriteFault);
}

void Close(RecordFile& file) {
  CloseHandle(file.handle, file.writing);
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

void ResetFiles() {
  for (const auto& [handle, path] : dos::openFiles) std::fclose(handle);
  dos::openFiles.clear();
  dos::lastResult = dos::kOk;
}

}  // namespace platform::detail
