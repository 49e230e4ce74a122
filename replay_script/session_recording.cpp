/*
 * Turns game events into script text, rewriting absolute times as the waits between them. The
 * constructor opens the output, Start writes the head, and each event method builds one line for
 * Line, which alone moves the recorded clock. Start and Line both flush and then ask Written,
 * which keeps the first failure.
 */
#include "replay_script/session_recording.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/program_end.h"
#include "replay_script/clock_text.h"
#include "replay_script/key_names.h"
#include "replay_script/script.h"

namespace replay {

SessionRecording::SessionRecording(const std::string& path) {
  errno = 0;
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) fault_ = errno != 0 ? std::strerror(errno) : "cannot be opened";
}

void SessionRecording::Start(const std::string& program, std::uint32_t clockMs,
                             const std::vector<StartFile>& files) {
  out_ << "version " << kScriptVersion << "\n# A session of " << program
       << ", recorded as it was played; kelvo-replay FILE plays "
       << "it again.\nprogram " << program << "\nclock " << FormatTimeOfDay(clockMs) << "\n";
  for (const StartFile& file : files) {
    out_ << "file " << (file.inConfig ? "config " : "game ") << file.name << " ";
    std::ifstream in(file.path, std::ios::binary);
    if (!in) {
      out_ << "none\n";
      continue;
    }
    constexpr char kDigits[] = "0123456789abcdef";
    // Two hex digits a byte, high half first: 0x4b gives "4b". Without the unsigned cast, bytes
    // from 0x80 up could index below the table. An empty file leaves its name with nothing after
    // it, unlike "none".
    for (char c; in.get(c);) {
      const auto byte = static_cast<unsigned char>(c);
      out_ << kDigits[byte >> 4] << kDigits[byte & 15];
    }
    out_ << "\n";
  }
  // A start file that did not open may have left its own errno, which a failed flush could then
  // report as its reason.
  errno = 0;
  out_.flush();
  Written();
}

void SessionRecording::Key(std::uint64_t atMs, const kbd::Keystroke& key) {
  const std::optional<std::string> name = KeyName(key);
  // Every key the window gives has a name; one without would only be a comment.
  Line(atMs, name ? "key " + *name
                  : "# a key no name makes: " + std::to_string(key.Char) + " " +
                        std::to_string(key.Scan));
}

void SessionRecording::Pointer(std::uint64_t atMs, int x, int y) {
  Line(atMs, "mouse " + std::to_string(x) + " " + std::to_string(y));
}

void SessionRecording::Button(std::uint64_t atMs, int bit, bool down) {
  const char* button = bit == 1 ? "left" : bit == 2 ? "right" : "middle";
  Line(atMs, std::string(down ? "press " : "release ") + button);
}

void SessionRecording::Close(std::uint64_t atMs) { Line(atMs, "close"); }

void SessionRecording::Line(std::uint64_t atMs, const std::string& line) {
  // Times 100, 90, 130 give "wait 100", no wait, "wait 30": a late event never turns the clock
  // back or underflows the unsigned difference.
  if (atMs > lastMs_) out_ << "wait " << atMs - lastMs_ << "\n";
  lastMs_ = std::max(lastMs_, atMs);
  out_ << line << "\n";
  errno = 0;
  out_.flush();
  if (!Written()) platform::Halt(kWriteFailed);
}

bool SessionRecording::Written() {
  // An earlier fault sticks, so after a failed opening or head the first event already halts the
  // game.
  if (!fault_.empty()) return false;
  if (out_) return true;
  fault_ = errno != 0 ? std::strerror(errno) : "it cannot be written";
  return false;
}

}  // namespace replay
