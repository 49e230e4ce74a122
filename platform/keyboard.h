// The BIOS keyboard buffer: up to 15 keystrokes. Reading gives one code per call; an extended
// key (no character code) arrives as 0 followed by its scan code.
#pragma once

#include <cstdint>

#include "platform/keystroke.h"

namespace kbd {

// Scan codes of the extended keys the game knows.
constexpr std::uint8_t kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65,
                       kF8 = 66, kF9 = 67, kF10 = 68, kF11 = 133, kF12 = 134;
constexpr std::uint8_t kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                       kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83;
constexpr std::uint8_t kAltF4 = 107, kAltJ = 36;
// Character codes of keys the game tests.
constexpr std::uint8_t kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27, kSpace = 32,
                       kCtrlK = 11;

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
