// The host behind every platform wait: the SDL window, the headless virtual machine of the
// replay runner, or the terminal of the uninstaller. The services above it (graphics, console,
// keyboard, mouse driver, speaker, clock) never talk to SDL or to a script directly; they ask the
// host to run whenever the game polls or waits, and the host feeds input back through
// keyboard.h (PushKey) and interrupts.h (SetHostPointer).
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Game time moves by one rule in every host, so that a session played in the window replays
// headless exactly. A delay passes exactly its milliseconds; a poll passes kPollQuantumUs, but
// for the one that jumps. A poll is idle when nothing is new since the poll or delay before it
// ended: that one gave no input and the screen is as it was then (the run's first poll is
// never idle). After kIdlePollsBeforeJump idle polls in a row, with no delay between, the next
// idle poll jumps to the clock's next step (dos::NextTickUs) or to the next input, whichever
// comes first, and a new row starts after it: nothing the game can observe changes before
// either, and the row lets a loop that reads the clock in only one of its polls see every
// step. The window and the page give input at whole milliseconds of game time, each by the
// poll or delay that reaches its millisecond (a jump ends there), and write it down there; the
// headless host gives input at the times it is told, so a recording's input comes back at its
// millisecond, in the same poll or delay.
constexpr std::uint32_t kPollQuantumUs = 100;
constexpr int kIdlePollsBeforeJump = 16;

class Host {
 public:
  virtual ~Host() = default;

  // Microseconds since the run started. Monotonic; the clock and every delay derive from it.
  virtual std::uint64_t NowUs() = 0;

  // Time of day at the start of the run, in milliseconds after midnight.
  virtual std::uint32_t StartTimeOfDayMs() = 0;

  // Called by every platform call that polls (key waiting, read key, each mouse-driver call,
  // clock read): pump input, present the screen if it changed, and let a little time pass.
  virtual void Poll() = 0;

  // Called by Delay: present the screen if it changed, then let `ms` milliseconds pass while
  // input keeps arriving.
  virtual void Delay(std::uint32_t ms) = 0;

  // The speaker was switched on at `hz` (> 0) or off (0).
  virtual void SpeakerChanged(int hz) = 0;

  // A file at `path` (as the files service opened it: relative to the current directory, or
  // absolute) was written and closed, or erased; called before that operation returns. A host
  // that keeps files somewhere else too (the browser's storage) brings its copy up to date.
  virtual void FileChanged(const std::string& /*path*/) {}

  // The program ends with `code`; called once before the unwinding starts.
  virtual void ProgramEnded(int /*code*/) {}
};

}  // namespace platform
