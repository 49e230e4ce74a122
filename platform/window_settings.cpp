/*
 * Turns the window's remembered state into a short key=value text and back, and carries that text
 * to and from disk. Reading takes a bounded amount from a regular file and hands it to the parser,
 * which accepts the whole text or gives nothing. Writing goes through a temporary file renamed
 * over the target. The text builder and the parser must change together: a key that only the
 * builder knows makes the next read give none.
 */
#include "platform/window_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

// The file is four short lines; anything much longer is not the file.
constexpr std::size_t kReadLimit = 4096;

// from_chars takes a minus sign for an int, so the first character must be a digit; the test of
// `end` refuses a tail, as in "800px". A number out of range may already stand in `value` when
// this returns false.
bool Whole(std::string_view text, int& value, int least, int most) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && value >= least &&
         value <= most;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = write(fd, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    // A write may take only part of the text, and the loop sends the rest; a result of zero counts
    // as failure, so the loop cannot spin without progress.
    if (put <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

}  // namespace

std::string_view ScalingName(Scaling scaling) {
  return scaling == Scaling::kInteger ? "integer" : "sharp";
}

std::optional<Scaling> ScalingNamed(std::string_view name) {
  if (name == "sharp") return Scaling::kSharp;
  if (name == "integer") return Scaling::kInteger;
  return std::nullopt;
}

std::string WindowSettingsText(const WindowSettings& settings) {
  std::string text =
      "# Kelvo's window as the player left it; kelvo.cfg keeps the game's own "
      "settings\n";
  // An unknown size is left out, since the parser refuses width=0; with both lines missing it
  // reads back as 0 by 0.
  if (settings.width > 0 && settings.height > 0) {
    text += "width=" + std::to_string(settings.width) + "\n";
    text += "height=" + std::to_string(settings.height) + "\n";
  }
  text += std::string("fullscreen=") + (settings.fullscreen ? "yes" : "no") + "\n";
  text += "scaling=" + std::string(ScalingName(settings.scaling)) + "\n";
  return text;
}

std::optional<WindowSettings> ParseWindowSettings(std::string_view text) {
  WindowSettings settings;
  bool width = false, height = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
    // The two flags record which lines were seen, so a second width line falls through to the
    // refusal below, while a repeated fullscreen or scaling line replaces the earlier one.
    if (key == "width" && !width) {
      width = Whole(value, settings.width, 1, kLargestRememberedSide);
      if (!width) return std::nullopt;
    } else if (key == "height" && !height) {
      height = Whole(value, settings.height, 1, kLargestRememberedSide);
      if (!height) return std::nullopt;
    } else if (key == "fullscreen" && (value == "yes" || value == "no")) {
      settings.fullscreen = value == "yes";
    } else if (const auto scaling = ScalingNamed(value); key == "scaling" && scaling) {
      settings.scaling = *scaling;
    } else {
      return std::nullopt;
    }
  }
  if (width != height) return std::nullopt;
  return settings;
}

std::optional<WindowSettings> ReadWindowSettings(const std::string& path) {
  // Only a regular file is read: a FIFO put in its place must not hang the start.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info;
  std::string text;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    // One byte over the limit: 4097 bytes read show that the file is too long, and it is refused
    // below instead of being cut.
    text.resize(kReadLimit + 1);
    std::size_t got = 0;
    for (;;) {
      const ssize_t read_ = read(fd, text.data() + got, text.size() - got);
      if (read_ < 0 && errno == EINTR) continue;
      if (read_ <= 0) break;
      got += static_cast<std::size_t>(read_);
      if (got == text.size()) break;
    }
    text.resize(got);
  }
  close(fd);
  if (text.empty() || text.size() > kReadLimit) return std::nullopt;
  return ParseWindowSettings(text);
}

std::string WriteWindowSettings(const std::string& path, const WindowSettings& settings) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  // Named as the game's other saves name theirs, so that a game killed half-way leaves a file
  // the next start removes.
  std::string temporary;
  int fd = -1;
  // O_EXCL never opens an existing file, so a taken name only moves `n` on: for process 4321,
  // .window.ini.4321.1 and then .window.ini.4321.2. Any other error ends the attempt.
  for (unsigned n = 1; fd < 0; ++n) {
    temporary = (target.parent_path() / ("." + target.filename().string() + "." +
                                         std::to_string(getpid()) + "." + std::to_string(n)))
                    .string();
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return "cannot write " + path + ": " + std::strerror(errno);
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  const bool written = WriteAll(fd, WindowSettingsText(settings)) && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    unlink(temporary.c_str());
    return "cannot write " + path + " (is the disk full?)";
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    // Saved first, because unlink may change errno.
    const int error = errno;
    unlink(temporary.c_str());
    return "cannot write " + path + ": " + std::strerror(error);
  }
  return {};
}

}  // namespace platform
