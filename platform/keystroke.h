// One keystroke as the BIOS keyboard buffer holds it: the character code, which the program
// reads first, and the scan code of the key. An extended key (an arrow, a function key, an
// Alt combination) has no character: its character code is 0 and the scan code says which.
#pragma once

#include <cstdint>

namespace kbd {

struct Keystroke {
  std::uint8_t Char = 0;  // code page 852 character code; 0 for an extended key
  std::uint8_t Scan = 0;  // scan code; may be 0 beside a character: nothing reads it then
  bool operator==(const Keystroke&) const = default;
};

// The keystroke of a character typed as text. Its scan code is left 0: nothing reads the scan
// code of a key that has a character code.
constexpr Keystroke CharKey(std::uint8_t ch) { return {ch, 0}; }
// The keystroke of an extended key.
constexpr Keystroke ExtendedKey(std::uint8_t scan) { return {0, scan}; }

}  // namespace kbd
