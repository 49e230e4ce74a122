/*
 * Sounds the speaker, either for a fixed time or until it is silenced.
 */
#include "support/beep.h"

#include "platform/sound.h"
#include "support/sound_switch.h"

void Beep(std::uint16_t hz, std::uint16_t ms) {
  snd::Sound(hz);
  snd::Delay(ms);
  snd::NoSound();
}

void Tone(std::uint16_t hz) {
  if (SoundOn()) snd::Sound(hz);
}
