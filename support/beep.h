// The speaker beep.
#pragma once

#include <cstdint>

// The speaker sounds `hz` for `ms` milliseconds, then falls silent. Blocks for the whole time.
// Unconditional: callers that follow the sound switch test SoundOn() themselves.
void Beep(std::uint16_t hz, std::uint16_t ms);

// A sound effect's tone: with sound on, the speaker sounds `hz` until it is silenced; with sound
// off nothing happens. Silencing is always unconditional (snd::NoSound).
void Tone(std::uint16_t hz);
