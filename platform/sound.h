// The PC speaker and the millisecond delay.
#pragma once

#include <cstdint>

namespace snd {

// Square wave at `hz` until NoSound. Below 19 Hz nothing changes: the previous tone goes on,
// or the speaker stays silent.
void Sound(int hz);
void NoSound();
// The frequency sounding now, 0 when silent.
int SpeakerFrequency();

// Blocks for `ms` milliseconds while the host keeps running.
void Delay(std::uint32_t ms);

}  // namespace snd
