/*
 * Keeps pushed keystrokes in a ring and hands them to the program one byte at a time. ReadKey
 * polls the host until something waits, so it returns only if keys are pushed while the host runs.
 */
#include "platform/keyboard.h"

#include <array>

#include "platform/machine.h"
#include "platform/services.h"

namespace kbd {

namespace {

// The BIOS ring buffer, and the scan code of an extended key whose 0 has been read already.
struct Buffer {
  std::array<Keystroke, kBufferSize> keys{};
  int head = 0, count = 0;
  bool scanPending = false;
  std::uint8_t pendingScan = 0;
};

Buffer buffer;

bool Waiting() { return buffer.scanPending || buffer.count > 0; }

}  // namespace

bool KeyPressed() {
  platform::CurrentHost().Poll();
  return Waiting();
}

std::uint8_t ReadKey() {
  platform::CurrentHost().Poll();
  while (!Waiting()) platform::CurrentHost().Poll();
  if (buffer.scanPending) {
    buffer.scanPending = false;
    return buffer.pendingScan;
  }
  const Keystroke key = buffer.keys[buffer.head];
  buffer.head = (buffer.head + 1) % kBufferSize;
  --buffer.count;
  // An extended key takes two reads: 0 now, then its scan code, which the next ReadKey returns
  // before it looks at the ring.
  if (key.Char == 0) {
    buffer.scanPending = true;
    buffer.pendingScan = key.Scan;
  }
  return key.Char;
}

bool PushKey(Keystroke key) {
  // A full ring refuses the new key and keeps the older ones.
  if (buffer.count == kBufferSize) return false;
  buffer.keys[(buffer.head + buffer.count) % kBufferSize] = key;
  ++buffer.count;
  return true;
}

bool PushChar(std::uint8_t ch) { return PushKey(CharKey(ch)); }

bool PushExtended(std::uint8_t scan) { return PushKey(ExtendedKey(scan)); }

}  // namespace kbd

namespace platform::detail {

void ResetKeyboard() { kbd::buffer = kbd::Buffer{}; }

}  // namespace platform::detail
