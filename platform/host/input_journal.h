// Where a host writes down the input it gives the program, each at the whole millisecond of
// game time at which it gives it (the recording of a session, which the headless host replays).
#pragma once

#include <cstdint>

#include "platform/keystroke.h"

namespace platform {

class InputJournal {
 public:
  virtual ~InputJournal() = default;
  // A keystroke as it went into the keyboard buffer.
  virtual void Key(std::uint64_t atMs, const kbd::Keystroke& key) = 0;
  // The host's pointer moved to screen pixel (`x`, `y`).
  virtual void Pointer(std::uint64_t atMs, int x, int y) = 0;
  // Button `bit` (1 left, 2 right, 4 middle) went down or up.
  virtual void Button(std::uint64_t atMs, int bit, bool down) = 0;
  // The window was closed.
  virtual void Close(std::uint64_t atMs) = 0;
};

}  // namespace platform
