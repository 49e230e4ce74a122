// The BIOS keyboard buffer: up to 15 keystrokes. Reading gives one code per call; an extended
// key (no character code) arrives as 0 followed by its scan code.
#pragma once

#include <cstdint>

#include "platform/keystroke.h"

namespace kbd {

constexpr int kBufferSize = 15;

// True while a keystroke waits, also while the second code of an extended key is pending.
// Lets the host run first.
bool KeyPressed();
// Waits for a keystroke and returns one code of it.
std::uint8_t ReadKey();

// Host side: a keystroke into the buffer. False when the buffer is full (the keystroke is lost,
// as on a PC).
bool PushKey(Keystroke key);
// Host side: PushKey of CharKey(ch), a character typed as code page 852.
bool PushChar(std::uint8_t ch);
// Host side: PushKey of ExtendedKey(scan).
bool PushExtended(std::uint8_t scan);

}  // namespace kbd
