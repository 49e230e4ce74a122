/*
 * Finds the folder for screenshots and saves frames there under rising numbers. ScreenshotFolder
 * settles the pictures folder from the environment, then from the user-dirs text parsed line by
 * line, then from a default. SaveScreenshot scans its folder for the highest number and claims the
 * next free name by creating the file. Failures come back as text in the result, and a file that
 * was begun is removed.
 */
#include "platform/png/screenshot_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/png/png_writer.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "kelvo-";
constexpr std::string_view kSuffix = ".png";
// user-dirs.dirs is a few lines; a larger file is no such file.
constexpr std::streamsize kUserDirsLimit = 64 * 1024;

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  const passwd* user = getpwuid(getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : ".";
}

std::string ConfigFolder(const std::string& home) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative path is ignored, so the result does not depend on the current directory.
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  return home + "/.config";
}

std::string ReadSmallFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string text(static_cast<std::size_t>(kUserDirsLimit), '\0');
  in.read(text.data(), kUserDirsLimit);
  // A shorter file leaves part of the buffer unread; gcount cuts it to the bytes that arrived.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// The value of one XDG_PICTURES_DIR="..." line, or empty, read as xdg-user-dirs reads it:
// blanks around the '=', a quoted value, backslash escapes inside it.
std::string PicturesLineValue(std::string_view line, const std::string& home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR";
  const auto skipBlanks = [&line] {
    while (!line.empty() && (line[0] == ' ' || line[0] == '\t')) line.remove_prefix(1);
  };
  skipBlanks();
  if (!line.starts_with(kKey)) return {};
  line.remove_prefix(kKey.size());
  skipBlanks();
  // Also turns away longer names that merely begin with the key.
  if (!line.starts_with('=')) return {};
  line.remove_prefix(1);
  skipBlanks();
  if (!line.starts_with('"')) return {};
  line.remove_prefix(1);
  std::string value;
  if (line.starts_with("$HOME")) {
    line.remove_prefix(5);
    // $HOME must end here, so "$HOMEX/a" is refused, while "$HOME" alone gives the home folder.
    if (!line.starts_with('/') && !line.starts_with('"')) return {};
    value = home;
  } else if (!line.starts_with('/')) {
    return {};
  }
  // Appends the rest to what is in value: with home /home/u, "$HOME/Pics" gives /home/u/Pics. Text
  // after the closing quote is ignored.
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') return value;
    // The escaped character is taken literally, so \" does not end the value. The control
    // character test below still applies to it.
    if (c == '\\' && i + 1 < line.size()) c = line[++i];
    if (static_cast<unsigned char>(c) < 0x20) return {};
    value += c;
  }
  return {};  // no closing quote
}

// The number of a screenshot's name kelvo-NNNN.png; 0 for any other name.
unsigned long NumberOf(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return 0;
  // The prefix has no dot and the suffix starts with one, so they cannot overlap and the length
  // cannot go below zero.
  const std::string_view digits =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  // Nine digits fit an unsigned long even of 32 bits, so stoul cannot throw and adding 1 to the
  // highest number cannot wrap.
  if (digits.empty() || digits.size() > 9 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return 0;
  return std::stoul(std::string(digits));
}

std::string NameOf(unsigned long number) {
  char digits[16];
  // Pads to four digits but does not cut: 7 gives 0007, 12345 stays whole.
  std::snprintf(digits, sizeof digits, "%04lu", number);
  return std::string(kPrefix) + digits + std::string(kSuffix);
}

std::string WithoutTrailingSlash(const std::string& path) {
  // Makes spellings of one folder compare equal: /home/u/. and /home/u/ both become /home/u. The
  // root keeps its slash.
  std::string normal = fs::path(path).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

}  // namespace

std::string PicturesFolderOf(std::string_view userDirs, const std::string& home) {
  std::string found;
  while (!userDirs.empty()) {
    const std::size_t end = userDirs.find('\n');
    const std::string value = PicturesLineValue(userDirs.substr(0, end), home);
    // A later valid line replaces an earlier one; an invalid line leaves it alone.
    if (!value.empty()) found = value;
    userDirs.remove_prefix(end == std::string_view::npos ? userDirs.size() : end + 1);
  }
  if (found.empty() || WithoutTrailingSlash(found) == WithoutTrailingSlash(home)) return {};
  return found;
}

std::string ScreenshotFolder() {
  const std::string home = HomeFolder();
  std::string pictures;
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg != nullptr && xdg[0] == '/') {
    pictures = xdg;
  } else {
    pictures = PicturesFolderOf(ReadSmallFile(ConfigFolder(home) + "/user-dirs.dirs"), home);
  }
  if (pictures.empty()) pictures = home + "/Pictures";
  return (fs::path(pictures) / "Kelvo").string();
}

SavedScreenshot SaveScreenshot(const Frame& frame, const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return {{}, "cannot make the folder " + folder + ": " + ec.message()};
  unsigned long highest = 0;
  // The error code form ends the loop on a failed read instead of throwing; the test after it
  // tells that from a normal end.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    highest = std::max(highest, NumberOf(it->path().filename().string()));
  if (ec) return {{}, "cannot read the folder " + folder + ": " + ec.message()};
  // Gaps are not filled: with 0001 and 0007 present, the first try is 0008.
  for (unsigned long number = highest + 1;; ++number) {
    const std::string path = (fs::path(folder) / NameOf(number)).string();
    // O_EXCL also refuses a link of the name, whatever it points at.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // Another program took the name after the scan, so the next number is tried.
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return {{}, "cannot write in " + folder + ": " + std::strerror(errno)};
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
      // Without a stream the descriptor is still ours to close; otherwise fclose closes it.
      close(fd);
      unlink(path.c_str());
      return {{}, "cannot write " + path};
    }
    const bool written = WritePng(frame, file);
    // Closing can report a late write error, so it counts as much as the write.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
      unlink(path.c_str());
      return {{}, "cannot write " + path + " (is the disk full?)"};
    }
    return {path, {}};
  }
}

}  // namespace platform
